#pragma once

#include "localservice/Database.h"

#include <span>
#include <string_view>

namespace school {

/// The items of a list reply, in the order of their positions.
class List {
public:
    List& add(std::string_view item);
    List& add(std::int64_t number) { return add(std::to_string(number)); }
    List& add(std::span<const std::string> items);
    /// One column of the rows, from the top down.
    List& addColumn(const Database::Rows& rows, std::size_t column);
    /// Fills up with empty items.
    List& padTo(std::size_t size);

    const std::vector<std::string>& items() const { return m_items; }

private:
    std::vector<std::string> m_items;
};

/// The rows with the given item numbers, counted from 1; `width` empty texts where there is none.
Database::Rows pick(const Database::Rows& rows, std::span<const std::int64_t> itemNumbers, std::size_t width);
/// The same for `size` items from `firstItem` on.
Database::Rows page(const Database::Rows& rows, std::int64_t firstItem, int size, std::size_t width);

/// What goes back over HTTP.
struct Reply {
    static Reply status(std::string_view success);
    static Reply status(std::int64_t success) { return status(std::to_string(success)); }
    static Reply done() { return status("true"); }
    static Reply list(const List& list);
    static Reply error(int httpStatus) { return {.httpStatus = httpStatus, .contentType = "text/plain"}; }

    int httpStatus = 200;
    std::string contentType = "application/x-www-form-urlencoded";
    std::string body;
};

} // namespace school
