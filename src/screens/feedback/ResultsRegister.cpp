/*
 * Shows the students' answers as a paged list and draws a bar graph of how many chose each letter.
 * Entering hands the list its load, leave and view steps; a load sends the letters and the first
 * item number, and its reply fills the rows and m_counts before the list slides in. The graph
 * button then draws from m_counts. Leaving asks the service to reset the results and moves to the
 * hub when that is done.
 */
#include "screens/feedback/ResultsRegister.h"

#include "service/Numbers.h"

#include <algorithm>
#include <numeric>

namespace {

/// A phrase that the students' app offers, and the state picture of a row whose answer holds it.
struct Feeling {
    const char* phrase;
    int picture;
};

constexpr Feeling feelings[] = {
    {"I am really not happy with this", 2},
    {"I am a little confused", 3},
    {"I am really happy with this", 4},
};

// The first phrase found decides, and the match is case-sensitive. An answer that holds none of
// the phrases gets picture 1.
int pictureOfFeeling(const QString& answer)
{
    for (const Feeling& feeling : feelings) {
        if (answer.contains(feeling.phrase))
            return feeling.picture;
    }
    return 1;
}

} // namespace

void ResultsRegister::enterresultspage()
{
    // The flag outlives a visit, so it is cleared here to let this visit's first press set the
    // bars again.
    alreadycollected = false;
    graphresponsesa().arm({this, &ResultsRegister::bringingraph});
    m_list.enter({.load = {this, &ResultsRegister::feedbackclassloadlist},
                  .leave = {this, &ResultsRegister::resetresults},
                  .view = {this, &ResultsRegister::gotohighlightedsubjectprofilefeedback}});
}

void ResultsRegister::feedbackclassloadlist()
{
    m_list.setTotal(leadingInteger(m_collection.total()));
    m_list.showArrow();
    m_list.emptyRows();
    m_list.showRows();

    Form form = m_collection.form().add("centrevalue", state().centrevalue);
    // Pairs the letters with the numbers 1 to 4: A goes out under 1 and D under 4.
    for (int number = 1; const char letter : letters)
        form.add(numbered("responses", number++), QString(letter));
    form.add("studentnumber", m_list.itemNumber(1));
    request("feedbackstudentnamec.php", form)
        .onList({this, &ResultsRegister::onLoginCompletestudentnamefeedback1});
}

void ResultsRegister::onLoginCompletestudentnamefeedback1(const ListReply& page)
{
    m_list.fillRows(page);
    // The counts stand from firstExtra onwards in the order A to D. A value that gives no integer,
    // or a negative one, becomes 0, so that no bar gets a negative height.
    for (int position = AnswerList::firstExtra; int& count : m_counts)
        count = std::max(0, page.integer(position++).value_or(0));
    colourcodebuttons();
    m_list.slideIn();
}

void ResultsRegister::colourcodebuttons() const
{
    for (int row = 1; row <= AnswerList::rows; ++row)
        m_list.row(row).panel("deletestudenthighlight").setPicture(pictureOfFeeling(m_list.answer(row)));
    graphresponsesa().setVisible(m_collection.pad() == Pad::abcd);
}

void ResultsRegister::gotohighlightedsubjectprofilefeedback() const
{
    const Dialog feedbackviewer = dialog("feedbackviewer");
    feedbackviewer.text("targetdate").setValue(state().studenthighlightedb);
    feedbackviewer.text("targetcomment").setValue(state().studenthighlighteda);
    m_list.openViewer(feedbackviewer, "savesubject");
}

void ResultsRegister::bringingraph()
{
    const Dialog feedbackgraph = dialog("feedbackgraph");
    // The exchange marks the bars as set and returns the earlier state, so a second press in the
    // visit skips straight to opening the dialog.
    if (!std::exchange(alreadycollected, true))
        setBars(feedbackgraph);
    m_list.openViewer(feedbackgraph, "savesubject");
}

void ResultsRegister::setBars(const Panel& graph) const
{
    const double fullHeight = graph.get("fullHeight").toDouble();
    // Starting from 0.0 makes the sum a double, so the division below keeps its fraction. Counts
    // of 2, 1, 1 and 0 at a full height of 200 give bars of 100, 50, 50 and 0.
    const double answers = std::accumulate(m_counts.begin(), m_counts.end(), 0.0);
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const int count = m_counts.at(index);
        const Panel bar = graph.panel("bar" + QString(letters[index]).toLower());
        // Testing for 0 first also covers the case where nobody answered, which would otherwise
        // divide 0 by 0.
        bar.set("height", count == 0 ? 0 : count / answers * fullHeight);
    }
    qDebug("collected results");
}

void ResultsRegister::resetresults()
{
    showbusyoverlay();
    state().afltransvalue.set();
    const Form form =
        m_collection.form().add({{"total", m_collection.total()}, {"centreid", state().centrevalue}});
    request("resetresults2.php", form).onDone({this, &ResultsRegister::onLoginCompleteresetresultsfeedback});
}

void ResultsRegister::onLoginCompleteresetresultsfeedback() const
{
    qDebug("RESET");
    m_list.listPanel().fadeOut();
    panel("studentforward").fadeOut().then(movingTo(ScreenId::aflhome));
}
