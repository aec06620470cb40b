/*
 * Builds an HTML page around one table and hands it back as a Reply. Text that the caller supplies
 * goes through element(), which escapes it, while the fixed style sheet in front gives the tint
 * classes their colours. The page grows in a single string, from the head down to the end of the
 * table.
 */
#include "localservice/Html.h"

#include <array>

namespace school {
namespace {

constexpr char head[] = R"(<!DOCTYPE html><html lang="en-GB"><meta charset="utf-8"><style>
body { margin: 24px; font: 14px Inter, sans-serif; color: #1b2430; background: #f4f6fa }
h1 { margin: 0; font-size: 22px }
p, th { color: #566173 }
table { border-spacing: 3px; padding: 8px; background: white; border: 1px solid #dde2ea; border-radius: 10px }
th, td { padding: 5px 10px; text-align: center; border-radius: 6px }
th:first-child, td:first-child { text-align: left }
.red { color: #b3261e; background: #fbdcd9 }
.amber { color: #8a5a00; background: #fdecc0 }
.green { color: #1b6e3c; background: #d3f0dc }
</style>)";

std::string escaped(std::string_view text)
{
    std::string html;
    for (const char character : text) {
        // '<' has code 60 and becomes "&#60;". The set is plain ASCII, so the bytes of longer
        // UTF-8 characters never match and pass unchanged.
        const bool isMarkup = std::string_view("<>&\"'").find(character) != std::string_view::npos;
        html += isMarkup ? "&#" + std::to_string(character) + ';' : std::string(1, character);
    }
    return html;
}

// Only the text is escaped: tag and attributes go in as they are, so they must be constants.
// Attributes bring their own leading space.
std::string element(const std::string& tag, std::string_view text, const std::string& attributes = {})
{
    return '<' + tag + attributes + '>' + escaped(text) + "</" + tag + '>';
}

} // namespace

Reply TablePage::reply() const
{
    // Indexed by Tint, so both must keep the same order: amber is 2 and takes the third entry.
    constexpr std::array tints{"", " class=\"red\"", " class=\"amber\"", " class=\"green\""};

    std::string html =
        head + element("title", title) + element("h1", title) + element("p", subtitle) + "<table><tr>";
    for (const std::string& caption : captions)
        html += element("th", caption);
    for (const Row& row : rows) {
        html += "\n<tr>";
        for (const Cell& cell : row)
            html += element("td", cell.text, tints.at(std::size_t(cell.tint)));
    }
    html += rows.empty() ? "</table><p>There are no students in this class yet.</p>" : "</table>";
    return {.contentType = "text/html; charset=utf-8", .body = html};
}

} // namespace school
