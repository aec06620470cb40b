#pragma once

#include "app/Pager.h"
#include "app/Presenter.h"

/// A panel of rows that slides from page to page, with its next-page arrow, back button and page label.
/// The screen sends the request and fills the rows; the busy overlay is up from each press to showPage().
class PagedList : public Presenter, public Pager {
public:
    /// Where the list's items are in the layout.
    struct Names {
        /// Holds the rows and an `emptynotice`.
        QString panel;
        /// The rows' names without their numbers.
        QString rows;
        /// The back button, which has the keyboard after the last page if the arrow had it.
        QString back;
        /// Whether the screen arms the back button itself, and calls backbuttonpress() from it.
        bool screenKeepsBack = false;
        QString arrow = "forward";
        QString arrowButton = "forwardbutton";
        /// The page label, where the list has one.
        QString label;
    };

    struct Steps {
        /// Sends the request for the page in view.
        Step load;
        /// Runs when the list has slid away after back on its first page.
        Step leave;
    };

    /// `arrival` is the flag that other screens set on their way back here, if any do.
    PagedList(AppController& app, int size, Names names, BackFlag* arrival = nullptr);

    /// Arms the back button and the arrow, and loads the first page.
    void enter(Steps steps);

    Panel listPanel() const { return panel(m_names.panel); }
    Panel row(int number) const { return listPanel().panel(numbered(m_names.rows, number)); }

    /// Arms the button of that name in every row. The handler is given the row's number.
    void armRows(const QString& buttonName, const Callback<int>& handler) const;

    /// The end of a load: shows the rows and the arrow by the total, hides the overlay, and slides in.
    Transition& showPage(std::optional<int> total);
    void showRows() const;
    void showArrow() const;
    Transition& slideIn();

    /// Slides the list out to the left and then loads the page in view, or the first page.
    void slideOutAndReload() const;
    void slideOutAndRestart();
    /// Loads the first page at once.
    void restart();
    /// Slides the list out and then loads the page before, which comes in from the other side.
    void turnBack(Side to);

    /// Asks whether to delete a row, with the row's `importantsubject` as the question's `titletext`.
    void askToDelete(const QString& dialogName, int number, Step yes) const;
    /// Slides the list away while the delete is out, and then starts again from the first page.
    void sendDelete(const QString& script, const Form& form);

    void forwardbuttonpress();
    void backbuttonpress();

private:
    void showLabel() const;

    Names m_names;
    Steps m_steps;
    BackFlag m_pageBack;
    BackFlag& m_arrival;
};
