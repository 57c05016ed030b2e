#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// A reply that the game cannot use: it counts as a failed request.
class ReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON of a text, or a ReplyError.
nlohmann::json ParseReply(const std::string& text);

// One value of a server's reply, read strictly: whatever is missing, of the wrong kind or outside
// its table throws a ReplyError that names the key. A number may also come as its text. This is a
// view; the JSON must outlive it.
class ReplyData {
public:
    explicit ReplyData(const nlohmann::json& value, std::string key = "reply");

    [[nodiscard]] bool Has(const std::string& key) const;
    // True for the JSON null, for the text "null" and for a key that is absent.
    [[nodiscard]] bool IsNull() const;
    // A member, which may be absent until it is read.
    ReplyData operator[](const std::string& key) const;

    [[nodiscard]] int Int() const;
    [[nodiscard]] double Number() const;
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] int IntOrZero() const;
    [[nodiscard]] double NumberOrZero() const;
    [[nodiscard]] std::string TextOrEmpty() const;

    // A level or counter, which must leave room to grow.
    [[nodiscard]] int Count(int lowest = 0) const;
    // A grade or an awakening: one digit, or -1 for none.
    [[nodiscard]] int Step() const;
    // A row of a table with that many rows.
    [[nodiscard]] int Row(int rows) const;
    // The same, or -1 for any negative value.
    [[nodiscard]] int RowOrNone(int rows) const;
    // The same, where an absent value stands for the first row.
    [[nodiscard]] int RowOrFirst(int rows) const;

    // The elements of an array; an absent one is empty.
    [[nodiscard]] std::vector<ReplyData> List() const;
    // The first elements of an array that must have at least that many.
    [[nodiscard]] std::vector<ReplyData> First(size_t count) const;

private:
    [[noreturn]] void Refuse(const std::string& reason) const;
    [[nodiscard]] int Inside(int row, int rows) const;

    const nlohmann::json* m_Value;
    std::string m_Key;
};

}  // namespace game
