#include "backend/store/Stores.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

namespace backend {
namespace {

constexpr int BusyMilliseconds = 5000;
constexpr int RetryMilliseconds = 250;

// Every commit is synced to disk. Mapping the file keeps a login as quick in a large one as in a small one.
constexpr const char* Settings =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA mmap_size = 2000000000";

// SQLite numbers parameters with a question mark, and has no row locks since a writer holds the whole file.
std::string InDialect(std::string_view sql)
{
    constexpr std::string_view RowLock = " FOR UPDATE";
    if (sql.ends_with(RowLock))
        sql.remove_suffix(RowLock.size());
    std::string text(sql);
    std::ranges::replace(text, '$', '?');

    // Stored in the order of their key, an account's rows of one table cost one page to read.
    if (text.starts_with("CREATE TABLE") && text.find("PRIMARY KEY") != std::string::npos)
        text += " WITHOUT ROWID";
    return text;
}

struct Binder {
    sqlite3_stmt* statement;
    int position;

    int operator()(std::int64_t whole) const { return sqlite3_bind_int64(statement, position, whole); }
    int operator()(double number) const { return sqlite3_bind_double(statement, position, number); }
    int operator()(const std::string& text) const
    {
        return sqlite3_bind_text(statement, position, text.c_str(), -1, SQLITE_TRANSIENT);
    }
};

Value ReadColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    default: return sqlite3_column_int64(statement, column);
    }
}

// A SQLite file behind one connection, which the threads use in turn: it allows one writer anyway.
class Sqlite final : public Database, private Transaction {
public:
    explicit Sqlite(const std::string& file)
    {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &handle,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        m_Handle.reset(handle);
        Require(result == SQLITE_OK);
        sqlite3_busy_timeout(handle, BusyMilliseconds);

        // When two processes open a new file at once, SQLite turns one away without waiting.
        for (int waited = 0; sqlite3_exec(handle, Settings, nullptr, nullptr, nullptr) != SQLITE_OK;) {
            Require(sqlite3_errcode(handle) == SQLITE_BUSY && waited < BusyMilliseconds);
            waited += sqlite3_sleep(RetryMilliseconds);
        }
    }

    void Transact(const Work& work) override
    {
        const std::scoped_lock lock(m_Mutex);
        Run("BEGIN IMMEDIATE");
        try {
            work(*this);
            Run("COMMIT");
        } catch (...) {
            // Some errors have ended the transaction already, so this may fail.
            sqlite3_exec(m_Handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    std::vector<Row> Execute(std::string_view sql, std::span<const Value> parameters) override
    {
        const Statement running(Prepared(sql), sqlite3_reset);
        for (int position = 0; const Value& parameter : parameters)
            Require(parameter.Visit(Binder{running.get(), ++position}) == SQLITE_OK);

        std::vector<Row> rows;
        int result = sqlite3_step(running.get());
        for (; result == SQLITE_ROW; result = sqlite3_step(running.get())) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(running.get()); ++column)
                row.push_back(ReadColumn(running.get(), column));
        }
        Require(result == SQLITE_DONE);
        return rows;
    }

    sqlite3_stmt* Prepared(std::string_view sql)
    {
        if (const auto known = m_Statements.find(sql); known != m_Statements.end())
            return known->second.get();

        sqlite3_stmt* statement = nullptr;
        Require(sqlite3_prepare_v3(m_Handle.get(), InDialect(sql).c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                   nullptr) == SQLITE_OK);
        m_Statements.emplace(sql, Statement(statement, sqlite3_finalize));
        return statement;
    }

    void Require(bool succeeded) const
    {
        if (!succeeded)
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(m_Handle.get()));
    }

    std::mutex m_Mutex;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_Handle{nullptr, sqlite3_close};
    std::map<std::string, Statement, std::less<>> m_Statements;
};

}  // namespace

std::unique_ptr<Database> OpenSqlite(const std::string& file)
{
    // SQLite would take the empty name for a database that vanishes with the process.
    if (file.empty())
        throw std::runtime_error("the database file has no name");
    return std::make_unique<Sqlite>(file);
}

}  // namespace backend
