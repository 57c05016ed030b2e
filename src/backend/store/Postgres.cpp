#include "backend/store/Stores.h"
#include "wire/TableFormat.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <algorithm>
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

// One connection to the database, with the statements prepared on it.
class Connection final : public Transaction {
public:
    explicit Connection(const std::string& url) : m_Handle(PQconnectdb(url.c_str()), PQfinish)
    {
        // The library's own message quotes the URL when it is malformed.
        if (PQstatus(m_Handle.get()) != CONNECTION_OK)
            throw std::runtime_error(PQping(url.c_str()) == PQPING_OK
                                         ? "PostgreSQL refuses this user, password or database"
                                         : "no PostgreSQL answers at this URL");
        PQsetNoticeProcessor(
            m_Handle.get(), [](void*, const char*) {}, nullptr);
        Run("SET client_encoding = 'UTF8'");
        Run("SET synchronous_commit = on");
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
        throw std::runtime_error(message);
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> m_Handle;
    std::map<std::string, std::string, std::less<>> m_Statements;
};

// A PostgreSQL database, with as many connections as there have been transactions at one time.
class Postgres final : public Database {
public:
    explicit Postgres(std::string url) : m_Url(std::move(url)) {}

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
        if (const std::scoped_lock lock(m_Mutex); !m_Idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(m_Idle.back());
            m_Idle.pop_back();
            return connection;
        }
        return std::make_unique<Connection>(m_Url);
    }

    void GiveBack(std::unique_ptr<Connection> connection)
    {
        const std::scoped_lock lock(m_Mutex);
        if (connection->IsReusable())
            m_Idle.push_back(std::move(connection));
        else if (!connection->IsAlive())
            m_Idle.clear();  // what ended this one, such as a restart of the database, has ended them all
    }

    std::string m_Url;
    std::mutex m_Mutex;
    std::vector<std::unique_ptr<Connection>> m_Idle;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& url)
{
    return std::make_unique<Postgres>(url);
}

}  // namespace backend
