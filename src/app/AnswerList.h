#pragma once

#include "app/PagedList.h"

/// The panel `resultsregister`: names and their answers, 32 to a page, for live feedback and the forum.
class AnswerList : public PagedList {
public:
    static constexpr int rows = 32;
    /// A reply holds the names and then the answers. From here on it holds what is the screen's own.
    static constexpr int firstExtra = 2 * rows;

    struct Steps {
        /// Sends the request for the page in view.
        Step load;
        /// Runs at the press of back on the first page.
        Step leave;
        /// Runs when a pressed row has put its answer and its name in focus.
        Step view;
    };

    /// `backwards` is the side to which a page leaves for the one before it.
    AnswerList(AppController& app, Side backwards);

    void enter(const Steps& steps);

    void emptyRows() const;
    void fillRows(const ListReply& page) const;
    QString answer(int number) const { return row(number).text("studentresponse").value(); }

    /// Opens a dialog that is only read, over the dimmer alone.
    void openViewer(const Dialog& viewer, const QString& closeButton) const;

private:
    void studenthighlightedbuttonpress(int number, const Step& view) const;
    void studentbackbuttonpress(const Step& leave);

    Side m_backwards;
};
