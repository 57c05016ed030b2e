#include "backend/RefusalLog.h"

#include <fmt/ranges.h>

#include <vector>

namespace backend {
namespace {

constexpr RefusalLog::Clock::duration Window = std::chrono::seconds(1);

}  // namespace

RefusalLog::~RefusalLog()
{
    for (const auto& [key, second] : m_Recent)
        if (second.more > 0)
            Write(key, second.more);
}

void RefusalLog::Refused(std::string_view kind, std::string_view address, Clock::time_point now)
{
    const std::scoped_lock lock(m_Mutex);

    // Each kind and address whose second is over says how many more there were, and is forgotten.
    if (now - m_LastSweep >= Window) {
        m_LastSweep = now;
        std::erase_if(m_Recent, [this, now](const auto& recent) {
            const auto& [key, second] = recent;
            if (now - second.start < Window)
                return false;
            if (second.more > 0)
                Write(key, second.more);
            return true;
        });
    }

    Key key(kind, address);
    if (const auto recent = m_Recent.find(key); recent != m_Recent.end()) {
        if (now - recent->second.start < Window) {
            ++recent->second.more;
            return;
        }
        if (recent->second.more > 0)
            Write(key, recent->second.more);
        m_Recent.erase(recent);
    }
    Write(key, 0);
    m_Recent.emplace(std::move(key), Second{now});
}

void RefusalLog::Write(const Key& key, int more) const
{
    const auto& [kind, address] = key;
    std::vector<std::string> notes;
    if (!address.empty())
        notes.push_back("from " + address);
    if (more > 0)
        notes.push_back(fmt::format("{} more in the same second", more));
    m_Log(notes.empty() ? "refused " + kind : fmt::format("refused {} ({})", kind, fmt::join(notes, ", ")));
}

}  // namespace backend
