#pragma once

#include "app/PagedList.h"

#include <array>

/// The list of eight that holds a class's quizzes, a quiz's questions or a class's skills tests: a title
/// and an id for each row, and what follows a save or a delete.
class AssessmentList : public PagedList {
public:
    static constexpr int rows = 8;

    AssessmentList(AppController& app, QString panelName, QString backName, BackFlag* arrival = nullptr);

    void enter(Steps steps);

    /// The end of a load whose reply ends with the rows' owners, who alone may edit and delete.
    void showOwnedPage(const ListReply& page);
    /// The end of a load whose titles are free text, all of them the teacher's own.
    void showFreeTextPage(const ListReply& page);

    /// The row's id as it came, and as a number; 0, which nothing has, when it is none.
    const QString& id(int row) const { return test.at(row - 1); }
    int idNumber(int row) const;
    Text title(int number) const { return row(number).text("importantsubject"); }

    /// Sends a save, and loads the page in view again once it is done.
    void save(const QString& script, const Form& form) const;

    /// Slides the list out and sends a delete, and loads the first page once it is done.
    void remove(const QString& script, const Form::Variable& item);
    void fadeOutArrow() const { panel("forward").fadeOut(); }
    void fadeOutArrowIfFullyShown() const;

    /// Where a reply's items about the rows in view begin, after the titles, the ids and the total.
    static constexpr int detailsPosition = 2 * rows + 1;

private:
    void keepIdsAndShow(const ListReply& page);

    std::array<QString, rows> test;
};

/// Escapes what stands in the field, leaves it there, and gives it.
QString escapeInPlace(const Field& field);
