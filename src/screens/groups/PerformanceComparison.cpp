/*
 * Fetches one flat list from the service and spreads it over a fixed grid of 12 named rows with 10
 * values each. The busy overlay goes up with the request and stays under the dialog until that is
 * closed.
 */
#include "screens/groups/PerformanceComparison.h"

namespace {

constexpr int rows = 12;
constexpr int columns = 10;

} // namespace

void PerformanceComparison::open()
{
    showbusyoverlay();
    request("performancecomparison2.php", state().groupCentreAndYearForm())
        .onList({this, &PerformanceComparison::onLoginCompletecompare});
}

void PerformanceComparison::onLoginCompletecompare(const ListReply& table)
{
    const Dialog performancecomparison = dialog("performancecomparison");
    bool isEmpty = true;

    for (int row = 1; row <= rows; ++row) {
        const QString name = table.at(row - 1);
        const bool isUsed = name != "0";
        const auto fill = [&](const QString& cellName, const QString& value) {
            const Text cell = performancecomparison.text(cellName);
            cell.setValue(value);
            cell.setVisible(isUsed);
        };

        fill(numbered("group", row), name);
        // The 12 names come first, then the values row by row: row 2, column c is item 12 + 10 + 2
        // = 24, and the last is item 131.
        for (int column = 0; column < columns; ++column)
            fill(numbered("data", row) + QChar('a' + column), table.at(rows + (row - 1) * columns + column));
        isEmpty = isEmpty && !isUsed;
    }

    performancecomparison.panel("emptynotice").setVisible(isEmpty);
    performancecomparison.closeOn("submithomework", [this] { hidebusyoverlay(); });
    performancecomparison.open();
}
