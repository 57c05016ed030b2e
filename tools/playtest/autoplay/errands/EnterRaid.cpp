#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/autoplay/errands/Errands.h"

#include <numeric>

namespace playtest {

using namespace game;

namespace {

// Spends the tickets on the raid that has been won least, on the hardest level that promises a win.
class Raid final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().CheckTuto("Raid") && Player().GetChargedItem(TicketId::Raid) > 0; }

    void Run() override
    {
        std::vector<int> raids(Tables().GetRaidTypeCnt());
        std::iota(raids.begin(), raids.end(), 0);
        const int raid = m_Diary.ChoosePlace(SceneName::Raid, raids);
        const int level = m_Diary.ChooseLevel(SceneName::Raid, Tables().GetRaidDifficultyCnt(raid), raid);
        if (m_Hands.Tap({"Menu/Challenge", "Raid"}) && m_Hands.TapRow(raid, "Enter") && m_Hands.TapRow(level, "Enter"))
            m_Hands.WaitForScene(SceneName::Raid);
    }
};

}  // namespace

std::unique_ptr<Errand> EnterRaid(Hands& hands, const Diary& diary)
{
    return std::make_unique<Raid>(hands, diary);
}

}  // namespace playtest
