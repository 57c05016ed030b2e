#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A place in a content file. Line 0 means the file as a whole.
struct SourceLine {
    std::string file;
    int line = 0;
};

// A fault in a content file, worded for the person who must mend it: "file:line: reason".
class ContentError : public std::runtime_error {
public:
    ContentError(const SourceLine& where, std::string_view reason);
};

}  // namespace engine
