/*
 * Cuts a command line into typed arguments, each call taking its text off the front of m_Rest.
 * That is a view, so the line must outlive the object.
 */
#include "playtest/Arguments.h"

#include "engine/base/Strings.h"
#include "playtest/Rig.h"

#include <cmath>
#include <utility>

namespace playtest {

namespace {

// Small enough that callers can cast an amount to a 32-bit int without overflow.
constexpr double LargestAmount = 1e9;

}  // namespace

Arguments::Arguments(std::string_view line) : m_Rest(engine::Trim(line)) {}

std::string Arguments::Word()
{
    if (!HasMore())
        throw Failure("an argument is missing");
    // m_Rest is kept trimmed, so the word starts at once. From "hold  Shop 2" this takes "hold"
    // and leaves "Shop 2"; without a separator it takes everything.
    const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(" \t"));
    m_Rest = engine::Trim(m_Rest.substr(word.size()));
    return std::string(word);
}

double Arguments::Number()
{
    const std::string word = Word();
    const auto number = engine::ParseDouble(word);
    if (!number || !std::isfinite(*number))
        throw Failure(word + " is not a number");
    return *number;
}

int Arguments::Integer()
{
    const std::string word = Word();
    const auto number = engine::ParseInt(word);
    if (!number)
        throw Failure(word + " is not a whole number");
    return *number;
}

double Arguments::Amount()
{
    const double amount = Number();
    if (amount < 0 || amount > LargestAmount)
        throw Failure("the amount is negative or too large");
    return amount;
}

std::string Arguments::Rest()
{
    if (!HasMore())
        throw Failure("an argument is missing");
    // Emptying m_Rest here lets a later ExpectEnd pass.
    return std::string(std::exchange(m_Rest, {}));
}

void Arguments::ExpectEnd() const
{
    if (HasMore())
        throw Failure("too many arguments: " + std::string(m_Rest));
}

}  // namespace playtest
