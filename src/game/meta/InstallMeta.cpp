/*
 * Adds the popups of this part of the game under one parent node, each with the path of its
 * layout. Some of them open one another, as the attendance calendar does with the mailbox, so they
 * belong together and are added in one go. A new popup of this kind needs its own entry here.
 */
#include "game/meta/InstallMeta.h"

#include "game/meta/achievements/AchieveMgr.h"
#include "game/meta/attendance/AttendanceMgr.h"
#include "game/meta/event/EventMgr.h"
#include "game/meta/gacha/GachaEffectMgr.h"
#include "game/meta/gacha/GachaPercentMgr.h"
#include "game/meta/gacha/GachaTermMgr.h"
#include "game/meta/gacha/SummonEffectMgr.h"
#include "game/meta/mail/MailMgr.h"
#include "game/meta/profile/ProfileMgr.h"
#include "game/meta/ranking/RankingMgr.h"
#include "game/meta/store/StoreMgr.h"

namespace game {

void InstallMeta(Node& parent)
{
    AddPopup<StoreMgr>(parent, "meta/Store");
    AddPopup<GachaPercentMgr>(parent, "meta/Odds");
    AddPopup<GachaTermMgr>(parent, "meta/StoreRules");
    // The two effect popups are given BackKey::Holds, while the others keep the default handling
    // of the back key.
    AddPopup<GachaEffectMgr>(parent, "meta/Gacha", BackKey::Holds);
    AddPopup<SummonEffectMgr>(parent, "meta/Summon", BackKey::Holds);
    AddPopup<MailMgr>(parent, "meta/Mail");
    AddPopup<AttendanceMgr>(parent, "meta/Attendance");
    AddPopup<AchieveMgr>(parent, "meta/Achieve");
    AddPopup<EventMgr>(parent, "meta/Event");
    AddPopup<RankingMgr>(parent, "meta/Ranking");
    AddPopup<ProfileMgr>(parent, "meta/Profile");
}

}  // namespace game
