#include "game/core/OneButtonMgr.h"
#include "game/core/PopupMgr.h"
#include "game/core/SceneName.h"
#include "game/core/SystemMgr.h"
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/player.h"

#include <algorithm>

namespace game {

void PlayerMgr::UseChargedItem(int row)
{
    // A full row's clock has stood still: recharging starts with the first ticket taken.
    const bool full = GetChargedItem(row) == Tables().GetChargedItemMax(row);
    AddChargedItem(row, -1, full ? SystemMgr::GetTimestamp() : GetChargedTime(row));
}

void PlayerMgr::AddChargedItem(int row, int count, double since)
{
    SetChargedItem(row, GetChargedItem(row) + count, since);
    Sync().UpdateChargedItem(row);
}

void PlayerMgr::AddResetItem(int row, int change)
{
    m_Limits.resetItems.at(row) += change;
    Sync().UpdateResetItem(row);
}

bool PlayerMgr::GetDungeonEnableEntrance(int dungeon)
{
    return Tables().GetDungeonEnableEntrance(dungeon, System().GetServerWeek());
}

bool PlayerMgr::UserDungeon(int dungeon)
{
    if (GetDungeonEnableEntrance(dungeon) && m_Limits.dungeon > 0) {
        --m_Limits.dungeon;
        Sync().UpdatePlayerDungeon();
        return true;
    }
    const int content = Tables().GetDungeonContentType(dungeon);
    if (GetDungeonEEntranceCount(content) <= 0)
        return false;
    --m_Limits.dungeonE[content].entranceCount;
    Sync().UpdatePlayerDungeonE(content);
    return true;
}

void PlayerMgr::AddDungeonE(int content)
{
    DungeonE& entries = m_Limits.dungeonE.at(content);
    ++entries.entranceCount;
    ++entries.buyCount;
    Sync().UpdatePlayerDungeonE(content);
}

void PlayerMgr::ShowDungeonResult(DungeonOutcome outcome)
{
    StartRoutine("DelayShowDungeonResult", DelayShowDungeonResult(outcome));
}

Routine PlayerMgr::DelayShowDungeonResult(DungeonOutcome outcome)
{
    while (SystemMgr::GetActiveScene() != SceneName::Stage || PopupMgr::Instance()->PopupCnt() > 0)
        co_await NextFrame();

    const int dungeon = std::exchange(m_PlayDungeon, -1);
    switch (outcome) {
    case DungeonOutcome::Won:
        ShowReward(Text::DungeonCleared, {RewardType::Item, Tables().GetDungeonRewardIDX(dungeon),
                                          static_cast<double>(Tables().GetDungeonRewardCount(dungeon))});
        break;
    case DungeonOutcome::WonUnpaid: ShowMessage(Text::DungeonCleared); break;
    case DungeonOutcome::Lost:
        OneButtonMgr::Instance()->Show({}, Text::Ok, Text::DefeatTitle, Text::DungeonFailed);
        break;
    }
}

void PlayerMgr::UseTower()
{
    --m_Limits.tower;
    Sync().UpdatePlayerTower();
}

void PlayerMgr::SetStoreDaily(int package, int count, Post post)
{
    m_Limits.dailyPackages.push_back({package, count});
    if (post == Post::Yes)
        Sync().UpdateStoreDaily(package, count);
}

bool PlayerMgr::CheckStoreDaily(int package) const
{
    return std::ranges::count(m_Limits.dailyPackages, package, &DailyPackage::package) == 0;
}

int PlayerMgr::GetStoreDailyCnt(int package) const
{
    const auto found = std::ranges::find(m_Limits.dailyPackages, package, &DailyPackage::package);
    return found == m_Limits.dailyPackages.end() ? 0 : found->count;
}

void PlayerMgr::GetStoreDaily()
{
    const CSVMgr& tables = Tables();
    for (const DailyPackage& owned : m_Limits.dailyPackages) {
        for (int slot = 0; slot < PackageDailySlots; ++slot) {
            const RewardType type = tables.GetStoreDailyType(owned.package, slot);
            if (type == RewardType::None)
                continue;
            Sync().InsertMail(Text::DailyPackageMailTitle, Text::DailyPackageMailBody, type,
                              tables.GetStoreDailyID(owned.package, slot),
                              tables.GetStoreDailyValue(owned.package, slot));
        }
    }
}

void PlayerMgr::ResetSecret_Store(int tab)
{
    const int fixed = Tables().GetSecret_StoreCnt(tab);
    for (int slot = 0; slot < SecretStoreSlots; ++slot) {
        if (slot < fixed) {
            SetSecret_Store(tab, slot, {.num = slot, .limit = SecretStoreList::Fixed, .count = -1});
        } else {
            const int drawn = Tables().GetSecret_StoreNum(tab);
            SetSecret_Store(
                tab, slot,
                {.num = drawn, .limit = SecretStoreList::Limited, .count = Tables().GetSecret_StoreCount(tab, drawn)});
        }
        Sync().UpdateSecret_Store(tab, slot);
    }
}

void PlayerMgr::UseSecret_StoreSCnt(int tab, int slot)
{
    --m_Limits.secretStore.at(tab).at(slot).count;
    Sync().UpdateSecret_Store(tab, slot);
}

const SecretStoreRecord& PlayerMgr::GetSecret_StoreProduct(int tab, int slot) const
{
    const SecretStoreSlot& offer = GetSecret_Store(tab, slot);
    return Tables().GetSecret_Store(tab, offer.limit, offer.num);
}

}  // namespace game
