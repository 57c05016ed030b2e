#pragma once

#include "engine/base/ContentError.h"

#include <string>
#include <string_view>
#include <vector>

namespace pack {

// A CSV file as a spreadsheet writes it: a header, then rows whose fields may be quoted.
// Blank lines and lines that start with '#' are skipped.
struct Csv {
    struct Row {
        engine::SourceLine where;
        std::vector<std::string> fields;  // as many as the header has
    };

    Row header;
    std::vector<Row> rows;

    // The position of a column that must exist.
    size_t Column(std::string_view name) const;
};

Csv ParseCsv(std::string_view text, const std::string& file);

}  // namespace pack
