/*
 * Writes amounts and durations as short texts for the player. GetDoubleString remembers its last
 * answer in each thread and otherwise works on the decimal digits, taking the letters from
 * GetCode. GetDateTime splits a duration into units from days down to seconds.
 */
#include "game/core/text/Numbers.h"

#include "game/core/text/Texts.h"
#include "text/common.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr int GroupDigits = 3;
constexpr int ShownDecimals = 2;
constexpr int Letters = 26;

// Far beyond any timer, and small enough to count in milliseconds.
constexpr double LongestDuration = 1e15;

// Works on the decimal digits. Scaling the binary value instead would cut 115 to 114.99.
std::string WriteBigNumber(double input, bool round)
{
    // Gives 15 significant digits: 123456 is written 1.23456000000000e+05, so the exponent is 5.
    std::string digits = fmt::format("{:.14e}", std::abs(input));
    const int exponent = std::stoi(digits.substr(digits.find('e') + 1));
    std::erase(digits, '.');

    const int groups = std::max(exponent, 0) / GroupDigits;
    // For 123456, groups is 1 and kept is 5 - 3 + 1 + 2 = 5. The digits 12345 then make 123.45A.
    const int kept = exponent - groups * GroupDigits + 1 + ShownDecimals;
    // An amount below 0.01 has no digit left to show, so it counts as 0.
    const int hundredths = kept > 0 ? std::stoi(digits.substr(0, kept)) : 0;
    const double mantissa = std::copysign(hundredths / 100.0, input);
    return Format("{0}{1}", round && groups == 0 ? std::round(mantissa) : mantissa, GetCode(groups));
}

}  // namespace

std::string GetDoubleString(double input, bool round)
{
    // Counters and floating numbers ask for the same amount again and again.
    thread_local struct {
        double input = 0;
        bool round = false;
        std::string text = "0";
    } last;

    // NaN never equals the stored input, so it is written afresh each time. NaN and the infinities
    // bypass WriteBigNumber, which needs digits and an exponent.
    if (input != last.input || round != last.round)
        last = {input, round, std::isfinite(input) ? WriteBigNumber(input, round) : Format("{0}", input)};
    return last.text;
}

std::string GetCode(int groups)
{
    std::string code;
    // The letters have no zero, hence the minus one. For 28 the last letter is B and (28 - 1) / 26
    // leaves 1, which puts A in front: AB. For 0 the code is empty.
    for (; groups > 0; groups = (groups - 1) / Letters)
        code.insert(code.begin(), static_cast<char>('A' + (groups - 1) % Letters));
    return code;
}

std::string GetDateTime(double seconds, int units)
{
    constexpr struct {
        long long seconds;
        TextId word;
        std::string_view gap;
    } allUnits[] = {{24 * 60 * 60, Text::UnitDays, " "},
                    {60 * 60, Text::UnitHours, " "},
                    {60, Text::UnitMinutes, " "},
                    {1, Text::UnitSeconds, ""}};

    // Rounding to milliseconds before cutting to seconds makes 59.9999 count as 60, while 59.9
    // stays 59. Zero, negative and NaN durations leave the text empty.
    long long left = seconds > 0 ? std::llround(std::min(seconds, LongestDuration) * 1000) / 1000 : 0;
    std::string text;
    for (const auto& unit : allUnits) {
        const long long count = left / unit.seconds;
        left %= unit.seconds;
        // A unit that is 0 uses up no place: 3605 seconds in two units shows one hour and five
        // seconds.
        if (count > 0 && (units > 0 || unit.word == Text::UnitDays)) {
            text += Format("{0}{1}{2}", count, unit.word, unit.gap);
            --units;
        }
    }
    return text;
}

}  // namespace game
