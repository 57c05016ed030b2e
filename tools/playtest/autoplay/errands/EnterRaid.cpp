#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

// Spends the tickets on the first raid, on the hardest level that promises a win.
class Raid final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().CheckTuto("Raid") && Player().GetChargedItem(TicketId::Raid) > 0; }

    void Run() override
    {
        const int level = m_Diary.ChooseLevel(SceneName::Raid, Tables().GetRaidDifficultyCnt(0));
        if (m_Hands.Tap({"Menu/Challenge", "Raid"}) && m_Hands.TapRow(0, "Enter") && m_Hands.TapRow(level, "Enter"))
            m_Hands.WaitForScene(SceneName::Raid);
    }
};

}  // namespace

std::unique_ptr<Errand> EnterRaid(Hands& hands, const Diary& diary)
{
    return std::make_unique<Raid>(hands, diary);
}

}  // namespace playtest
