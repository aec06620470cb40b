#include "app/StudentSearch.h"

#include "service/Numbers.h"

namespace {

/// A column of the results: its texts' names, and where the reply holds its first row and each next one.
struct Column {
    const char* stem;
    int first;
    int stride = 1;

    QString in(const ListReply& found, int row) const { return found.at(first + (row - 1) * stride); }
};

constexpr Column password{"password", 0, 2};
constexpr Column email{"email", 1, 2};
constexpr Column year{"year", 14};
constexpr Column lastLogin{"lastlogin", 21};
constexpr Column userId{"userid", 29};
constexpr Column studentId{"", 36};
constexpr int totalPosition = 28;

std::vector<Column> shownColumns(bool isAdding)
{
    std::vector columns{password, year, lastLogin, userId};
    if (!isAdding)
        columns.push_back(email);
    return columns;
}

} // namespace

StudentSearch::StudentSearch(AppController& app, QString dialogName, QString script,
                             std::optional<Adding> adding)
    : Presenter(app), m_dialogName(std::move(dialogName)), m_script(std::move(script)),
      m_adding(std::move(adding))
{
}

void StudentSearch::enter()
{
    m_pager.toFirstPage();
}

void StudentSearch::arm()
{
    finder().field("userid").restrict("0-9A-Z");
    finder().field("userid").onFocus({this, &StudentSearch::textclearBox});
    finder().button("findprofile").arm({this, &StudentSearch::searchingforprofilebuttonpress});
    finder().button("forward").arm({this, &StudentSearch::searchforwardbuttonpress});
    finder().button("back").arm({this, &StudentSearch::searchbackbuttonpress});
    finder().closeOn("doneprofile", {this, &StudentSearch::doneprofilebuttonpress});
}

void StudentSearch::open()
{
    if (buildOnce("hasStudentSearch"))
        arm();
    showbusyoverlay();
    emptyAll();
    finder().open();
}

void StudentSearch::textclearBox()
{
    emptyAll();
    m_pager.toFirstPage();
}

void StudentSearch::searchingforprofilebuttonpress()
{
    emptyRows();
    finder().text("message").setValue("Please wait...");

    const QString wanted = finder().field("userid").value();
    finder().panel("emptynotice").setVisible(wanted.isEmpty());
    if (wanted.isEmpty())
        return;

    const Form form{{"idvalue", state().iduser},
                    {"userid", wanted},
                    {"centreid", state().centrevalue},
                    {"screennumber", m_pager.page()}};
    loaderpassword.await(
        request(m_script, form).onList({this, &StudentSearch::onLoginCompletepasswordfinder}));
}

void StudentSearch::onLoginCompletepasswordfinder(const ListReply& found)
{
    for (int row = 1; row <= m_pager.size(); ++row)
        showRow(row, found);
    const QString studentsearchtotal = found.at(totalPosition);
    // Rows follow their names, whatever the total; a page past the end of a search whose students have
    // gone since the page before is still no empty search.
    const auto total = wholeTextNumber(studentsearchtotal);
    finder().panel("emptynotice").setVisible(password.in(found, 1).isEmpty() && !(total > 0));

    showArrows(!m_pager.isOnFirstPage(), total > m_pager.itemNumber(m_pager.size()));
    finder().text("message").setValue("Search completed. " + studentsearchtotal + " student/s found.");
}

void StudentSearch::searchforwardbuttonpress()
{
    m_pager.toNextPage();
    showArrows(false, false);
    searchingforprofilebuttonpress();
}

void StudentSearch::searchbackbuttonpress()
{
    m_pager.toPreviousPage();
    showArrows(false, false);
    searchingforprofilebuttonpress();
}

void StudentSearch::doneprofilebuttonpress()
{
    loaderpassword.drop();
    hidebusyoverlay();
}

void StudentSearch::addbuttonpress(const Student& student)
{
    finder().close();
    m_adding->add(student);
}

void StudentSearch::showRow(int row, const ListReply& found)
{
    const bool isFilled = !password.in(found, row).isEmpty();
    for (const Column& column : shownColumns(m_adding.has_value())) {
        const Text cell = finder().text(numbered(column.stem, row));
        cell.setValue(column.in(found, row));
        cell.setVisible(isFilled);
    }
    if (!m_adding)
        return;

    const Student student{
        .id = studentId.in(found, row), .userId = userId.in(found, row), .year = year.in(found, row)};
    const Button add = finder().button(numbered("add", row));
    add.setVisible(isFilled && m_adding->isOffered(student));
    add.arm({this, &StudentSearch::addbuttonpress, student});
}

void StudentSearch::showArrows(bool back, bool forward) const
{
    const Button backButton = finder().button("back");
    const Button forwardButton = finder().button("forward");
    backButton.setVisible(back);
    forwardButton.setVisible(forward);
    if (!forward)
        forwardButton.passFocusTo(backButton);
    if (!back)
        backButton.passFocusTo(forwardButton);
}

void StudentSearch::emptyRows()
{
    for (int row = 1; row <= m_pager.size(); ++row)
        showRow(row, ListReply({}));
}

void StudentSearch::emptyAll()
{
    loaderpassword.drop();
    emptyRows();
    showArrows(false, false);
    finder().field("userid").clear();
    finder().text("message").clear();
    finder().panel("emptynotice").show();
}
