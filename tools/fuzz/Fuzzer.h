#pragma once

#include "fuzz/Mutator.h"
#include "playtest/Driver.h"

namespace fuzz {

// Feeds the parsers with damaged copies of what a real play sent, received and downloaded. A parser may
// refuse, in its own way; any other exception, and under the sanitizers any misuse of memory or undefined
// arithmetic, is a find.
class Fuzzer {
public:
    explicit Fuzzer(std::uint64_t seed);

    void TryTable();
    void TryReply();
    void TryRequest();

    // What was fed last, for the report of a find.
    const std::string& GetInput() const { return m_Input; }
    long GetAccepted() const { return m_Accepted; }

private:
    // Plain texts by endpoint or table, so that a rare kind is tried as often as a common one.
    using Samples = std::map<std::string, std::vector<std::string>>;

    void Record(const std::string& url, const engine::HttpForm* form, const engine::HttpTransfer& answer);
    const Samples::value_type& AnyKind(const Samples& samples);

    playtest::Driver m_Driver;
    Mutator m_Mutator;
    Samples m_Tables;
    Samples m_Requests;
    Samples m_Replies;
    std::string m_Input;
    long m_Accepted = 0;
};

}  // namespace fuzz
