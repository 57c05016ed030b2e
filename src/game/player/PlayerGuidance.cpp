#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"

namespace game {

void PlayerMgr::SetTuto(std::string_view name)
{
    if (const auto found = m_Progress.tutorials.find(name); found != m_Progress.tutorials.end())
        ++found->second;
}

int PlayerMgr::GetTuto(std::string_view name) const
{
    const auto found = m_Progress.tutorials.find(name);
    return found == m_Progress.tutorials.end() ? -1 : found->second;
}

void PlayerMgr::SetQuest(int steps, Post post)
{
    m_Progress.quest += steps;
    if (post == Post::Yes)
        Sync().UpdatePlayerQuest();
}

}  // namespace game
