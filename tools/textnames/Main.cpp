// Makes a header of each text file, so that code names a text by its key: content/text/common.csv gives
// text/common.h. It is a program apart from the packer, since the game cannot be compiled before it has run.

#include "engine/base/Files.h"
#include "pack/text/TextCatalog.h"

#include <fmt/core.h>

#include <map>

namespace {

// The headers' contents by their paths.
std::map<std::string, std::string> MakeHeaders(const pack::TextCatalog& catalog)
{
    std::map<std::string, std::string> headers;
    for (const auto& [key, entry] : catalog.Entries()) {
        const std::string& source = entry.where.file;
        const size_t start = pack::TextFolder.size();
        std::string& header = headers["text" + source.substr(start, source.rfind('.') - start) + ".h"];
        if (header.empty()) {
            header = fmt::format("// Generated from {}.\n#pragma once\n\n#include \"game/core/text/TextId.h\"\n\n"
                                 "namespace game::{} {{\n",
                                 source, entry.system ? "SystemText" : "Text");
        }
        header +=
            fmt::format("inline constexpr {} {}{{{}}};\n", entry.system ? "SystemTextId" : "TextId", key, entry.row);
    }
    for (auto& [path, header] : headers)
        header += "}\n";
    return headers;
}

// An unchanged header keeps its date, so rewording a text recompiles nothing.
void Update(const std::string& path, const std::string& header)
{
    if (engine::ReadFile(path) != header && !engine::WriteFileAtomically(path, header))
        throw engine::ContentError({path}, "cannot be written");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        const bool asked = argc == 2 && std::string_view(argv[1]) == "--help";
        fmt::print(asked ? stdout : stderr, "Usage: evermarch-textnames REPOSITORY OUTPUT_FOLDER\n");
        return asked ? 0 : 1;
    }
    try {
        for (const auto& [path, header] : MakeHeaders(pack::ReadTexts(argv[1])))
            Update(fmt::format("{}/{}", argv[2], path), header);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
