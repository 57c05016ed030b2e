#pragma once

#include "pack/Csv.h"

#include <memory>
#include <span>

namespace pack {

// One row of a sheet, read by the names of its columns. Whatever it cannot read it refuses, with file and line.
class Record {
public:
    using Choices = std::span<const std::string_view>;

    Record(std::shared_ptr<const Csv> csv, int position) : m_Csv(std::move(csv)), m_Position(position) {}

    int Position() const { return m_Position; }
    const engine::SourceLine& Where() const { return m_Csv->rows[m_Position].where; }
    const std::string& Key() const { return Text("key"); }

    const std::string& Text(std::string_view column) const;
    bool Has(std::string_view column) const { return !Text(column).empty(); }
    bool Flag(std::string_view column) const;
    double Number(std::string_view column) const;
    int Count(std::string_view column, int least = 0) const { return ToCount(Text(column), least); }
    int Rate(std::string_view column) const { return ToRate(Text(column)); }
    int Choice(std::string_view column, Choices choices) const { return ToChoice(Text(column), choices); }

    std::vector<std::string_view> Words(std::string_view column) const;

    // The entries between semicolons.
    std::vector<std::string_view> List(std::string_view column) const;

    // Whole numbers and ranges: "0-2 7" is 0, 1, 2 and 7.
    std::vector<int> Counts(std::string_view column) const;

    // For the parts of a field. A rate is written in percent and returned per mille.
    int ToCount(std::string_view word, int least = 0) const;
    int ToRate(std::string_view word) const;
    int ToChoice(std::string_view word, Choices choices) const;

    [[noreturn]] void Refuse(std::string_view reason) const;
    void Require(bool holds, std::string_view reason) const;

private:
    std::shared_ptr<const Csv> m_Csv;
    int m_Position;
};

// A CSV file whose rows other files name by their column "key", which must then be unique.
class Sheet {
public:
    Sheet(std::string_view text, const std::string& path);

    int Size() const { return static_cast<int>(m_Records.size()); }
    auto begin() const { return m_Records.begin(); }
    auto end() const { return m_Records.end(); }

    // Refuses a sheet that is too short.
    const Record& operator[](int position) const;

    const Record* Find(std::string_view key) const;

    // `where` is the place that names the key.
    const Record& Named(std::string_view key, const engine::SourceLine& where) const;
    int RowOf(std::string_view key, const engine::SourceLine& where) const { return Named(key, where).Position(); }

    // The different values of a column, in the order in which they first appear.
    std::vector<std::string_view> Values(std::string_view column) const;

    // For faults of the file as a whole.
    void Require(bool holds, std::string_view reason) const;

private:
    std::string m_Path;
    std::vector<Record> m_Records;
};

}  // namespace pack
