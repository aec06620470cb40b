#pragma once

#include "app/Pager.h"
#include "app/Presenter.h"

/// The dialog that searches the school's student accounts by user id, seven to a page.
/// The password finder is this search as it stands; the register offers to add the students it finds.
class StudentSearch : public Presenter {
public:
    struct Student {
        QString id;
        QString userId;
        QString year;
    };

    /// What turns the finder into a chooser: an add button, in place of the e-mail address, on some rows.
    struct Adding {
        std::function<bool(const Student&)> isOffered;
        Callback<const Student&> add;
    };

    StudentSearch(AppController& app, QString dialogName, QString script, std::optional<Adding> adding = {});

    void enter();
    void open();

private:
    /// The layout builds the dialog when it is first opened, under its root's flag "hasStudentSearch".
    void arm();
    void textclearBox();
    void searchingforprofilebuttonpress();
    void onLoginCompletepasswordfinder(const ListReply& found);
    void searchforwardbuttonpress();
    void searchbackbuttonpress();
    void doneprofilebuttonpress();
    void addbuttonpress(const Student& student);

    void showRow(int row, const ListReply& found);
    void showArrows(bool back, bool forward) const;
    void emptyRows();
    void emptyAll();
    Dialog finder() const { return dialog(m_dialogName); }

    QString m_dialogName;
    QString m_script;
    std::optional<Adding> m_adding;
    Pager m_pager{7};
    Loader loaderpassword;
};
