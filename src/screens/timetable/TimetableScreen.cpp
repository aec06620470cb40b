/*
 * Loads the timetable, keeps it in m_timetable while it is edited and sends it all back on saving.
 * Loading and switching week both end in timetableputin, which lays out and fills the grid for the
 * week in view before sliding it in. A pressed cell is changed through the cell editor or by an
 * armed quick-fill subject, and both ways go through store, which updates the timetable and then
 * redraws.
 */
#include "screens/timetable/TimetableScreen.h"

#include "service/Numbers.h"

namespace {

constexpr int weekA = 1;
constexpr int weekB = 2;
constexpr int quickFillRows = 15;
constexpr double quickFillX = 0.6;

// After the timetable itself, the load's reply has the quick-fill titles and how many of them are in use.
constexpr int firstTitlePosition = Timetable::listSize;
constexpr int titleCountPosition = firstTitlePosition + quickFillRows;

} // namespace

// m_timetable is declared before m_settingsEditor, so its settings exist by the time the editor
// gets them.
TimetableScreen::TimetableScreen(AppController& app)
    : Presenter(app), m_grid(app), m_cellEditor(app), m_settingsEditor(app, m_timetable.settings)
{
}

void TimetableScreen::entertimetable()
{
    // A subject still armed from an earlier visit would otherwise go into the first cell pressed
    // in this one.
    subjectdirect = {};
    m_grid.enter({this, &TimetableScreen::periodbuttonpress});

    for (const int number : {weekA, weekB})
        weekclip(number).arm({this, &TimetableScreen::timetableweekbuttonpress, number});
    for (int row = 1; row <= quickFillRows; ++row)
        revsub(row).arm({this, &TimetableScreen::easybuttonpress, row});
    button("timetable.settings1")
        .arm({&m_settingsEditor, &SettingsEditor::timetablesettingsbuttonpress,
              Step{this, &TimetableScreen::showWeekA}});
    button("timetable.savesubjectprofile").arm({this, &TimetableScreen::timetablesavebuttonpress});
    button("timetableback").arm({this, &TimetableScreen::timetablebackbuttonpress});

    // The minimum size covers the last position that the handler reads, so a shorter list runs
    // nothing.
    request("timetablegetc.php", {{"userid", state().iduser}})
        .onList({this, &TimetableScreen::onLoginCompletetimetableget}, titleCountPosition + 1);
}

void TimetableScreen::onLoginCompletetimetableget(const ListReply& list)
{
    m_timetable.load(list);
    // A count that is no number becomes 0, which hides every row; a count of 3 shows rows 1 to 3.
    const int subjectlisttotaltimetable = list.integer(titleCountPosition).value_or(0);
    for (int row = 1; row <= quickFillRows; ++row) {
        scheduletitle(row).setValue(list.at(firstTitlePosition + row - 1));
        revsub(row).setVisible(row <= subjectlisttotaltimetable);
    }

    showWeekA();
    panel("timetable").slideIn(Side::right);
}

void TimetableScreen::showWeekA()
{
    selectWeek(weekA);
    timetableputin();
}

void TimetableScreen::selectWeek(int number)
{
    week = number;
    for (const int tab : {weekA, weekB})
        weekclip(tab).setPicture(tab == week ? 2 : 1);
}

void TimetableScreen::timetableputin()
{
    // A setting other than 1 or 2 leaves both tabs as they stand; 1 hides both, as there is no
    // week to switch to.
    if (const auto weeks = leadingInteger(m_timetable.settings.noweek); weeks == 1 || weeks == 2) {
        for (const int tab : {weekA, weekB})
            weekclip(tab).setVisible(weeks == 2);
    }
    m_grid.layOut(m_timetable.settings);
    m_grid.fill(m_timetable, week);

    hidebusyoverlay();
    m_grid.slideIn();
    // Comes in from the side opposite to the one it leaves by in timetableweekbuttonpress.
    schedulesublist().slide(quickFillX + displaySize, quickFillX);
}

void TimetableScreen::timetableweekbuttonpress(int number)
{
    if (number == week)
        return;

    // The week changes at once, but the cells are refilled only after the slide out, so the old
    // week stays readable while it leaves.
    selectWeek(number);
    showbusyoverlay();
    m_grid.slideOut();
    schedulesublist()
        .slide(quickFillX, quickFillX - displaySize)
        .then({this, &TimetableScreen::timetableputin});
}

void TimetableScreen::easybuttonpress(int row)
{
    // The first colour is the plain one, which no subject gets.
    subjectdirect = {.lesson = scheduletitle(row).value(), .colour = QString::number(row + 1)};
}

// An armed subject serves one cell: the exchange disarms it as it is stored, so the next press
// opens the editor.
void TimetableScreen::periodbuttonpress(int day, int period)
{
    const Timetable::Place place{.week = week, .day = day, .period = period};
    if (subjectdirect.lesson.isEmpty())
        m_cellEditor.open(place.title(), m_timetable.at(place), {this, &TimetableScreen::store, place});
    else
        store(place, std::exchange(subjectdirect, {}));
}

void TimetableScreen::store(Timetable::Place place, const Timetable::Cell& cell)
{
    m_timetable.at(place) = cell;
    m_grid.fill(m_timetable, week);
}

void TimetableScreen::timetablesavebuttonpress()
{
    showbusyoverlay();
    request("timetablesave.php", Form{{"userid", state().iduser}}.add(m_timetable.form()))
        .onBody({this, &TimetableScreen::onLoginCompletetimetablesave})
        .onFailure([this] { showNetworkError([this] { hidebusyoverlay(); }); });
}

void TimetableScreen::onLoginCompletetimetablesave(const QByteArray& reply)
{
    qDebug("saved timetable");
    if (Form::decode(reply).value(u"success") == "true")
        hidebusyoverlay();
}

void TimetableScreen::timetablebackbuttonpress()
{
    showbusyoverlay();
    panel("timetable").fadeOut();
    button("timetableback").fadeOut();
    m_grid.fadeOut();
    schedulesublist().fadeOut().then(movingTo(ScreenId::subjectlistreentry));
}
