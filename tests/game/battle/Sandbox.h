/*
 * Gives battle tests a fixture with small, predictable tables and a controller that does nothing
 * unasked. A test may first change the characters or the scene builder; Begin then logs in,
 * replaces the tables, sets up the player and moves to the stage scene, where the builder creates
 * the controller and units. Only after that do the accessors for controller, heroes and enemies
 * have something to return. Hits are made here but applied by the test.
 */
#pragma once

#include "game/battle/BattleScene.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/TableFile.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/Driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace game {

// A controller without phases of its own, whose group actions the test starts.
struct SandboxMgr final : BattleMgr<SandboxMgr> {
    using BattleController::BattleStart;
    using BattleController::Finish;
    using BattleController::PlaceEnemy;
    using BattleController::SetTimeLimit;
    using BattleController::StartWave;

    void Start() override
    {
        // A path of a single point at the origin, where the hero is placed too, so that distances
        // in a test are simply the enemy's coordinates.
        m_Map = ZoneMap::Path({Vec3(0)}, {0});
        SetHero({0, 0});
    }
    bool IsMainRoad() const override { return true; }
    void RunPhase(int /*phase*/) override {}
    // The end of a battle is only counted, so the scene stays up and a test can look at it.
    void NextStage() override { ++endings; }

    int endings = 0;
};

// A battle on bare ground with tables of round numbers. Unless a test says otherwise, every character has 1,000
// hit points, 100 attack and no defence at any level, never misses, never evades and never strikes critically.
// The player owns only the party.
struct Sandbox : testing::Test {
    // Each value is the row of that skill in the table, so the order must match the rows in
    // LoadSkills. -1 stands for no skill.
    enum Skill {
        Nova,
        Rage,
        Frenzy,
        Vigour,
        Wither,
        Mend,
        Taunt,
        OwnEdge,
        TeamEdge,
        Blur,
        Dare,
        Brisk,
        Swift,
        Instant,
        Ceaseless,
        Frail
    };

    struct Character {
        // Six places, one table column each. A replacement must also have six, or the columns
        // after it shift.
        std::string skills = "-1,-1,-1,-1,-1,-1";
        int projectile = -1;
        int awaken = 1;
        int defense = 0;
        // A critical rate this far below zero leaves room for bonuses without a critical strike
        // ever coming up.
        int critical = -1000, peneration = 0, hitRate = 1000, avoid = 0;  // per mille
    };

    static constexpr int Characters = 96;
    // Rows below this one are heroes the player can own; Begin walks exactly those.
    static constexpr int Monster = 48;

    static void Load(std::string_view table, const std::string& rows)
    {
        // A fatal failure leaves only this function, so the caller goes on with the old table.
        ASSERT_TRUE(Tables().LoadTable({.name = table, .text = "header\n" + rows}));
    }

    static std::string SkillRow(SkillType type, SkillTarget target, int seconds, AbilityType effect, int value,
                                int coolDown = 20)
    {
        // The effect's value is per mille for rates, 2500 being two and a half times, and plain
        // points for values.
        return fmt::format("0,16,16,{},{},{},{},{},{},-1,0,-1,0,-1,0,-1,0,-1,-1,-1,-1,0.5,-1,-1,-1,-1,0.8\n",
                           static_cast<int>(type), coolDown, static_cast<int>(target), seconds,
                           static_cast<int>(effect), value);
    }

    static void LoadSkills()
    {
        using enum AbilityType;
        using enum SkillTarget;
        constexpr SkillType Cast = SkillType::Cast;
        // Rows stand in the order of the Skill enum; a new skill goes to the end of both.
        Load("Skill", SkillRow(Cast, AllFoes, 0, DamageRate, 2500) + SkillRow(Cast, Self, 5, AddAttackRate, 100) +
                          SkillRow(Cast, Self, 2, AddAttackRate, 300) + SkillRow(Cast, Self, 2, AddHpValue, 500) +
                          SkillRow(Cast, Foe, 2, AddHpValue, -1000) + SkillRow(Cast, AllAllies, 0, HealRate, 500) +
                          SkillRow(Cast, Self, 9, Provocation, 1001) +
                          SkillRow(SkillType::Passive, Self, 0, AddAttackValue, 7) +
                          SkillRow(SkillType::Passive, AllAllies, 0, AddAttackValue, 20) +
                          SkillRow(Cast, Self, 9, AddAvoidRate, 500) + SkillRow(Cast, Self, 9, Provocation, 500) +
                          SkillRow(Cast, Self, 9, ReduceSkillDelayRate, 500) +
                          SkillRow(Cast, Self, 9, ReduceSkillDelayRate, 980) +
                          SkillRow(Cast, Self, 9, ReduceSkillDelayRate, 1000) +
                          SkillRow(Cast, Self, 9, AddAttackRate, 100, 0) + SkillRow(Cast, Foe, 2, AddHpRate, -500));
    }

    void LoadCharacters()
    {
        std::string rows;
        for (int row = 0; row < Characters; ++row) {
            // The map makes a default character for each row that the test did not describe.
            const Character& it = characters[row];
            rows += fmt::format("{},16,1,0,{},0,100,0,{},0,1000,0,{},{},500,{},{},{},{},1,1,3,-1,-1,-1,0.45,5,4,-1,-1,"
                                "{},-1,-1,-1,-1\n",
                                row, it.awaken, it.defense, it.projectile < 0 ? 0.6 : 3, it.critical, it.peneration,
                                it.hitRate, it.avoid, it.skills, it.projectile);
        }
        Load("Hero", rows);
    }

    void Begin(const HeroSlots& party, const OwnedHero& rank = {0, 0, 0})
    {
        // Login comes first, so that the tables and heroes set below replace what it brought in.
        driver.Run("login");
        LoadSkills();
        LoadCharacters();
        // Heroes outside the party are reset to a default entry, or their collection bonuses would
        // spoil the round numbers. Empty slots hold -1 and match no row.
        for (int hero = 0; hero < Monster; ++hero)
            Player().SetHero(hero, std::ranges::count(party, hero) > 0 ? rank : OwnedHero{});
        // An empty table keeps the make-up of the party from adding bonuses.
        Load("Party_Effect", "");
        Player().SetParty(PartyKind::Normal, party);
        // Must precede the move, which builds the scene with whatever is registered under that
        // name.
        Scenes().Register(SceneName::Stage, build);
        System().MoveScene(SceneName::Stage);
        rig.RunFrames(2);
    }

    static SandboxMgr& Controller() { return *SandboxMgr::Instance(); }
    static HeroMgr& Hero(int slot = 0) { return Units().GetHeroMgr(slot); }
    static EnemyMgr& Spawn(int slot, Vec3 position, int character = Monster)
    {
        return SandboxMgr::PlaceEnemy(slot, character, position, Vec3(0));
    }

    // One that cannot miss.
    static DamageParam Hit(double base, int skill = -1, DamageSource source = DamageSource::Normal)
    {
        DamageParam hit(-1, skill, source);
        // Against the default evasion of 0, a rate of 1000 per mille hits every time.
        hit.hitRate = 1000;
        hit.SetDamage(base, false, 1);
        return hit;
    }

    std::map<int, Character> characters;
    // What fills the scene's unit slots.
    void (*build)(Node& scene) = BuildBattleScene<SandboxMgr, HeroMgr, EnemyMgr>;
    playtest::Driver driver;
    // Refers into the driver, which therefore has to be declared first.
    playtest::Rig& rig = driver.GetRig();
};

}  // namespace game
