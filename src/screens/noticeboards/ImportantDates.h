/*
 * Keeps the teacher's events on a board of its own, with requests that go by the teacher alone.
 */
#pragma once

#include "screens/noticeboards/Noticeboard.h"

/// The teacher's own list of dated events.
class ImportantDates : public Presenter {
public:
    explicit ImportantDates(AppController& app);

    void enterimportantdates();

private:
    void loaddates();
    void onLoginCompletedatetotal(const QString& datetotal);
    void onLoginCompletedate(const ListReply& page);
    void datebackbuttonpress();

    void dateaddtolistbuttonpress();
    void openAddDialog();
    void datedonebuttonpress();

    void datedelbuttonpress(int card);
    void dateyesbuttonpress(int card);

    Dialog dateview() const { return dialog("dateview"); }
    // Names no class or subject, so the same events are asked for whichever group was last in
    // focus.
    Form teacherForm() const { return {{"userid", state().iduser}}; }

    Noticeboard m_board;
};
