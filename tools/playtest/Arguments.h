#pragma once

#include <string>
#include <string_view>

namespace playtest {

// The words of one command, taken from left to right. What is missing, left over or not a number is a Failure.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool HasMore() const { return !m_Rest.empty(); }
    std::string Word();
    double Number();
    int Integer();
    // A number of seconds, minutes or times: not negative.
    double Amount();
    double AmountOr(double fallback) { return HasMore() ? Amount() : fallback; }
    // All that is left, spaces and all.
    std::string Rest();

    void ExpectEnd() const;

private:
    std::string_view m_Rest;
};

}  // namespace playtest
