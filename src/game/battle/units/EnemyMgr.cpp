/*
 * Runs an enemy's slot from its filling to the reward for its death. SetEnemy binds a character,
 * fills its hit points and shows the bar and glow. Update then keeps the bar over the head, until
 * Dead pays for the kill, hides the marks and leaves the body to Unit.
 */
#include "game/battle/units/EnemyMgr.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tween.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/battle/effects/WorldPin.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/Rates.h"

namespace game {

namespace {

// The treasure monsters, whose kill pays at once and in any scene.
constexpr int Mimic = 72;
constexpr int GoldSlime = 73;
constexpr int TreasureFactor = 50;

constexpr float ShakeSeconds = 1;

const ui::Tween::Settings PopUp{.property = ui::Tween::Property::Scale,
                                .from = Vec3(0.05f),
                                .to = Vec3(1),
                                .ease = ui::Tween::Ease::Back,
                                .realTime = false};

}  // namespace

void EnemyMgr::Awake()
{
    Unit::Awake();
    m_EnemyGlow = GetNode().At("Glow");
    // The bar and glow belong to the slot, not to the model, so they outlive each enemy and are
    // only shown or hidden.
    m_HPHolder = GetNode().AddChild("Health").Add<WorldPin>(WorldPin::Depth::Bar);
    m_HPBar = ui::Layout::Load("battle/EnemyBar", m_HPHolder->GetNode()).Get<ui::Bar>("HP");
    ShowMarks(false);
}

void EnemyMgr::Update()
{
    if (!m_Obj)
        return;
    m_HPHolder->SetPoint(GetNode().Position() + AxisY * GetHeight());
    m_HPBar->SetValue(GetHPShare());
    Unit::Update();
}

void EnemyMgr::ShowMarks(bool shown)
{
    m_HPHolder->SetActive(shown);
    m_EnemyGlow->SetActive(shown);
}

void EnemyMgr::SetEnemy(int character)
{
    Bind(character);
    ShowMarks(character >= 0);
    if (character < 0)
        return;

    // Enemies show no awakening.
    for (const ParticleSystem* particles : m_Obj->GetAllInChildren<ParticleSystem>())
        particles->GetNode().SetActive(false);
    m_Obj->Add<ui::Tween>(PopUp).Restart();
    // Comes after Bind, which sets the row and level that the hit points are worked out from, and
    // before Update, which puts them on the bar at once.
    InitHP();
    Update();
}

void EnemyMgr::InitHP()
{
    m_MaxHP = Tables().GetTotalHP(GetTableID(), GetLV()) * GetHPFactor();
    m_RemainHP = GetMaxHP();
}

double EnemyMgr::GetAvoid() const
{
    const float rate = GetTotalBuffAbilityRate(AbilityType::AddAvoidRate, GetBuffAbilityFlag::All);
    // A rate of 0.25 on a table value of 40 gives 50.
    return RoundEven((rate + 1.0) * Tables().GetAvoid(GetTableID()));
}

Unit::Rank EnemyMgr::GetRank() const
{
    const int row = GetTableID();
    return {.lv = Player().GetStageFull() + 1, .grade = Tables().GetGrade(row), .awaken = Tables().GetAwaken(row)};
}

// The player's team colours and skills sharpen the enemies' aim and footwork too, but not their strength.
GetBuffAbilityFlag EnemyMgr::GetBuffSources(AbilityType type) const
{
    using enum AbilityType;
    const bool shared = type == AddPenerationRate || type == AddHitRate || type == AddAvoidRate;
    return shared ? GetBuffAbilityFlag::All : GetBuffAbilityFlag::ActiveSkill;
}

int EnemyMgr::GetAutoSkillAwaken() const
{
    // Asks the row and not the rank, so a subclass with another GetRank leaves this condition as
    // it is.
    return Tables().GetAwaken(GetTableID());
}

void EnemyMgr::Dead()
{
    if (Prefs().GetCameraShakeOnOff())
        BattleCamera().SetShake(ShakeSeconds);
    Effects().CreateDieEffect(GetNode());
    PayForKill();
    // Unit::Dead lets go of the model, after which Update returns early and no longer moves the
    // bar, so the marks must be hidden here.
    ShowMarks(false);
    Unit::Dead();
}

void EnemyMgr::PayForKill() const
{
    using enum BattleController::Earning;
    const double gold = Player().GetRewardGoldWhenKillEnemy();
    const bool isTreasure = GetTableID() == Mimic || GetTableID() == GoldSlime;
    // If a kill is worth 10 gold, a treasure monster adds 500 straight to the player's resources.
    // Any other enemy hands 10 to the battle, and only on the main road.
    if (isTreasure) {
        Player().AddResource(ItemId::Gold, TreasureFactor * gold);
        Player().AddEventValue(AchievementType::EnemiesKilled, 1);
    }
    if (!Battle().IsMainRoad())
        return;
    if (!isTreasure)
        Battle().SetData(Gold, gold);
    Battle().SetData(Experience, Tables().GetRewardExp(GetTableID()));
}

}  // namespace game
