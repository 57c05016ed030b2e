#include "wire/StandIns.h"

namespace wire {

namespace {

constexpr std::string_view CommaStandIn = "\xEE\x80\x80";
constexpr std::string_view LineBreakStandIn = "\\n";

std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement is not itself searched. The
    // text to find must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string WithStandIns(std::string_view text)
{
    return Replace(Replace(std::string(text), ",", CommaStandIn), "\n", LineBreakStandIn);
}

std::string WithoutStandIns(std::string_view field)
{
    return Replace(Replace(std::string(field), CommaStandIn, ","), LineBreakStandIn, "\n");
}

}  // namespace wire
