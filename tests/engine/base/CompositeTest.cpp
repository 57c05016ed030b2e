#include "engine/base/Composite.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Composite, WritesNumbersAndTexts)
{
    const struct {
        std::string_view pattern;
        FormatArg value;
        std::string_view expected;
    } cases[] = {
        {"{0}", 150.0, "150"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", -0.0, "0"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 100.0f / 3, "33.33333"},
        {"{0:n0}", 1234567, "1,234,567"},
        {"{0:n0}", -999.5, "-1,000"},
        {"{0:n0}", 2.5, "3"},
        {"{0:n0}", -0.4, "0"},
        {"{0:n0}", 1.5e18, "1,500,000,000,000,000,000"},
        {"{0:n0}", std::numeric_limits<double>::infinity(), "Infinity"},
        {"{0:N}", 2.675, "2.68"},
        {"{0:00}", 7, "07"},
        {"{0:00}", 123, "123"},
        {"{0:D2}", -3, "-03"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:0.##}", 0.996, "1"},
        {"{0:0.##}", 0.05, "0.05"},
        {"{0:0.##}", 1e-9, "0"},
        {"[{0,5:0.0}]", 2, "[  2.0]"},
        {"[{0,-4}]", {"英雄"}, "[英雄  ]"},
        {"{0:n0}", {"1234"}, "1234"},
        {"{{{0}}} {0}", 1, "{1} 1"},
    };
    for (const auto& [pattern, value, expected] : cases)
        EXPECT_EQ(FormatComposite(pattern, {&value, 1}), expected) << pattern << " of " << value.text;
}

TEST(Composite, RefusesWhatItCannotFormat)
{
    const FormatArg one[] = {1};
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{a}", "{-1}", "{0,x}", "{0:q}", "{0:n-1}", "{0,99999999}"})
        EXPECT_EQ(FormatComposite(pattern, one), std::nullopt) << pattern;
}

}  // namespace
}  // namespace engine
