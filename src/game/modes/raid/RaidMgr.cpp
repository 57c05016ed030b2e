/*
 * Takes the party along a fixed path and turns the raid's phases into walks, waves and boss
 * fights. Start lays the path, sets the clock and begins; RunPhase then acts on the phase it is
 * given, up to Win. TimeUp and GiveUp are the losing ends. NextStage opens the result popup, which
 * comes back through Next, while giving up calls Next itself. The boss count kept here is also
 * read by RaidEnemyMgr for an enemy's health.
 */
#include "game/modes/raid/RaidMgr.h"

#include "game/battle/CameraMgr.h"
#include "game/core/Hub.h"
#include "game/core/TwoButtonMgr.h"
#include "game/modes/raid/RaidContentMgr.h"
#include "game/modes/raid/RaidResultMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

constexpr float TimeLimit = 180;
constexpr Cell Entrance{0, 0};
constexpr std::array BossPositions{Vec3{6.9f, 0, -0.3f}, Vec3{0.8f, 0, 8}};

ZoneMap RaidPath()
{
    return ZoneMap::Path({{-6.8f, 0, -0.4f}, {-4.9f, 0, -8.3f}, {4.3f, 0, -8.3f}, {6.6f, 0, -1.2f}, {1.6f, 0, 7.2f}},
                         {93, 93, 8, -60, -108});
}

}  // namespace

void RaidMgr::Start()
{
    m_Raid = Player().GetPlayRaidIDX();
    m_Map = RaidPath();
    m_NextPosition = Entrance;
    SetNextPosition();
    SetHero(Entrance);
    SetTimeLimit(TimeLimit);
    Begin();
}

void RaidMgr::SetNextPosition()
{
    m_NextPosition.y = ++m_Way;
    BattleCamera().SetRotate(m_Map.Heading(m_Way));
}

void RaidMgr::MoveOn()
{
    SetNextPosition();
    WalkStart();
}

// WalkIn takes no step along the path because Start has taken it already. WalkOn and the two boss
// walks take one each, which makes four steps for the four fights.
void RaidMgr::RunPhase(int phase)
{
    switch (phase) {
    case Ready: ReadyStart(); break;
    case WalkIn: WalkStart(); break;
    case WalkOn: MoveOn(); break;
    case FirstWave:
    case SecondWave:
        m_ZoneReached = m_Way;
        StartWave(ZoneContent::Raid, Tables().GetRaidType(m_Raid));
        break;
    case WalkToFirstBoss:
    case WalkToSecondBoss:
        // The step comes first, as SetBoss asks for the next zone's number and centre.
        MoveOn();
        SetBoss();
        break;
    case FirstBoss:
    case SecondBoss:
        m_ZoneReached = m_Way;
        BattleStart();
        break;
    case Won: Win(); break;
    default: break;
    }
}

void RaidMgr::SetBoss()
{
    const int row = Tables().GetEpZoneIDX(ZoneContent::Raid, Tables().GetRaidType(m_Raid), NextZone().number);
    // The count rises before the enemy is placed: the first boss stands at index 0 but has its
    // health looked up under 1, the second stands at index 1 and uses 2.
    const Vec3 position = BossPositions.at(m_BossNum++);
    PlaceEnemy(0, Tables().GetEpZoneCharacterIDX(row, 0), position, NextZone().centre);
    // The count has set the second boss's health, and starts over for the next raid.
    if (m_BossNum >= std::ssize(BossPositions))
        m_BossNum = 0;
}

// Prize item and achievement depend on Finish accepting the win.
void RaidMgr::Win()
{
    if (!Finish(BattleResult::Success))
        return;
    Player().AddResetItem(Tables().GetRaidResetItemIDX(m_Raid), 1);
    Player().CountProgress(AchievementType::RaidClears);
}

void RaidMgr::TimeUp()
{
    Finish(BattleResult::Fail, 0);
}

// The flag is set ahead of Finish so that NextStage will not open the result popup. A second call
// finds it set and does nothing.
void RaidMgr::GiveUp()
{
    // A win that came while the question was open keeps its chests.
    if (m_Result == BattleResult::Success || std::exchange(m_GaveUp, true))
        return;
    Finish(BattleResult::Fail, 0);
    Next();
}

void RaidMgr::NextStage()
{
    if (m_GaveUp)
        return;
    // Giving up under the result would wait for a curtain that the pause holds still.
    TwoButtonMgr::Instance()->Close();
    RaidResultMgr::Instance()->Show();
}

void RaidMgr::Next()
{
    Hub::Get().RaisePanel(Hub::Button::Challenge);
    if (Player().GetChargedItem(TicketId::Raid) > 0)
        RaidContentMgr::Instance()->SelectContents(RaidContentMgr::LastChosen);
    else
        Hub::Get().OpenRaidLobby();
    Leave();
}

}  // namespace game
