/*
 * Runs the seating screen around a Seating object, which holds the plan and the pending mode.
 * Entering clears it, asks for the plan and connects the controls; the reply fills it and brings
 * the panel in. Dragging and turning pass through m_gestures: a grab adds an entry, pointer moves
 * update the desks listed there, and the release empties the list and may turn the last drag into
 * a tap. Handlers change the Seating first and then redraw from it.
 */
#include "screens/seating/SeatingPlan.h"

#include "platform/Pointer.h"

#include <algorithm>
#include <functional>

namespace {

constexpr double restingX = 4.7;

/// Where an item lies in its parent, unturned.
QRectF outline(const Item& item)
{
    return {item.x(), item.y(), item.get("width").toDouble(), item.height()};
}

} // namespace

SeatingPlan::SeatingPlan(AppController& app) : DeskPlan(app, "seatingplan", restingX) {}

void SeatingPlan::enterseatingplan()
{
    m_seating = {};
    // A gesture left over from an earlier visit would otherwise go on moving its desk.
    m_gestures.clear();
    showHeader();
    requestPlan("studentnamec6.php")
        .onList({this, &SeatingPlan::onLoginCompleteseatname1}, Seating::replySize);

    for (int desk = 1; desk <= deskCount; ++desk) {
        const Panel drawn = seat(desk);
        const Panel seatcontrol = drawn.panel("seatcontrol");
        seatcontrol.on("grabbed", {this, &SeatingPlan::moveseat, desk});
        seatcontrol.on("activated", {this, &SeatingPlan::sitnow, desk});
        drawn.panel("rotateseat").on("grabbed", {this, &SeatingPlan::rotateseat, desk});
    }
    // The first desk's body and grip are measured once and stand for those of every desk that is
    // dragged.
    m_floor = {.room = outline(plan().panel("room")),
               .body = outline(seat(1).panel("seatcontrol")),
               .grip = outline(seat(1).panel("rotateseat"))};
    pointer().onMove({this, &SeatingPlan::followPointer});
    pointer().onRelease([this](QPointF) { endGestures(); });

    // The running number becomes a Tool by a cast, so toolNames must keep the order of the enum.
    for (int tool = 0; const char* name : Seating::toolNames)
        plan().button(name).arm({this, &SeatingPlan::sitnowtool, Seating::Tool(tool++)});
    // There is one row more than there are students: the last, emptyEntry, clears a desk.
    for (int row = 1; row <= Seating::emptyEntry; ++row)
        listRow(row).arm({this, &SeatingPlan::studentnow, row});
    plan().button("savesubjectprofile.saveprofile").arm({this, &SeatingPlan::seatingplansave});
    backButton().arm({this, &SeatingPlan::seatinglogoutbutton});
}

void SeatingPlan::onLoginCompleteseatname1(const ListReply& reply)
{
    m_seating = Seating(reply);
    placeinfoonseat();
    plan().set("isFilled", true);
    showStudents();
    slideIn();
}

void SeatingPlan::seatingplansave()
{
    showbusyoverlay();
    request("seatingplansave3.php", state().groupForm().add(m_seating.form())).onDone([this] {
        hidebusyoverlay();
    });
}

void SeatingPlan::seatinglogoutbutton()
{
    slideOut().then(returningToMenu());
}

void SeatingPlan::studentnow(int row)
{
    m_seating.pick(row);
    showMode();
}

void SeatingPlan::sitnowtool(Seating::Tool tool)
{
    m_seating.toggle(tool);
    showMode();
}

void SeatingPlan::sitnow(int desk)
{
    m_seating.tap(desk);
    // All desks are drawn again, not just the tapped one, since a flag belongs to a student whose
    // id may stand at several desks.
    placeinfoonseat();
    // The tap has used up the mode, so the highlight of the row or tool has to go too.
    showMode();
}

void SeatingPlan::grab(Gesture gesture)
{
    // The desk in hand is on top, so that it is seen wherever it goes and its release falls on it.
    plan().set("liftedDesk", gesture.desk);
    m_gestures.push_back(gesture);
}

void SeatingPlan::followPointer(QPointF position)
{
    // Each open gesture follows the same pointer, and only the desks concerned are placed anew.
    for (const auto [kind, desk] : m_gestures) {
        if (kind == Gesture::Kind::drag)
            m_seating.drag(desk, position, m_floor);
        else
            m_seating.turn(desk, position);
        place(desk, m_seating.placement(desk));
    }
}

void SeatingPlan::endGestures()
{
    if (m_gestures.empty())
        return;

    // A press and a release on a desk's body are a tap, however far the desk went between them.
    const Gesture last = m_gestures.back();
    // The last gesture was copied out above because clearing the list destroys it. Clearing comes
    // before the tap, so the desk no longer follows the pointer whatever the tap does.
    m_gestures.clear();
    // Letting go of the turning grip never counts as a tap, and neither does a release away from
    // the desk's body.
    if (last.kind == Gesture::Kind::drag && pointer().isOver(seat(last.desk).panel("seatcontrol")))
        sitnow(last.desk);
}

void SeatingPlan::placeinfoonseat() const
{
    for (int desk = 1; desk <= deskCount; ++desk) {
        fillDesk(desk);
        place(desk, m_seating.placement(desk));
    }
}

void SeatingPlan::fillDesk(int desk) const
{
    const Seating::Face face = m_seating.face(desk);
    const Panel drawn = seat(desk);
    drawn.text("nameseat").setValue(face.name);
    drawn.text("seatcurrent").setValue(face.current);
    drawn.text("seattarget").setValue(face.target);
    drawn.panel("gender").setPicture(int(face.gender));
    // The flag panels are set one by one only if at least one flag is on; otherwise hasFlags alone
    // tells the desk that there is nothing to show.
    const bool hasFlags = std::ranges::any_of(face.flags, std::identity());
    drawn.set("hasFlags", hasFlags);
    for (int flag = 0; hasFlags && flag < Seating::flagCount; ++flag)
        drawn.panel(QString(Seating::toolNames[flag]).toUpper()).setVisible(face.flags[flag]);

    // For a tutor group the grades and their titles are hidden, and the body takes the picture for
    // no standing whatever the grades say.
    const bool isGraded = !isTutorGroup(state().subjectfocus);
    drawn.panel("seatcontrol")
        .setPicture(int(isGraded ? standingOf(face.current, face.target) : Standing::none));
    for (const char* grade : {"seatcurrent", "seattarget", "currenttitle", "targettitle"})
        drawn.panel(grade).setVisible(isGraded);
}

void SeatingPlan::showStudents() const
{
    // The row that clears a desk lies after these and is left out, so its visibility does not
    // depend on the number of students.
    for (int row = 1; row <= deskCount; ++row) {
        const Text studentname = plan().text(numbered("studentname", row));
        studentname.setValue(m_seating.name(row));
        studentname.setVisible(row <= m_seating.listedRows());
        listRow(row).setVisible(row <= m_seating.listedRows());
    }
    plan().panel("emptynotice").setVisible(m_seating.isEmptyGroup());
    plan().panel("overflownotice").setVisible(m_seating.hasUnlistedStudents());
    plan().panel("colourkey").setVisible(!isTutorGroup(state().subjectfocus));
}

void SeatingPlan::showMode() const
{
    // Picking a row replaces an armed tool and the reverse, as both live in one mode, so both sets
    // of pictures are renewed together.
    for (int row = 1; row <= Seating::emptyEntry; ++row)
        listRow(row).setPicture(m_seating.isPicked(row) ? 2 : 1);
    for (int tool = 0; const QString name : Seating::toolNames)
        plan().panel(name + "behind").setPicture(m_seating.isArmed(Seating::Tool(tool++)) ? 2 : 1);
}
