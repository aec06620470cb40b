/*
 * Shows and saves a student's grades in one subject, one year at a time, with all seven years kept
 * in the shared profile. A reply fills that cache, and switching year then redraws from it without
 * a new request. studenthighlightedc holds the year in view as text, and gradesInView() turns it
 * into the cache entry that showing and saving both use. Each change of view goes through
 * putdatainboxes(), which fills the fields, lowers the busy overlay and slides the record in; the
 * buttons are armed when that slide ends.
 */
#include "screens/profile/StudentRecord.h"

#include "service/Numbers.h"

namespace {

// The reply: for each year its terms, its target and one unused item; then these.
constexpr int itemsInYear = 8;
// Seven years of eight items take up 0 to 55, so the single items start here.
constexpr int passwordItem = 56;
constexpr int currentYearItem = 57;
constexpr int ks2Item = 58;

// Year 9 starts at item 16: its terms are items 16 to 21 and its target is 22, while 23 is
// skipped.
YearGrades gradesIn(const ListReply& reply, int year)
{
    int item = (year - firstYear) * itemsInYear;
    YearGrades grades;
    for (QString& term : grades.terms)
        term = reply.at(item++);
    grades.target1 = reply.at(item);
    return grades;
}

void showGrades(const Panel& record, const YearGrades& grades)
{
    for (std::size_t term = 0; term < grades.terms.size(); ++term)
        record.field(YearGrades::termNames[term]).setValue(grades.terms[term]);
    record.field("target1").setValue(grades.target1);
}

YearGrades typedGrades(const Panel& record)
{
    YearGrades grades{.target1 = record.field("target1").value()};
    for (std::size_t term = 0; term < grades.terms.size(); ++term)
        grades.terms[term] = record.field(YearGrades::termNames[term]).value();
    return grades;
}

} // namespace

StudentRecord::StudentRecord(AppController& app, std::shared_ptr<ProfileState> profile)
    : Presenter(app), m_profile(std::move(profile)), m_help(app)
{
}

void StudentRecord::entersubjecthome()
{
    for (int year = firstYear; year <= lastYear; ++year)
        record()
            .button(yearButtonName(year) + ".yearselect")
            .arm({this, &StudentRecord::changeyeargrouppress, year});
    // Marks the year left from before; onLoginCompleterecord() marks again once the reply has
    // named one.
    focussedyeargrouphighlight();

    for (const char* term : YearGrades::termNames)
        record().field(term).restrict("0-9A-GU.*MIRPS");
    for (const char* target : {"target1", "target2"})
        record().field(target).restrict("0-9A-G.*");

    record().text("recordfocus").setValue(state().subjectfocus);
    record().text("recordfocusname").setValue(state().studenthighlightedb);
    record().text("userpassword").setValue(m_profile->userpassword2);
    m_help.enter(record().button("websites"));
    callrecorddata();
}

void StudentRecord::callrecorddata()
{
    // The cache serves one entry only: after a failed save it holds grades that the service does not.
    if (!std::exchange(recordreload, true))
        return putdatainboxes();

    // The length passed to onList() is 59, one more than the highest item that
    // onLoginCompleterecord() reads.
    request("retrieverecordf.php",
            {{"userid", state().studenthighlighteda}, {"subject", state().subjectfocus}})
        .onList({this, &StudentRecord::onLoginCompleterecord}, ks2Item + 1);
}

void StudentRecord::onLoginCompleterecord(const ListReply& reply)
{
    for (int year = firstYear; year <= lastYear; ++year)
        m_profile->gradesOf(year) = gradesIn(reply, year);
    m_profile->target2 = reply.at(ks2Item);
    m_profile->userpassword2 = reply.at(passwordItem);
    // Must be set before putdatainboxes(), which finds the grades to show through this text.
    studenthighlightedc = reply.at(currentYearItem);
    // A KS2 value of 0 leaves the field blank, while the profile keeps the text as received for
    // the graph.
    ks2average = wholeTextNumber(m_profile->target2) == 0 ? "" : m_profile->target2;

    record().text("userpassword").setValue(m_profile->userpassword2);
    putdatainboxes();
    focussedyeargrouphighlight();
}

// Reached from a reply, from the cache and from a change of year. If the text names no year from 7
// to 13, the term and target1 fields keep what they held.
void StudentRecord::putdatainboxes()
{
    if (const YearGrades* grades = gradesInView())
        showGrades(record(), *grades);
    record().field("target2").setValue(ks2average);

    hidebusyoverlay();
    record().slideIn(state().teacherbackvalue.takeSide()).then({this, &StudentRecord::onFinishmyTweenrecord});
}

// Arming waits for the end of the slide, so that no save or departure starts while the record is
// still moving.
void StudentRecord::onFinishmyTweenrecord()
{
    record().button("savesubjectprofile.saveprofile").arm({this, &StudentRecord::saverecordbuttonpress});
    record().button("targets").arm({this, &StudentRecord::targetsbuttonpress});
    record().button("graph").arm({this, &StudentRecord::leaveFor, ScreenId::graphhome});
    record().button("revision").arm({this, &StudentRecord::leaveFor, ScreenId::revisionhome});
    record().button("afl").arm({this, &StudentRecord::leaveFor, ScreenId::aflhome});
    button("backbutton.back").arm({this, &StudentRecord::recordbackbuttonpress});
}

void StudentRecord::focussedyeargrouphighlight()
{
    // If the text does not start with a number, inView is empty and equals no year, so all the
    // buttons get picture 1.
    const auto inView = leadingInteger(studenthighlightedc);
    for (int year = firstYear; year <= lastYear; ++year)
        record().panel(yearButtonName(year) + ".graphyearselect").setPicture(year == inView ? 2 : 1);
}

// Typed grades reach the cache through saverecordbuttonpress(), so coming back to a year shows
// what was last received or saved for it.
void StudentRecord::changeyeargrouppress(int year)
{
    if (leadingInteger(studenthighlightedc) == year)
        return;

    studenthighlightedc = QString::number(year);
    showbusyoverlay();
    // The fields are refilled after the record has left the screen, so the old year's grades do
    // not change in view. putdatainboxes() lowers the overlay raised above.
    record().slideOut(Side::left).then({this, &StudentRecord::onnewyeargroup});
}

void StudentRecord::onnewyeargroup()
{
    focussedyeargrouphighlight();
    putdatainboxes();
}

void StudentRecord::saverecordbuttonpress()
{
    showbusyoverlay();
    // The cache is updated along with the save, so a later change of year or a visit to the graph
    // shows the new grades without a request.
    if (YearGrades* grades = gradesInView())
        *grades = typedGrades(record());
    // The KS2 value belongs to all years, so it is stored beside the year cache and not in the
    // year's entry.
    ks2average = m_profile->target2 = record().field("target2").value();

    Form form{{"centrevalue", state().centrevalue},
              {"studentname", state().studenthighlightedb},
              {"userid", state().studenthighlighteda},
              {"yeargroup", studenthighlightedc},
              {"subject", state().subjectfocus}};
    form.add(typedIn("record", {"aut1", "aut2", "spr1", "spr2", "sum1", "sum2", "target1", "target2"}));
    request("saverecord5.php", form).onDone([this] { hidebusyoverlay(); });
}

void StudentRecord::targetsbuttonpress()
{
    // Makes the next entry use the cache, so returning from the targets needs no request;
    // callrecorddata() sets the flag back to true.
    recordreload = false;
    leaveFor(ScreenId::targethome);
}

void StudentRecord::leaveFor(ScreenId screen)
{
    showbusyoverlay();
    record().slideOut(Side::left).then(movingTo(screen));
}

void StudentRecord::recordbackbuttonpress()
{
    // Set in advance for the way back to subjecthome3; onFinishmyTweenrecord2() clears it again
    // when cadrelsubject comes next.
    state().teacherbackvalue.set();
    showbusyoverlay();
    record().slideOut(Side::right).then({this, &StudentRecord::onFinishmyTweenrecord2});
}

void StudentRecord::onFinishmyTweenrecord2()
{
    if (!state().cadrelclass.isSet())
        return moveTo(ScreenId::subjecthome3);

    state().teacherbackvalue.reset();
    moveTo(ScreenId::cadrelsubject);
}

// Returns a pointer into the shared profile, so writing through it changes the cache, or null when
// no year is in view. A text without a leading number becomes 0, which lies outside 7 to 13; the
// range check also keeps gradesOf() from indexing past its array.
YearGrades* StudentRecord::gradesInView() const
{
    const int year = leadingInteger(studenthighlightedc).value_or(0);
    return year >= firstYear && year <= lastYear ? &m_profile->gradesOf(year) : nullptr;
}
