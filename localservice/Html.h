#pragma once

#include "localservice/Reply.h"

namespace school {

/// A page that is one table under a heading. Every text in it is shown as text, never as markup.
struct TablePage {
    enum class Tint { none, red, amber, green };

    struct Cell {
        std::string text;
        Tint tint = Tint::none;
    };
    using Row = std::vector<Cell>;

    std::string title;
    std::string subtitle;
    std::vector<std::string> captions;
    std::vector<Row> rows;

    Reply reply() const;
};

} // namespace school
