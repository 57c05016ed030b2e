/*
 * Drives a battle through its phases. CheckPhase counts up and calls the mode's RunPhase, which
 * can start a group action such as a walk or a fight. The action sets the game state, and
 * FixedUpdate waits for the heroes to be idle before it clears that state and moves on to the next
 * phase. A fight that leaves no heroes, or a clock that runs out in Update, leads to Finish, which
 * stores the result and brings on NextStage. Enemy waves are spawned by coroutines, which go on
 * over many frames between these calls.
 */
#include "game/battle/BattleMgr.h"

#include "engine/device/Random.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/Layers.h"
#include "game/core/Hub.h"
#include "game/core/LoadingMgr.h"
#include "game/core/ResourceMgr.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

namespace {

constexpr int FirstTimedPhase = 2;
constexpr float RoamingSpacing = 9.15f;
constexpr float SideViewYaw = -90;
constexpr double SpawnSeconds = 0.2;
constexpr double StandOffSeconds = 1;

}  // namespace

void BattleController::Awake()
{
    SceneController::Serve(*this, *this);
}

void BattleController::FixedUpdate()
{
    if (m_GameState == GameState::Idle || !Units().AreHeroesIdle())
        return;
    // This is read before the state is cleared, and an empty hero list means defeat only in the
    // Battle state. The state must be Idle before CheckPhase runs, because the new phase may set
    // its own; clearing it afterwards would erase that, and the phases would stop advancing.
    const bool wipedOut = m_GameState == GameState::Battle && Units().GetHeroListCnt() == 0;
    m_GameState = GameState::Idle;
    if (wipedOut)
        Finish(BattleResult::Fail);
    else
        CheckPhase();
}

void BattleController::Update()
{
    // The clock stands still while no limit is set, during the first phase, and once there is a
    // result.
    if (!m_RemainTime || m_Phase < FirstTimedPhase || m_Result != BattleResult::Unknown)
        return;
    m_RemainTime = std::max(*m_RemainTime - Time().Delta(), 0.f);
    // The default TimeUp stores a result, which stops the clock at the check above. An override
    // that stores none is called again at the next update, since the time stays at 0.
    if (*m_RemainTime <= 0)
        TimeUp();
}

void BattleController::CheckPhase()
{
    RunPhase(++m_Phase);
}

void BattleController::ApplyData()
{
    // A tally is emptied only when it is paid, and before, so that nothing it sets going pays it twice.
    if (double& gold = m_Data[static_cast<size_t>(Earning::Gold)]; gold > 0)
        Player().AddResource(ItemId::Gold, std::exchange(gold, 0));
    // The cast drops the fraction: a tally of 12.7 pays 12 and starts again from 0.
    if (double& experience = m_Data[static_cast<size_t>(Earning::Experience)]; experience > 0)
        Player().AddEXP(static_cast<int>(std::exchange(experience, 0)));
}

void BattleController::CheckFightVoice(const HeroMgr& attacker)
{
    const int fighting = Units().GetHeroListCnt();
    // An attacker whose turn it is not leaves the flag clear, so the right hero can still speak at
    // a later attack.
    if (m_FightVoice || attacker.GetSlotNum() != Player().GetVoiceRotation(fighting))
        return;
    m_FightVoice = true;
    Player().SetVoiceRotation(fighting);
    PlayVoice(Tables().GetHeroFightVoice(attacker.GetTableID()));
}

void BattleController::CheckCheerupVoice()
{
    // The exchange sets the flag even when no hero is left, so the first call uses up the cheer
    // whether or not it is heard.
    if (!std::exchange(m_CheerupVoice, true) && Units().GetHeroListCnt() > 0)
        PlayVoice(Tables().GetHeroCheerupVoice(Units().GetHeroList(0).GetTableID()));
}

void BattleController::SetHero(Cell cell)
{
    UnitMgr& units = Units();
    // The formation is set once and then asked for a position once per hero; WalkStart keeps the
    // same order.
    units.SetHeroPosition();
    for (int slot = 0; slot < units.GetHeroMgrCnt(); ++slot) {
        HeroMgr& hero = units.GetHeroMgr(slot);
        hero.GetNode().SetLocalPosition(units.GetHeroPosition() + m_Map.At(cell).centre);
        hero.GetNode().SetLocalRotation(FromEuler(m_Map.Heading(m_Way)));
        hero.SetHero(slot);
    }
    // Only now does each have the passive skills that raise its maximum.
    for (int position = 0; position < units.GetHeroListCnt(); ++position)
        units.GetHeroList(position).InitHP(true);
}

void BattleController::SetStage(std::string_view type, int number)
{
    // When no prefab comes back, the battle goes on without scenery.
    if (Node* scenery = ResourceMgr::GetPrefab(type, number, GetNode()))
        scenery->SetLayerRecursively(Layer::Scenery);
}

void BattleController::Begin()
{
    Time().SetScale(Player().GetPlaySpeed());
    Hub::Get().ShowBar();
    LoadingMgr::Instance()->Close();
    FadeMgr::Instance()->FaceHide(FadeMgr::UsualSeconds, Guarded(&BattleController::LoadEnd));
}

void BattleController::PlayAnimator(const std::string& title, const std::string& subtitle)
{
    ui::Layout& intro = ui::Layout::Load("battle/Intro", GetNode());
    intro.Get<ui::Label>("Title")->SetText(title);
    intro.Get<ui::Label>("Subtitle")->SetText(subtitle);
    // With nothing to read, the sweep carries only the sign of a fight to come.
    intro.Get("Sign/Words")->SetActive(!subtitle.empty());
    intro.Get("Sign/Emblem")->SetActive(title.empty());
    const float length = intro.GetNode().GetInChildren<Animator>()->FirstClipLength();
    // The callback holds a reference to the layout, so the timer is started on that same layout.
    intro.Invoke("StopAnimator", length, [&intro] { intro.SetActive(false); });
}

bool BattleController::Finish(BattleResult result, double delay)
{
    if (m_Result != BattleResult::Unknown)
        return false;
    // The result is stored before any delay, so the clock stops and a second call is refused while
    // NextStage is still to come.
    m_Result = result;
    if (delay > 0)
        Invoke("NextStage", delay, [this] { NextStage(); });
    else
        NextStage();
    return true;
}

void BattleController::Leave(float fadeSeconds, std::string_view scene)
{
    // The name is copied into a string because the callback can run after the caller's view has
    // lost its text.
    FadeMgr::Instance()->FaceShow(fadeSeconds, Guarded([scene = std::string(scene)] { System().MoveScene(scene); }));
}

// Leaving Idle is what makes FixedUpdate watch for the heroes to come to rest; this holds for all
// three group actions.
void BattleController::ReadyStart()
{
    m_GameState = GameState::Ready;
    for (Unit* hero : Units().GetFighting(Side::Hero))
        hero->ReadyStart();
}

void BattleController::WalkStart()
{
    m_GameState = GameState::Walk;
    Units().SetHeroPosition();
    // The target is a formation position moved to the next zone's centre, so m_NextPosition must
    // be chosen before the walk starts, as Roam does.
    for (Unit* hero : Units().GetFighting(Side::Hero))
        hero->WalkStart(Units().GetHeroPosition() + NextZone().centre);
}

void BattleController::BattleStart()
{
    m_GameState = GameState::Battle;
    for (const Side side : {Side::Enemy, Side::Hero}) {
        for (Unit* unit : Units().GetFighting(side))
            unit->BattleStart();
    }
}

void BattleController::SetUpRoaming()
{
    const Cell saved = Prefs().GetPosition();
    // A saved coordinate outside the grid is pulled to its edge, so -1 becomes 0.
    const auto onGrid = [](int coordinate) { return std::clamp(coordinate, 0, ZoneMap::GridSize - 1); };
    m_Map = ZoneMap::Grid(RoamingSpacing);
    m_NextPosition = {onGrid(saved.x), onGrid(saved.y)};
    SetHero(m_NextPosition);
}

// The preferences keep the zone that a walk starts from, which is where a lost stage is tried again.
void BattleController::Roam()
{
    // This is read before the next line overwrites it, because Wander takes both the zone where
    // the party now stands and the one kept before it. At this point m_NextPosition still names
    // the zone that the last walk led to.
    const Cell previous = Prefs().GetPosition();
    Prefs().SetPosition(m_NextPosition);
    const ZoneMap::Step step = ZoneMap::Wander(m_NextPosition, previous);
    m_NextPosition = step.cell;
    m_Way = step.way;

    const bool fromTheSide = Dice().Range(0, 2) == 1;
    // The camera looks along the new heading or a quarter turn off it: a heading of 90 degrees
    // gives 90 or 0.
    BattleCamera().SetRotate(m_Map.Heading(m_Way) + Vec3(0, fromTheSide ? SideViewYaw : 0, 0));
    WalkStart();
}

void BattleController::StartWave(ZoneContent content, int key)
{
    const ZoneMap::Zone& zone = NextZone();
    // The centre serves as the facing too, so enemies placed around it look inwards.
    const Wave wave{
        .row = Tables().GetEpZoneIDX(content, key, zone.number), .centre = zone.centre, .facing = zone.centre};
    m_NextEnemySlot = 0;
    StartRoutine("SetEnemy", SpawnAndFight(wave));
}

// The wave is taken by value, since the routine outlives the local in StartWave. While it spawns
// and waits, a state of Idle stays Idle, so FixedUpdate cannot count a phase before BattleStart.
Routine BattleController::SpawnAndFight(Wave wave)
{
    co_await SpawnWave(wave);
    co_await Seconds(StandOffSeconds);
    BattleStart();
}

Routine BattleController::SpawnWave(Wave wave)
{
    Units().SetEnemyPosition(wave.formation);
    // A wave fills at most one formation and never runs past the last slot. With 12 slots, the
    // next one being 10, and a formation of 5, the end would be min(12, 15) = 12.
    const int endSlot = std::min(Units().GetEnemyMgrCnt(), m_NextEnemySlot + UnitMgr::FormationSize);
    for (int kind = 0; kind < ZoneEnemySlots; ++kind) {
        const int character = Tables().GetEpZoneCharacterIDX(wave.row, kind);
        // A negative character marks an unused kind; its count is 0 and the table is not asked for
        // one.
        const int count = character < 0 ? 0 : Tables().GetEpZoneCharacterCount(wave.row, kind);
        for (int placed = 0; placed < count && m_NextEnemySlot < endSlot; ++placed) {
            // The wait comes before each enemy, the first included, so five enemies take about one
            // second.
            co_await Seconds(SpawnSeconds);
            PlaceEnemy(m_NextEnemySlot++, character, wave.centre + Units().GetEnemyPosition(), wave.facing);
        }
    }
    for (int position = 0; position < Units().GetEnemyListCnt(); ++position)
        Units().GetEnemyList(position).InitHP();
}

EnemyMgr& BattleController::PlaceEnemy(int slot, int character, Vec3 position, Vec3 facing)
{
    EnemyMgr& enemy = Units().GetEnemyMgr(slot);
    // The position is set first because LookAt turns the enemy from where it stands.
    enemy.GetNode().SetLocalPosition(position);
    enemy.GetNode().LookAt(facing);
    enemy.SetEnemy(character);
    return enemy;
}

}  // namespace game
