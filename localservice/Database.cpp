/*
 * Opens the school's SQLite file, creating it and its tables on first use, and runs SQL on one
 * connection. Queries go through prepare(), which binds the parameters in order, and results are
 * copied out before their statement ends. The query methods start no transaction themselves, so
 * statements that must succeed or fail together belong inside one call of transaction().
 */
#include "localservice/Database.h"

#include "Schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>

namespace school {
namespace {

namespace fs = std::filesystem;

// Stored in the file's user_version. After a change here, the constructor refuses files that carry
// the old number, since it converts nothing.
constexpr int schemaVersion = 1;
constexpr int busyTimeoutMs = 5000;

fs::path privateFileIn(const fs::path& folder)
{
    // True only when the folder was just made, so an existing folder keeps its permissions.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);

    const fs::path file = folder / "school.db";
    // The connection opens without OPEN_CREATE and needs the file to exist. Making it empty first
    // also narrows its permissions before any data is written; SQLite takes an empty file as a new
    // database.
    if (!fs::exists(file)) {
        std::ofstream(file, std::ios::app).close();
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    return file;
}

SQLite::Statement prepare(SQLite::Database& connection, const char* sql,
                          const Database::Parameters& parameters)
{
    SQLite::Statement statement(connection, sql);
    int index = 0;
    for (const Database::Parameter& parameter : parameters) {
        if (const auto* number = std::get_if<std::int64_t>(&parameter))
            statement.bind(++index, *number);
        else if (const auto* blob = std::get_if<Database::Blob>(&parameter))
            statement.bind(++index, blob->bytes.data(), int(blob->bytes.size()));
        else
            statement.bind(++index, std::get<std::string>(parameter));
    }
    return statement;
}

Database::Row currentRow(const SQLite::Statement& statement)
{
    Database::Row row;
    for (int column = 0; column < statement.getColumnCount(); ++column)
        row.push_back(statement.getColumn(column).getString());
    return row;
}

} // namespace

Database::Database(const fs::path& folder)
    : m_connection(std::make_unique<SQLite::Database>(privateFileIn(folder).string(), SQLite::OPEN_READWRITE,
                                                      busyTimeoutMs))
{
    // Both must precede the transaction: inside one, SQLite ignores foreign_keys and cannot switch
    // to WAL.
    m_connection->exec("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL");
    transaction([this] {
        // A new file reports 0. Reading the version under the write lock means that, of two
        // processes starting together, the second waits and then finds the schema made.
        const auto version = number("PRAGMA user_version");
        if (version == 0)
            m_connection->exec(schema + ("PRAGMA user_version = " + std::to_string(schemaVersion)));
        else if (version != schemaVersion)
            throw std::runtime_error("This school was made by another version of the local service.");
    });
}

Database::~Database() = default;

// Calls must not nest, as SQLite refuses a BEGIN inside a transaction.
void Database::transaction(const std::function<void()>& work)
{
    // Immediate, because a student's command may write from another process at any time.
    m_connection->exec("BEGIN IMMEDIATE");
    try {
        work();
        // Inside the try, so that a failed COMMIT is rolled back as well.
        m_connection->exec("COMMIT");
    } catch (...) {
        // tryExec returns an error code instead of throwing, so the exception that ended the work
        // is the one that reaches the caller.
        m_connection->tryExec("ROLLBACK");
        throw;
    }
}

int Database::run(const char* sql, const Parameters& parameters)
{
    return prepare(*m_connection, sql, parameters).exec();
}

Id Database::insert(const char* sql, const Parameters& parameters)
{
    run(sql, parameters);
    // The connection remembers only its latest insert, so this must directly follow the run.
    return m_connection->getLastInsertRowid();
}

Database::Rows Database::rows(const char* sql, const Parameters& parameters)
{
    Rows all;
    for (auto statement = prepare(*m_connection, sql, parameters); statement.executeStep();)
        all.push_back(currentRow(statement));
    return all;
}

std::optional<Database::Row> Database::row(const char* sql, const Parameters& parameters)
{
    auto statement = prepare(*m_connection, sql, parameters);
    return statement.executeStep() ? std::optional(currentRow(statement)) : std::nullopt;
}

std::optional<std::int64_t> Database::number(const char* sql, const Parameters& parameters)
{
    auto statement = prepare(*m_connection, sql, parameters);
    // No row gives nullopt, but a row whose first column is NULL gives 0.
    return statement.executeStep() ? std::optional(statement.getColumn(0).getInt64()) : std::nullopt;
}

} // namespace school
