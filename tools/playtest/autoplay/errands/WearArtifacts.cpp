#include "game/heroes/artifacts/EquipMgr.h"
#include "game/heroes/inventory/InventoryMgr.h"
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

// Grades count first. Of one grade, what serves the whole party is better than what serves some.
int Worth(int id)
{
    return 2 * Player().GetArtifactGrade(id) + (Player().GetArtifactTargetType(id) == ArtifactTarget::Player ? 1 : 0);
}

// The best of those in the bag, or the worst of those that are worn; -1 if there is none.
int Pick(bool worn)
{
    int picked = -1;
    for (const OwnedArtifact& artifact : Player().GetArtifacts()) {
        if ((artifact.equip > 0) == worn && (picked < 0 || (Worth(artifact.id) > Worth(picked)) != worn))
            picked = artifact.id;
    }
    return picked;
}

bool HasRoom()
{
    return Player().GetArtifactEquipCnt() < EquipMgr::GetUsableRows();
}

// Wears the best artifacts: it fills a free place, or takes off the worst to make one.
class Wearing final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override
    {
        const int best = Pick(false);
        return Player().CheckTuto("GachaC") && best >= 0 && (HasRoom() || Worth(best) > Worth(Pick(true)));
    }

    void Run() override
    {
        if (m_Hands.Tap({"StageUI/Contents", "Inventory", "Tab1"}) && (HasRoom() || Toggle(Pick(true))))
            Toggle(Pick(false));
    }

private:
    // Takes it off, or puts it on once asked whether to.
    bool Toggle(int id)
    {
        const bool worn = Player().GetArtifactEquip(id) > 0;
        for (int row = 0; row < Player().GetArtifactCnt(); ++row) {
            if (InventoryMgr::Instance()->GetEntry(row).id == id)
                return m_Hands.TapRow(row) && m_Hands.Tap("Use") && (worn || m_Hands.Confirm());
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<Errand> WearArtifacts(Hands& hands, const Diary& diary)
{
    return std::make_unique<Wearing>(hands, diary);
}

}  // namespace playtest
