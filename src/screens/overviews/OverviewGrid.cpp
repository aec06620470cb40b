/*
 * Takes a page of fourteen named rows from reply to screen and back to the service. enter() limits
 * what each cell accepts and passes the caller's load step to PagedList; that step calls
 * requestPage(), whose reply fill() spreads over the rows. fill() also keeps one id per row in
 * m_ids, and save() sends those ids back with the cell values, so save() relies on a page having
 * been filled.
 */
#include "screens/overviews/OverviewGrid.h"

namespace {

/// Cells and their variables go by row number and column numeral: "data3iv", "dataid3iv".
QString cellName(const QString& stem, int row, int column)
{
    constexpr std::array numerals{"i", "ii", "iii", "iv", "v", "vi", "vii", "viii"};
    // Columns count from 1 and the array from 0, so column 4 takes numerals.at(3), "iv"; a column
    // outside 1 to 8 makes at() throw.
    return numbered(stem, row) + numerals.at(column - 1);
}

} // namespace

// The base class is initialised first, so its strings are copied out of `parameters` before the
// move into m_parameters.
OverviewGrid::OverviewGrid(AppController& app, Parameters parameters, BackFlag* pageBack)
    : PagedList(
          app, rows,
          {.panel = parameters.panel, .rows = "data", .back = parameters.back, .arrow = parameters.arrow},
          pageBack),
      m_parameters(std::move(parameters))
{
}

void OverviewGrid::enter(Steps steps)
{
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns(); ++column)
            cell(row, column).restrict(m_parameters.columns.at(column - 1));
    }
    listPanel().button("savesubjectprofile.saveprofile").arm(steps.save);
    PagedList::enter({.load = steps.load, .leave = steps.leave ? steps.leave : returningToMenu()});
}

void OverviewGrid::requestPage(Form context, Callback<const ListReply&> fillRest)
{
    const auto show = [this, fillRest](const ListReply& page) {
        fill(page);
        fillRest(page);
        showPage(page.integer(m_parameters.reply.total));
    };
    // A reply cut short is not shown: the next save would store its missing values as empty ones.
    request(m_parameters.listScript, context.add("datanumber1", itemNumber(1)))
        .onList(show, m_parameters.reply.size);
}

// With a rowLength of 9, row 3 has its name at item 18 and its cells from item 19 on. Columns past
// columnsInRow are left for the caller's `fillRest`.
void OverviewGrid::fill(const ListReply& page)
{
    const Positions& at = m_parameters.reply;
    for (int number = 1; number <= rows; ++number) {
        const int name = (number - 1) * at.rowLength;
        Text(row(number)).setValue(page.at(name));
        for (int column = 1; column <= at.columnsInRow; ++column)
            cell(number, column).setValue(page.at(name + column));
        // With ids from item 98, row 3 takes item 100; without ids, the name's own item serves.
        m_ids.at(number - 1) = page.at(at.ids ? *at.ids + number - 1 : name);
    }
}

Request OverviewGrid::save(Form context) const
{
    for (int row = 1; row <= rows; ++row) {
        context.add(numbered(m_parameters.reply.ids ? "idvalue" : "dataid", row), m_ids.at(row - 1));
        for (int column = 1; column <= columns(); ++column)
            context.add(cellName("dataid", row, column), cell(row, column).value());
    }

    showbusyoverlay();
    // Returned so that a caller can chain its own failure handling, as StudentOverview does.
    return request(m_parameters.saveScript, context).onDone([this] { hidebusyoverlay(); });
}

Field OverviewGrid::cell(int row, int column) const
{
    return listPanel().field(cellName("data", row, column));
}
