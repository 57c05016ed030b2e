/*
 * Counts the requests under way per account in a map, where refusals add nothing.
 */
#include "backend/AccountGate.h"

namespace backend {

AccountGate::Pass::~Pass()
{
    if (m_Gate)
        m_Gate->Leave(m_Key);
}

bool AccountGate::Enter(const std::string& key)
{
    const std::scoped_lock lock(m_Mutex);
    unsigned& underWay = m_UnderWay[key];
    // Reaching the bound takes a count of 1 or more, so a refusal leaves no zero entry behind.
    if (m_Most != 0 && underWay >= m_Most)
        return false;
    ++underWay;
    return true;
}

void AccountGate::Leave(const std::string& key)
{
    const std::scoped_lock lock(m_Mutex);
    if (const auto found = m_UnderWay.find(key); found != m_UnderWay.end() && --found->second == 0)
        m_UnderWay.erase(found);
}

}  // namespace backend
