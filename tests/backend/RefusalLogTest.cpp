#include "backend/RefusalLog.h"

#include <gtest/gtest.h>

namespace backend::test {
namespace {

RefusalLog::Clock::time_point At(double seconds)
{
    return RefusalLog::Clock::time_point() +
           std::chrono::duration_cast<RefusalLog::Clock::duration>(std::chrono::duration<double>(seconds));
}

TEST(RefusalLog, WritesEachKindFromEachAddressOnceASecondAndThenHowManyMore)
{
    constexpr const char* Login = "/Login.php: Type is no kind of login";
    std::vector<std::string> lines;
    {
        RefusalLog log([&lines](std::string_view line) { lines.emplace_back(line); });
        for (int refusal = 0; refusal < 50; ++refusal)
            log.Refused(Login, "192.0.2.1", At(100 + refusal * 0.01));
        log.Refused(Login, "192.0.2.2", At(100.2));
        log.Refused("/Out.php: Really is not one of this endpoint's", "192.0.2.1", At(100.3));
        log.Refused(Login, "192.0.2.1", At(101.5));
        log.Refused(Login, "192.0.2.1", At(101.6));
        log.Refused(Login, "", At(101.7));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "refused /Login.php: Type is no kind of login (from 192.0.2.1)",
                         "refused /Login.php: Type is no kind of login (from 192.0.2.2)",
                         "refused /Out.php: Really is not one of this endpoint's (from 192.0.2.1)",
                         "refused /Login.php: Type is no kind of login (from 192.0.2.1, 49 more in the same second)",
                         "refused /Login.php: Type is no kind of login (from 192.0.2.1)",
                         "refused /Login.php: Type is no kind of login",
                         "refused /Login.php: Type is no kind of login (from 192.0.2.1, 1 more in the same second)",
                     }));
}

}  // namespace
}  // namespace backend::test
