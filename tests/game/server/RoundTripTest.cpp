/*
 * Plays at random and checks that a new login restores exactly the state that was played.
 * RandomPlayer picks an action and applies it to the player, while the test varies the reply delay
 * and the frames between actions so that requests overlap in different ways. After a series of
 * actions the queue is drained, the state is noted, and the login is repeated for comparison. The
 * choices come from seeded dice, and the guards in front of many calls keep the actions within
 * what the player owns or may claim.
 */
#include "game/server/AccountTest.h"

namespace game {

namespace {

// Changes the player state at random, in every way that a screen can and within the screens' own limits.
class RandomPlayer {
public:
    // The same seed gives the same series of dice throws, which is what makes a failed case
    // repeatable.
    explicit RandomPlayer(int seed) : m_Dice(seed) {}

    void Act()
    {
        // A table of member functions, picked from with equal weight per topic. A new topic takes
        // part only once it is listed here, and adding one changes what the existing seeds play.
        static constexpr std::array Topics{
            &RandomPlayer::Trade, &RandomPlayer::TrainHeroes, &RandomPlayer::WorkArtifacts,
            &RandomPlayer::March, &RandomPlayer::Grow,        &RandomPlayer::Claim,
            &RandomPlayer::Shop,  &RandomPlayer::Compete,     &RandomPlayer::Explore};
        (this->*m_Dice.Pick(Topics))(Player());
    }

private:
    // Few rows, so that requests for the same one meet in the queue.
    static constexpr int FewRows = 6;

    // The limit itself must stay excluded, since results serve as indexes: Below(3) gives 0, 1 or
    // 2.
    int Below(int limit) { return m_Dice.Range(0, limit); }
    void OneOf(std::initializer_list<Callback> actions)
    {
        // All the actions are built but one is run. They hold references to the caller's locals,
        // which is fine because the call happens before OneOf returns.
        std::data(actions)[Below(static_cast<int>(actions.size()))]();
    }

    int SomeHero(PlayerMgr& player)
    {
        const int hero = Below(FewRows);
        // Granted without asking whether the hero is already owned, so that what follows has an
        // owned hero and repeated grants are played as well.
        player.AddHero(hero, HeroLog::Gacha);
        return hero;
    }

    void Trade(PlayerMgr& player)
    {
        const int item = Below(FewRows);
        // Gold comes in sums up to 999 times 1.25e17, about 1.25e20, and other items in halves, so
        // both huge and broken amounts have to survive the login. Spending divides the stock by 1,
        // 2 or 3 and rounds down, so it cannot exceed what is there: 10.5 by 2 gives 5.
        OneOf({[&] { player.AddResource(item, Below(1000) * (item == ItemId::Gold ? 1.25e17 : 0.5)); },
               [&] { player.UseResource(item, std::floor(player.GetResource(item) / (1 + Below(3)))); }});
    }

    void TrainHeroes(PlayerMgr& player)
    {
        const int hero = SomeHero(player);
        // The party has this one hero in a random place and is otherwise empty, so gaps before and
        // after a hero are covered.
        HeroSlots slots = EmptySlots;
        slots.at(Below(PartySize)) = hero;
        OneOf({[&] { player.SetHeroLv(hero, 1 + Below(100)); },
               [&] {
                   if (player.GetHeroGrade(hero) < Tables().GetHeroMaxGrade(hero))
                       player.AddHeroGrade(hero);
               },
               [&] {
                   if (player.GetHeroAwaken(hero) < Tables().GetHeroMaxAwaken(hero))
                       player.AddHeroAwaken(hero);
               },
               [&] { player.AddConnection(m_Dice.Pick(Tables().GetPartyEffect(PartyEffectType::Connection))); },
               [&] {
                   // Here and in the two parties below, the slots are set before the update is
                   // requested, so that the request is about the new line-up.
                   player.SetParty(PartyKind::Normal, slots);
                   Network().UpdatePlayerHeroSlot();
               },
               [&] {
                   player.SetParty(PartyKind::Tower, slots);
                   Network().UpdatePlayerTowerHeroSlot();
               },
               [&] {
                   player.SetParty(PartyKind::Colosseum, slots);
                   Network().UpdateColosseum();
               }});
    }

    void WorkArtifacts(PlayerMgr& player)
    {
        // Keeps at least one artifact in stock, as one is picked by position next and
        // RemoveArtifact may have taken the last. From none, one is added and Below(1) gives
        // position 0.
        if (player.GetArtifactCnt() < 3)
            player.AddArtifact(Below(Tables().GetArtifactCount()), 1 + Below(2), Below(3));
        // Turns the position into the artifact's id, which is what the three actions expect.
        const int id = player.GetArtifactIDX(Below(player.GetArtifactCnt()));
        OneOf({[&] { player.RemoveArtifact(id); }, [&] { player.AddArtifactEnchant(id, 1); },
               [&] { player.SetArtifactEquip(id, Below(2)); }});
    }

    void March(PlayerMgr& player)
    {
        OneOf({[&] { player.AddStage(static_cast<StageWin>(Below(4)), 1 + Below(20)); },
               [&] { player.AddEXP(Below(500)); }, [&] { player.GrantSpeed(2 + Below(2), 3600); },
               [&] { player.SetAutoSkill(SystemMgr::GetTimestamp() + Below(1000)); },
               [&] {
                   // A whole rebirth in order. The log comes first because it takes the stage
                   // reached, which SetStage overwrites further down.
                   Network().UpdateResurrectionLog(player.GetStageFull(), {.video = true}, 52.5);
                   player.ResetAllHeroLv();
                   player.ResetFairyLv();
                   player.ResetResource(ItemId::Gold);
                   player.SetStage(player.GetRebirthStage());
                   player.AddResurrection();
               }});
        // Runs after whichever action was chosen, so collecting is mixed with stage gains,
        // speed-ups and rebirths.
        player.AutoCollectFairy();
    }

    void Grow(PlayerMgr& player)
    {
        // Contains a space and a character outside ASCII, so names and tutorial keys also test the
        // text encoding on the way to the backend and back.
        const std::string name = "Name 永 " + std::to_string(Below(FewRows));
        OneOf({[&] { player.AddFairyLv(1 + Below(10)); }, [&] { player.StartFairyWork(); },
               [&] {
                   // An album lost by a fault must show as a difference after the login, not crash here.
                   if (!player.GetFairyAlbum().empty())
                       player.SelectFairy(m_Dice.Pick(player.GetFairyAlbum()));
               },
               [&] {
                   player.AddPlayerSkillEnchant(Below(FewRows), 1);
                   player.UpdatePlayerSkillBuff();
               },
               [&] { player.SetTemple(Below(Tables().GetTempleCnt())); }, [&] { player.SetQuest(1); },
               [&] {
                   player.SetName(name);
                   Network().UpdatePlayerName();
               },
               [&] {
                   player.AddTuto(name, 0);
                   Network().UpdateTuto(name);
               }});
    }

    void Claim(PlayerMgr& player)
    {
        // Progress made by the first action is what lets later calls claim a goal. Until then the
        // guards turn the claims into no action.
        const AchievementCategory category = m_Dice.Pick(AchievementCategories);
        const int goal = Below(player.AchievementCheckerCnt(category));
        const int mission = Below(Tables().GetEventCount());
        OneOf({[&] { player.CountProgress(AchievementType::BossWins, 1 + Below(9)); },
               [&] {
                   if (player.CanClaimAchievement(category, goal))
                       player.AddAchievementChecker(category, goal);
               },
               [&] {
                   if (!player.GetEventCheck(mission))
                       player.CompleteEventCheck(mission);
               }});
    }

    void Shop(PlayerMgr& player)
    {
        const int package = Tables().GetStore_DailyPackageID(Below(Tables().GetStore_DailyCnt()));
        const int slot = Below(SecretStoreSlots);
        const int ticket = Below(Tables().GetChargedItemCnt());
        // The first three look at what is left before they take it. The last two change nothing
        // here themselves but send a request; a draw is granted when its reply arrives, possibly
        // several actions later.
        OneOf({[&] {
                   if (player.CheckStoreDaily(package))
                       player.SetStoreDaily(package, 7);
               },
               [&] {
                   if (player.GetSecret_StoreSCnt(0, slot) > 0)
                       player.UseSecret_StoreSCnt(0, slot);
               },
               [&] {
                   if (player.GetChargedItem(ticket) > 0)
                       player.UseChargedItem(ticket);
               },
               [&] { player.ResetSecret_Store(0); }, [&] { player.AddResetItem(Below(Tables().GetResetItemCnt()), 1); },
               [&] { Network().UpdatePackageLog(package, "product"); },
               [&] { Network().UpdateGacha(Below(GachaKinds), 1); }});
    }

    void Compete(PlayerMgr& player)
    {
        // Both colosseum actions start by counting a fight; one then wins it, the other spends a
        // ticket and calls it off.
        OneOf({[&] {
                   player.AddColosseumCnt();
                   player.AddColosseumWin(Below(30));
                   player.AutoCollectFairy();
               },
               [&] {
                   player.AddColosseumCnt();
                   player.UseChargedItem(TicketId::Colosseum);
                   player.CancelColosseum();
               },
               [&] { player.UserDungeon(Below(Tables().GetDungeonCount())); },
               [&] { player.AddDungeonE(Below(Tables().GetDungeonContentCount())); }, [&] { player.AddFloor(); },
               [&] { player.ResetFloor(); },
               [&] {
                   if (player.GetTower() > 0)
                       player.UseTower();
               }});
    }

    void Explore(PlayerMgr& player)
    {
        const int area = Below(2);
        const int hero = SomeHero(player);
        // Read before the action is chosen and still right inside it, since a single action runs
        // per call.
        const int sent = player.GetExplorationHeroCnt(area);
        // The time is cleared with -1 or set ten minutes ahead, each half of the time.
        OneOf({[&] { player.SetExplorationTime(area, Below(2) == 0 ? -1 : SystemMgr::GetTimestamp() + 600); },
               [&] {
                   if (player.CheckExplorationHero(hero))
                       player.AddExplorationHero(area, hero);
               },
               [&] {
                   if (sent > 0)
                       player.RemoveExplorationHero(area, Below(sent));
               }});
    }

    Random m_Dice;
};

// The parameter is the seed. The suite below runs seeds 1 to 6, as the end of testing::Range is
// excluded.
class RoundTrip : public AccountTest, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(RoundTrip, ANewLoginGivesWhatWasPlayed)
{
    RandomPlayer someone(GetParam());
    // Separate dice for the timing, so that a change to the delays does not alter which actions
    // are played.
    Random pace(GetParam());
    for (int sitting = 0; sitting < 3; ++sitting) {
        link.latency = pace.Range(0, 6);
        for (int action = 0; action < 250; ++action) {
            someone.Act();
            // With no frames in between, several actions fall into the same frame and their
            // requests meet in the queue.
            RunFrames(pace.Range(0, 4));
        }
        Sent();
        // Each earlier sitting ended in one Relogin, so 0, 1 and 2 restarts are expected here. One
        // more means that the game restarted by itself during play.
        ASSERT_EQ(Restarts(), sitting) << "the server refused a request";

        json played = State();
        Relogin();
        // The one difference that is expected: a second login on the same day is no first access.
        played["FirstAccess"] = 0;
        ASSERT_EQ(json::diff(played, State()), json::array());
    }
}

// Named by the seed itself, so that the name under which a case failed reruns that very seed.
INSTANTIATE_TEST_SUITE_P(Seeds, RoundTrip, testing::Range(1, 7),
                         [](const testing::TestParamInfo<int>& seed) { return "Seed" + std::to_string(seed.param); });

}  // namespace game
