#include "backend/RefusalLog.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <vector>

namespace backend {
namespace {

using Seconds = std::chrono::duration<double>;

// Kinds counted by name until the next line of counts; a flood of faults that each read differently would
// otherwise take up memory without end.
constexpr std::size_t MostKindsLeftOut = 64;

// Where the time of day starts in a stamp.
constexpr std::size_t TimeOfDay = std::string_view("2027-01-27 ").size();

// Room kept at the end of the line of counts for the kinds that are not named.
constexpr std::size_t UnnamedRoom = 60;

std::int64_t SecondOf(RefusalLog::Clock::time_point time)
{
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

// In UTC, as every time of the server.
std::string Stamp(std::int64_t second)
{
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(second)));
}

// One line, of a bounded length, whatever a fault's text holds: a line break in it could pass for another line.
std::string OneLine(std::string_view text)
{
    std::string line(text.substr(0, RefusalLog::LongestKind));
    if (line.size() < text.size())
        while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
            line.pop_back();  // the rest of a character whose first byte was cut off
    if (line.size() < text.size() && !line.empty())
        line.pop_back();  // that first byte
    std::ranges::replace_if(
        line, [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }, ' ');
    return line;
}

std::string WithNotes(std::string_view line, std::string_view address, std::int64_t more)
{
    std::vector<std::string> notes;
    if (!address.empty())
        notes.push_back(fmt::format("from {}", address));
    if (more > 0)
        notes.push_back(fmt::format("{} more in the same second", more));
    std::string text(line);
    for (std::size_t note = 0; note < notes.size(); ++note)
        text += (note == 0 ? " (" : ", ") + notes[note];
    return notes.empty() ? text : text + ")";
}

}  // namespace

bool RefusalLog::Budget::Spend(std::size_t size, Clock::time_point now)
{
    if (now > filled && filled != Clock::time_point())
        bytes = std::min(MostBytes, bytes + BytesPerSecond * Seconds(now - filled).count());
    filled = now;  // also when the clock has been set back
    if (bytes < static_cast<double>(size))
        return false;
    bytes -= static_cast<double>(size);
    return true;
}

RefusalLog::~RefusalLog()
{
    const std::scoped_lock lock(m_Mutex);
    EndSeconds(Clock::now(), true);
    WriteCounts(Clock::now());
}

void RefusalLog::Refused(std::string_view kind, std::string_view address, Clock::time_point now)
{
    Note("refused " + OneLine(kind), OneLine(address), false, now);
}

void RefusalLog::Failed(std::string_view fault, Clock::time_point now)
{
    Note(OneLine(fault), "", true, now);
}

void RefusalLog::Tick(Clock::time_point now)
{
    const std::scoped_lock lock(m_Mutex);
    EndSeconds(InOrder(now), false);
}

// Callers on several threads read the clock before they wait for the lock, so their times come a little out of
// order; taken as they come, every step back and forth would fill the budget again. A clock set back is taken as
// it is.
RefusalLog::Clock::time_point RefusalLog::InOrder(Clock::time_point now)
{
    if (now < m_Latest && m_Latest - now < SetBackFrom)
        return m_Latest;
    m_Latest = now;
    return now;
}

void RefusalLog::Note(std::string line, std::string_view address, bool isFault, Clock::time_point now)
{
    const std::scoped_lock lock(m_Mutex);
    now = InOrder(now);
    EndSeconds(now, false);

    Key key(std::move(line), address);
    if (const auto written = m_Written.find(key); written != m_Written.end()) {
        ++written->second.more;
        return;
    }
    const std::int64_t second = SecondOf(now);
    const std::string text = fmt::format("{} {}", Stamp(second), WithNotes(key.first, address, 0));
    if (!(isFault ? m_Faults : m_Refusals).Spend(text.size() + 1, now)) {
        LeaveOut(key.first, 1);
        return;
    }
    m_Log(text);
    m_Written.emplace(std::move(key), Second{.second = second, .isFault = isFault});
}

// Every second but the present one is over: the clock may have been set back.
void RefusalLog::EndSeconds(Clock::time_point now, bool all)
{
    const std::int64_t present = SecondOf(now);
    std::erase_if(m_Written, [&](const auto& entry) {
        const auto& [key, second] = entry;
        if (!all && second.second == present)
            return false;
        if (second.more > 0) {
            const std::string text =
                fmt::format("{} {}", Stamp(second.second), WithNotes(key.first, key.second, second.more));
            if (all || (second.isFault ? m_Faults : m_Refusals).Spend(text.size() + 1, now))
                m_Log(text);
            else
                LeaveOut(key.first, second.more);
        }
        return true;
    });

    if (!all && (now >= m_CountsDue || m_CountsDue - now > CountsEvery))
        WriteCounts(now);
}

// The kinds that were left out most often come first, for as many as the line holds.
void RefusalLog::WriteCounts(Clock::time_point now)
{
    if (!m_LeftOut.empty() || m_LeftOutUnnamed > 0) {
        std::vector<std::pair<std::string_view, std::int64_t>> kinds(m_LeftOut.begin(), m_LeftOut.end());
        std::ranges::stable_sort(kinds, std::greater{}, &std::pair<std::string_view, std::int64_t>::second);

        std::string text = fmt::format("{} left out since {}:", Stamp(SecondOf(now)),
                                       Stamp(SecondOf(m_CountsSince)).substr(TimeOfDay));
        std::int64_t unnamed = m_LeftOutUnnamed;
        std::size_t named = 0;
        for (const auto& [line, count] : kinds) {
            const std::string entry = fmt::format("{} {} times {}", named == 0 ? "" : ";", count, line);
            if (text.size() + entry.size() + UnnamedRoom > LongestCounts) {
                unnamed += count;
                continue;
            }
            text += entry;
            ++named;
        }
        if (unnamed > 0)
            text += fmt::format("{} {} times one of {} kinds", named == 0 ? "" : ";", unnamed,
                                named == 0 ? "several" : "the other");
        m_Log(text);
    }
    m_LeftOut.clear();
    m_LeftOutUnnamed = 0;
    m_CountsSince = now;
    m_CountsDue = now + CountsEvery;
}

void RefusalLog::LeaveOut(const std::string& line, std::int64_t count)
{
    if (const auto known = m_LeftOut.find(line); known != m_LeftOut.end())
        known->second += count;
    else if (m_LeftOut.size() < MostKindsLeftOut)
        m_LeftOut.emplace(line, count);
    else
        m_LeftOutUnnamed += count;
}

}  // namespace backend
