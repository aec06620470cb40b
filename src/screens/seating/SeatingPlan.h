#pragma once

#include "screens/seating/DeskPlan.h"
#include "screens/seating/Seating.h"

#include <vector>

/// The screen on which desks are arranged, students seated and their flags set. All is drawn from a Seating.
class SeatingPlan : public DeskPlan {
public:
    explicit SeatingPlan(AppController& app);

    void enterseatingplan();

private:
    /// A desk that follows the pointer until the next release.
    struct Gesture {
        enum class Kind { drag, turn };

        Kind kind;
        int desk;
    };

    void onLoginCompleteseatname1(const ListReply& reply);
    void seatingplansave();
    void seatinglogoutbutton();

    void studentnow(int row);
    void sitnowtool(Seating::Tool tool);
    void sitnow(int desk);

    void moveseat(int desk) { grab({Gesture::Kind::drag, desk}); }
    void rotateseat(int desk) { grab({Gesture::Kind::turn, desk}); }
    void grab(Gesture gesture);
    void followPointer(QPointF position);
    void endGestures();

    void placeinfoonseat() const;
    void fillDesk(int desk) const;
    void showStudents() const;
    void showMode() const;

    Button listRow(int row) const { return plan().button(numbered("sitstudenthighlight", row)); }

    Seating m_seating;
    Seating::Floor m_floor;
    /// More than one only after a release that never reached the app.
    std::vector<Gesture> m_gestures;
};
