#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// What is bound to a statement or read from a row. The schema has no NULL.
class Value {
public:
    template <typename Whole>
    requires std::integral<Whole> || std::is_enum_v<Whole> Value(Whole whole)
        : m_Type(Type::Whole), m_Whole(static_cast<std::int64_t>(whole))
    {}
    Value(double number) : m_Type(Type::Number), m_Number(number) {}
    Value(std::string text) : m_Type(Type::Text), m_Text(std::move(text)) {}

    [[nodiscard]] std::int64_t Long() const { return m_Whole; }
    [[nodiscard]] int Int() const { return static_cast<int>(m_Whole); }
    [[nodiscard]] double Number() const { return m_Number; }
    [[nodiscard]] const std::string& Text() const { return m_Text; }

    // Calls the visitor with whichever of the three this is.
    template <typename Visitor>
    auto Visit(Visitor visitor) const
    {
        if (m_Type == Type::Whole)
            return visitor(m_Whole);
        return m_Type == Type::Number ? visitor(m_Number) : visitor(m_Text);
    }

private:
    // Not a std::variant, in which GCC 12 sees uninitialised strings.
    enum class Type { Whole, Number, Text };
    Type m_Type;
    std::int64_t m_Whole = 0;
    double m_Number = 0;
    std::string m_Text;
};

using Row = std::vector<Value>;

// Runs statements inside a transaction. There is one set of SQL for both stores, with parameters written
// $1, $2 and so on. Statements are prepared once and kept, so their text must never hold a value.
class Transaction {
public:
    virtual ~Transaction() = default;

    virtual std::vector<Row> Execute(std::string_view sql, std::span<const Value> parameters) = 0;

    template <typename... Parameters>
    std::vector<Row> Run(std::string_view sql, const Parameters&... parameters)
    {
        return Execute(sql, std::array<Value, sizeof...(Parameters)>{Value(parameters)...});
    }

    template <typename... Parameters>
    std::optional<Row> Find(std::string_view sql, const Parameters&... parameters)
    {
        std::vector<Row> rows = Run(sql, parameters...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    // For a row that must exist.
    template <typename... Parameters>
    Row Get(std::string_view sql, const Parameters&... parameters)
    {
        return std::move(Run(sql, parameters...).at(0));
    }
};

// The store could not take the work up in time: a row that it needs stayed held by another session, a statement
// ran out of time or no connection came free. Nothing of the work is kept, and a later try may well succeed.
struct Busy : std::runtime_error {
    using runtime_error::runtime_error;
};

// Where the accounts are kept. Safe to use from several threads.
class Database {
public:
    using Work = std::function<void(Transaction&)>;

    virtual ~Database() = default;

    // On return the work is on disk; if it throws, nothing of it is. Work that has lost a race against
    // another transaction is run again.
    virtual void Transact(const Work& work) = 0;
};

// How long a PostgreSQL store lets one request wait, and how many connections it opens. A row that another
// session holds, such as a paused server's, then holds up only the requests that need that row.
struct StoreLimits {
    std::chrono::milliseconds lockWait{2'000};        // for a row that another transaction holds
    std::chrono::milliseconds statementTime{10'000};  // for one statement to finish
    unsigned connections = 16;                        // open at once, which bounds the transactions at once
    std::chrono::milliseconds connectionWait{5'000};  // for a connection to come free when all are in use
};

// Opens a SQLite file or a postgresql:// URL and lays out the schema if the database is new.
// Throws std::runtime_error, whose message never repeats the location: it may hold a password.
std::unique_ptr<Database> OpenDatabase(const std::string& location, const StoreLimits& limits = {});

}  // namespace backend
