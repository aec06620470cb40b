#include "screens/timetable/CellEditor.h"

void CellEditor::arm()
{
    const Dialog editor = timetablemagnify();
    editor.field("Subject").restrict("A-Z");
    editor.field("Room").restrict("0-9A-Z");
    for (int colour = 1; colour <= Timetable::colours; ++colour)
        editor.button(numbered("colour", colour)).arm({this, &CellEditor::colourbuttonpress, colour});
}

void CellEditor::open(const QString& title, const Timetable::Cell& cell,
                      Callback<const Timetable::Cell&> commit)
{
    if (buildOnce("hasCellEditor"))
        arm();
    const Dialog editor = timetablemagnify();
    editor.text("titlemagnify").setValue(title);
    editor.field("Subject").setValue(cell.lesson);
    editor.field("Room").setValue(cell.room);
    colourset = cell.colour;
    setcolourbutton();

    editor.closeOn("yesbutton", {this, &CellEditor::timetableyesbuttonpress, std::move(commit)});
    overlay().showDimmer();
    editor.open();
}

void CellEditor::colourbuttonpress(int colour)
{
    colourset = QString::number(colour);
    setcolourbutton();
}

void CellEditor::setcolourbutton() const
{
    const auto chosen = Timetable::colourNumber(colourset);
    if (!chosen)
        return;

    const Dialog editor = timetablemagnify();
    for (int colour = 1; colour <= Timetable::colours; ++colour)
        editor.panel(numbered("colourh", colour)).setPicture(colour == chosen ? 2 : 1);
}

void CellEditor::timetableyesbuttonpress(const Callback<const Timetable::Cell&>& commit) const
{
    const Dialog editor = timetablemagnify();
    overlay().hideDimmer();
    commit({.lesson = editor.field("Subject").value(),
            .room = editor.field("Room").value(),
            .colour = colourset});
}
