#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace school {

using Id = std::int64_t;

/// The school's one SQLite file. Values reach a statement only as bound parameters.
class Database {
public:
    struct Blob {
        std::string bytes;
    };
    using Parameter = std::variant<std::int64_t, std::string, Blob>;
    using Parameters = std::vector<Parameter>;
    /// Every column as text, and NULL as an empty one.
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    /// Opens the file in the folder, creating both, private to this user, where they are missing.
    explicit Database(const std::filesystem::path& folder);
    ~Database();

    /// Commits what `work` does, or none of it when it throws.
    void transaction(const std::function<void()>& work);

    /// Gives the number of rows changed.
    int run(const char* sql, const Parameters& parameters = {});
    /// Gives the new row's id.
    Id insert(const char* sql, const Parameters& parameters = {});

    Rows rows(const char* sql, const Parameters& parameters = {});
    std::optional<Row> row(const char* sql, const Parameters& parameters = {});
    /// The first column of the first row.
    std::optional<std::int64_t> number(const char* sql, const Parameters& parameters = {});

private:
    std::unique_ptr<SQLite::Database> m_connection;
};

} // namespace school
