#include "backend/store/Stores.h"
#include "wire/TableFormat.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>

namespace backend {
namespace {

constexpr int MostAttempts = 5;
constexpr Oid TextType = 25;
constexpr Oid DoubleType = 701;

// A transaction that has left no trace and may well succeed at another try.
struct Setback : std::runtime_error {
    using runtime_error::runtime_error;
};

// The database has no connection to spare for this server, although it takes the user, password and database.
struct NoRoom : std::runtime_error {
    using runtime_error::runtime_error;
};

constexpr std::string_view LockNotAvailable = "55P03";
constexpr std::string_view QueryCanceled = "57014";

bool IsLostRace(std::string_view state)
{
    constexpr std::array<std::string_view, 5> States{
        "23505",  // unique violation: two first logins under one id
        "40001",  // serialisation failure
        "40P01",  // deadlock
        "42710",  // duplicate type and
        "42P07",  // duplicate table: two servers laying out one new database
    };
    return std::ranges::count(States, state) > 0;
}

Value ReadField(const PGresult* result, int row, int column)
{
    std::string text = PQgetvalue(result, row, column);
    switch (PQftype(result, column)) {
    case TextType: return text;
    case DoubleType: return wire::ParseDouble(text).value();
    default: return std::stoll(text);
    }
}

// What the server itself said when it turned a connection away, without the library's words before it, which
// name the host; empty when the server said nothing.
std::string ServerReason(std::string_view message)
{
    constexpr std::string_view Fatal = "FATAL:";
    const std::size_t start = message.rfind(Fatal);
    if (start == std::string_view::npos)
        return "";
    message.remove_prefix(start + Fatal.size());
    const std::size_t first = message.find_first_not_of(" ");
    const std::size_t last = message.find_last_not_of(" \n");
    return first == std::string_view::npos ? "" : std::string(message.substr(first, last - first + 1));
}

// The limits of the server, of the role or of the database, and the slots kept back for its superusers.
bool IsOutOfConnections(std::string_view reason)
{
    return reason.find("too many") != std::string_view::npos ||
           reason.find("connection slots are reserved") != std::string_view::npos;
}

// One connection to the database, with the statements prepared on it.
class Connection final : public Transaction {
public:
    Connection(const std::string& url, const StoreLimits& limits) : m_Handle(PQconnectdb(url.c_str()), PQfinish)
    {
        // The library's own message quotes the URL when it is malformed, so only the server's own words are passed on.
        if (PQstatus(m_Handle.get()) != CONNECTION_OK) {
            if (PQping(url.c_str()) != PQPING_OK)
                throw std::runtime_error("no PostgreSQL answers at this URL");
            const std::string reason = ServerReason(PQerrorMessage(m_Handle.get()));
            if (IsOutOfConnections(reason))
                throw NoRoom(fmt::format("PostgreSQL has no connection to spare: {}", reason));
            throw std::runtime_error(reason.empty() ? "PostgreSQL refuses this user, password or database"
                                                    : fmt::format("PostgreSQL refuses the connection: {}", reason));
        }
        PQsetNoticeProcessor(
            m_Handle.get(), [](void*, const char*) {}, nullptr);
        Run("SET client_encoding = 'UTF8'");
        Run("SET synchronous_commit = on");
        // A row that another session holds, such as a paused server's, must not keep this connection for long.
        Run("SELECT set_config('lock_timeout', $1, false)", std::to_string(limits.lockWait.count()));
        Run("SELECT set_config('statement_timeout', $1, false)", std::to_string(limits.statementTime.count()));
    }

    // Whatever ends the work, an error or a request turned away, ends the transaction too: a connection that
    // went back to the pool inside one would keep the account's row locked against every other server.
    void Transact(const Database::Work& work)
    {
        try {
            Run("BEGIN");
            work(*this);
        } catch (const std::exception& error) {
            PQclear(PQexec(m_Handle.get(), "ROLLBACK"));
            if (!IsAlive())
                throw Setback(error.what());
            throw;
        } catch (...) {
            PQclear(PQexec(m_Handle.get(), "ROLLBACK"));
            throw;
        }
        // A connection lost here leaves the outcome unknown, so that is no case for another try.
        Run("COMMIT");
    }

    // Connected, and inside no transaction.
    [[nodiscard]] bool IsReusable() const { return IsAlive() && PQtransactionStatus(m_Handle.get()) == PQTRANS_IDLE; }

    [[nodiscard]] bool IsAlive() const { return PQstatus(m_Handle.get()) == CONNECTION_OK; }

    std::vector<Row> Execute(std::string_view sql, std::span<const Value> parameters) override
    {
        std::vector<std::string> texts;
        for (const Value& parameter : parameters)
            texts.push_back(parameter.Visit([](const auto& held) { return fmt::to_string(held); }));
        std::vector<const char*> pointers(texts.size());
        std::ranges::transform(texts, pointers.begin(), &std::string::c_str);

        const Result result =
            Checked(PQexecPrepared(m_Handle.get(), Prepared(sql).c_str(), static_cast<int>(pointers.size()),
                                   pointers.data(), nullptr, nullptr, 0));
        std::vector<Row> rows(PQntuples(result.get()));
        for (int row = 0; row < std::ssize(rows); ++row)
            for (int column = 0; column < PQnfields(result.get()); ++column)
                rows[row].push_back(ReadField(result.get(), row, column));
        return rows;
    }

private:
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

    // The name under which the statement is prepared.
    const std::string& Prepared(std::string_view sql)
    {
        if (const auto known = m_Statements.find(sql); known != m_Statements.end())
            return known->second;

        const std::string name = fmt::format("statement{}", m_Statements.size());
        Checked(PQprepare(m_Handle.get(), name.c_str(), std::string(sql).c_str(), 0, nullptr));
        return m_Statements.emplace(sql, name).first->second;
    }

    static Result Checked(PGresult* answer)
    {
        Result result(answer, PQclear);
        if (PQresultStatus(answer) == PGRES_COMMAND_OK || PQresultStatus(answer) == PGRES_TUPLES_OK)
            return result;

        const char* reason = PQresultErrorField(answer, PG_DIAG_MESSAGE_PRIMARY);
        const char* state = PQresultErrorField(answer, PG_DIAG_SQLSTATE);
        const std::string message = fmt::format("PostgreSQL: {}", reason ? reason : "the connection is lost");
        if (state && IsLostRace(state))
            throw Setback(message);
        if (state && (state == LockNotAvailable || state == QueryCanceled))
            throw Busy(message);
        throw std::runtime_error(message);
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> m_Handle;
    std::map<std::string, std::string, std::less<>> m_Statements;
};

// A PostgreSQL database behind a pool of connections. When all are in use, a transaction waits a bounded time
// for one to come back rather than open one more than the limit, or more than the database allows.
class Postgres final : public Database {
public:
    Postgres(std::string url, const StoreLimits& limits) : m_Url(std::move(url)), m_Limits(limits) {}

    void Transact(const Work& work) override
    {
        for (int attempt = 1;; ++attempt) {
            try {
                Attempt(work);
                return;
            } catch (const Setback&) {
                if (attempt == MostAttempts)
                    throw;
            }
        }
    }

private:
    void Attempt(const Work& work)
    {
        std::unique_ptr<Connection> connection = Borrow();
        try {
            connection->Transact(work);
        } catch (...) {
            GiveBack(std::move(connection));
            throw;
        }
        GiveBack(std::move(connection));
    }

    std::unique_ptr<Connection> Borrow()
    {
        const auto deadline = std::chrono::steady_clock::now() + m_Limits.connectionWait;
        std::unique_lock lock(m_Mutex);
        for (;;) {
            if (!m_Idle.empty()) {
                std::unique_ptr<Connection> connection = std::move(m_Idle.back());
                m_Idle.pop_back();
                return connection;
            }
            if (m_Open < m_Limits.connections) {
                if (std::unique_ptr<Connection> connection = Open(lock))
                    return connection;
                if (!m_Idle.empty())
                    continue;
            }
            if (m_Freed.wait_until(lock, deadline) == std::cv_status::timeout && m_Idle.empty())
                throw Busy(
                    fmt::format("no connection to PostgreSQL came free within {} ms", m_Limits.connectionWait.count()));
        }
    }

    // A new connection, or none when the database has no more to give while this server holds some of its own,
    // which will come back.
    std::unique_ptr<Connection> Open(std::unique_lock<std::mutex>& lock)
    {
        ++m_Open;
        lock.unlock();
        try {
            auto connection = std::make_unique<Connection>(m_Url, m_Limits);
            lock.lock();
            return connection;
        } catch (const NoRoom&) {
            lock.lock();
            if (--m_Open == 0)
                throw;
            return nullptr;
        } catch (...) {
            lock.lock();
            --m_Open;
            throw;
        }
    }

    void GiveBack(std::unique_ptr<Connection> connection)
    {
        {
            const std::scoped_lock lock(m_Mutex);
            if (connection->IsReusable()) {
                m_Idle.push_back(std::move(connection));
            } else {
                --m_Open;
                // What ended this one, such as a restart of the database, has ended them all.
                if (!connection->IsAlive()) {
                    m_Open -= m_Idle.size();
                    m_Idle.clear();
                }
            }
        }
        m_Freed.notify_all();
    }

    std::string m_Url;
    StoreLimits m_Limits;
    std::mutex m_Mutex;
    std::condition_variable m_Freed;
    std::vector<std::unique_ptr<Connection>> m_Idle;
    std::size_t m_Open = 0;  // idle and lent
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& url, const StoreLimits& limits)
{
    if (limits.connections == 0)
        throw std::runtime_error("a PostgreSQL store needs at least one connection");
    return std::make_unique<Postgres>(url, limits);
}

}  // namespace backend
