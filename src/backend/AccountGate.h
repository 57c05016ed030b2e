#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace backend {

// Bounds how many requests of one account a server takes up at once. The rest are refused at once, so that an
// account whose row another session holds, or one that floods the server, ties up no more than its share of the
// threads and the database's connections, and every other account goes on at its usual pace.
class AccountGate {
public:
    // Leaves the gate when it ends.
    class Pass {
    public:
        Pass(AccountGate& gate, std::string key) : m_Gate(&gate), m_Key(std::move(key)) {}
        ~Pass();
        Pass(Pass&& other) noexcept : m_Gate(std::exchange(other.m_Gate, nullptr)), m_Key(std::move(other.m_Key)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        Pass& operator=(Pass&&) = delete;

    private:
        AccountGate* m_Gate;
        std::string m_Key;
    };

    // At most this many of one account at once; 0 for no bound.
    explicit AccountGate(unsigned most) : m_Most(most) {}

    // False when the account has its share under way already.
    bool Enter(const std::string& key);
    void Leave(const std::string& key);

private:
    const unsigned m_Most;
    std::mutex m_Mutex;
    std::map<std::string, unsigned, std::less<>> m_UnderWay;  // only accounts with a request under way
};

}  // namespace backend
