#include "backend/RefusalLog.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <numeric>

#include <functional>
#include <regex>

namespace backend::test {
namespace {

constexpr double Noon = 1'801'051'200;  // 2027-01-27 12:00:00 UTC

RefusalLog::Clock::time_point At(double seconds)
{
    return RefusalLog::Clock::time_point(
        std::chrono::duration_cast<RefusalLog::Clock::duration>(std::chrono::duration<double>(Noon + seconds)));
}

struct Lines {
    std::vector<std::string> lines;
    std::function<void(std::string_view)> Sink()
    {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
};

TEST(RefusalLog, WritesEachKindFromEachAddressOnceASecondAndHowManyMoreAsThatSecondEnds)
{
    constexpr const char* Login = "/Login.php: Type is no kind of login";
    Lines log;
    RefusalLog refusals(log.Sink());
    for (int refusal = 0; refusal < 50; ++refusal)
        refusals.Refused(Login, "192.0.2.1", At(0.01 * refusal));
    refusals.Refused(Login, "192.0.2.2", At(0.6));
    refusals.Refused("/Out.php: Really is missing", "192.0.2.1", At(0.7));
    refusals.Failed("a request failed: disk full", At(0.8));
    refusals.Failed("a request failed: disk full", At(0.9));
    refusals.Tick(At(0.99));
    EXPECT_EQ(log.lines.size(), 4);

    // The second's counts come when it is over, although nothing else is refused.
    refusals.Tick(At(1.01));
    refusals.Refused(Login, "192.0.2.1", At(5.5));
    refusals.Refused(Login, "192.0.2.1", At(5.6));
    refusals.Refused(Login, "", At(5.7));
    refusals.Tick(At(6.2));
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "2027-01-27 12:00:00 refused /Login.php: Type is no kind of login (from 192.0.2.1)",
                             "2027-01-27 12:00:00 refused /Login.php: Type is no kind of login (from 192.0.2.2)",
                             "2027-01-27 12:00:00 refused /Out.php: Really is missing (from 192.0.2.1)",
                             "2027-01-27 12:00:00 a request failed: disk full",
                             "2027-01-27 12:00:00 a request failed: disk full (1 more in the same second)",
                             "2027-01-27 12:00:00 refused /Login.php: Type is no kind of login (from 192.0.2.1, 49 "
                             "more in the same second)",
                             "2027-01-27 12:00:05 refused /Login.php: Type is no kind of login (from 192.0.2.1)",
                             "2027-01-27 12:00:05 refused /Login.php: Type is no kind of login",
                             "2027-01-27 12:00:05 refused /Login.php: Type is no kind of login (from 192.0.2.1, 1 "
                             "more in the same second)",
                         }));
}

// How many refusals and faults the lines account for: one for a line of its own, and the counts that lines give.
std::int64_t Told(const std::vector<std::string>& lines)
{
    const std::regex more(R"(, (\d+) more in the same second\)$|\((\d+) more in the same second\)$)");
    const std::regex times(R"([:;] (\d+) times )");
    std::int64_t told = 0;
    for (const std::string& line : lines) {
        std::smatch match;
        if (line.find(" left out since ") != std::string::npos) {
            for (auto count = std::sregex_iterator(line.begin(), line.end(), times); count != std::sregex_iterator();
                 ++count)
                told += std::stoll((*count)[1]);
        } else if (std::regex_search(line, match, more)) {
            told += std::stoll(match[1].matched ? match[1].str() : match[2].str());
        } else {
            ++told;
        }
    }
    return told;
}

TEST(RefusalLog, NoFloodWritesMoreThanAKilobyteASecondAndEveryRefusalIsCounted)
{
    constexpr int Seconds = 60;
    constexpr int PerSecond = 2000;
    const struct {
        const char* flood;
        std::function<void(RefusalLog&, int, RefusalLog::Clock::time_point)> send;
    } floods[] = {
        {"one address cycling 160 kinds",
         [](RefusalLog& log, int n, auto at) {
             log.Refused(fmt::format("/UpdateTable.php: Column{} is not a number", n % 160), "192.0.2.1", at);
         }},
        {"one kind from 1,000 addresses",
         [](RefusalLog& log, int n, auto at) {
             log.Refused("/Login.php: Type is no kind of login", fmt::format("10.0.{}.{}", n % 1000 / 250, n % 250),
                         at);
         }},
        {"faults that each read differently",
         [](RefusalLog& log, int n, auto at) {
             log.Failed(fmt::format("a request failed: connection {} to the database was lost", n), at);
         }},
        {"faults and refusals at once, as when the database goes away under hostile traffic",
         [](RefusalLog& log, int n, auto at) {
             if (n % 2 == 0)
                 log.Failed(fmt::format("a request failed: connection {} to the database was lost", n), at);
             else
                 log.Refused(fmt::format("/UpdateTable.php: Column{} is not a number", n % 160), "192.0.2.1", at);
         }},
        {"threads whose times reach the log a little out of order",
         [](RefusalLog& log, int n, auto at) {
             log.Refused(fmt::format("/UpdateTable.php: Column{} is not a number", n % 160), "192.0.2.1",
                         n % 2 == 0 ? at : at + std::chrono::milliseconds(5));
         }},
        {"a fault amid refusals",
         [](RefusalLog& log, int n, auto at) {
             if (n % PerSecond == PerSecond - 1)
                 log.Failed("a request failed: the database is shutting down", at);
             else
                 log.Refused(fmt::format("/Out.php: Really{} is missing", n % 100), fmt::format("10.1.0.{}", n % 200),
                             at);
         }},
    };
    for (const auto& [flood, send] : floods) {
        Lines log;
        {
            RefusalLog refusals(log.Sink());
            for (int n = 0; n < Seconds * PerSecond; ++n) {
                const auto at = At(static_cast<double>(n) / PerSecond);
                send(refusals, n, at);
                refusals.Tick(at);
            }
            refusals.Tick(At(Seconds + 11));
        }
        // Bytes by the second that each line is stamped with, so that no ten seconds, the first of the flood
        // among them, take more than a kilobyte a second.
        constexpr int Window = 10;
        std::vector<std::size_t> bytes(Seconds + 2 * Window);
        for (const std::string& line : log.lines) {
            ASSERT_THAT(line, testing::MatchesRegex(R"(2027-01-27 12:0[0-9]:[0-9][0-9] .*)")) << flood;
            const int second = std::stoi(line.substr(14, 2)) * 60 + std::stoi(line.substr(17, 2));
            bytes.at(second) += line.size() + 1;
        }
        for (std::size_t start = 0; start + Window <= bytes.size(); ++start) {
            const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(start);
            EXPECT_LT(std::accumulate(from, from + Window, std::size_t{0}), std::size_t{1024} * Window)
                << flood << ", from second " << start;
        }
        EXPECT_EQ(Told(log.lines), Seconds * PerSecond) << flood;
        if (std::string_view(flood) == "a fault amid refusals") {
            EXPECT_THAT(log.lines, testing::Contains(testing::MatchesRegex(
                                       R"(2027-01-27 12:00:00 a request failed: the database is shutting down)")));
        }
    }
}

TEST(RefusalLog, AFaultIsOneLineOfBoundedLength)
{
    Lines log;
    {
        RefusalLog refusals(log.Sink());
        refusals.Failed("a request failed: ERROR: no\nDETAIL: " + std::string(1000, 'x'), At(0));
    }
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_THAT(log.lines[0], testing::StartsWith("2027-01-27 12:00:00 a request failed: ERROR: no DETAIL: xxx"));
    EXPECT_LE(log.lines[0].size(), RefusalLog::LongestKind + 20);
}

}  // namespace
}  // namespace backend::test
