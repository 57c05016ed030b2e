#pragma once

#include "engine/runtime/Signal.h"
#include "game/core/ItemId.h"
#include "game/core/Reward.h"
#include "game/core/SingleTon.h"
#include "game/player/PlayerState.h"
#include "game/tables/TicketId.h"
#include "game/tables/items/ArtifactTable.h"

#include <optional>
#include <span>
#include <string_view>

namespace game {

class AccountSync;

// The one copy of the account's state, with every rule that changes it. Each login empties it,
// sizes it from the tables and fills it from the server's reply; from then on an operation changes
// it at once and posts the change through AccountSync. Plain setters serve the login and post
// nothing. Rows handed in must lie inside their tables unless a fallback is stated.
class PlayerMgr : public SingleTon<PlayerMgr> {
public:
    Signal<> levelGained;
    Signal<> stageAdvanced;

    // ---- Account (PlayerMgr.cpp)

    void SetSync(AccountSync& sync) { m_Sync = &sync; }
    void SetArray();
    // Whether the login reply has been applied. Nothing advances while it has not.
    bool GetCheckTime() const { return m_CheckTime; }
    void SetCheckTime(bool loaded) { m_CheckTime = loaded; }

    int GetIDX() const { return m_Account.idx; }
    void SetIDX(int idx) { m_Account.idx = idx; }
    int GetChannel() const { return m_Account.channel; }
    void SetChannel(int channel) { m_Account.channel = channel; }
    const std::string& GetName() const { return m_Account.name; }
    void SetName(std::string name) { m_Account.name = std::move(name); }
    int GetAttendance() const { return m_Account.attendance; }
    void SetAttendance(int day) { m_Account.attendance = day; }
    int GetFirstAccess() const { return m_Account.firstAccess; }
    // 1 marks the day's first login, which is counted and delivers the daily packages.
    void SetFirstAccess(int firstAccess);

    NewBadges& Badges() { return m_Badges; }
    int GetBossAutoCnt() const { return m_BossAutoCnt; }
    void SetBossAutoCnt(int seconds) { m_BossAutoCnt = seconds; }
    int GetPlayDungeon() const { return m_PlayDungeon; }
    void SetPlayDungeon(int dungeon) { m_PlayDungeon = dungeon; }
    int GetPlayRaidIDX() const { return m_PlayRaidIDX; }
    void SetPlayRaidIDX(int raid) { m_PlayRaidIDX = raid; }

    // ---- Items and rewards (PlayerResources.cpp)

    // Either diamond row answers with both balances; a row outside the table with -1.
    double GetResource(int item) const;
    double GetResourceDivision(int item) const { return m_Items.at(item).amount; }
    void SetResource(int item, double amount) { m_Items.at(item).amount = amount; }
    void AddResource(int item, double amount, Post post = Post::Yes);
    // Spends the amount, or tells the player what is short and answers false.
    bool UseResource(int item, double amount);
    void ResetResource(int item);
    bool GetResourceAlarm(int item) const { return m_Items.at(item).isNew; }
    void ResetResourceAlarm();
    static void GoldStore();
    static void DiaStore();
    // Hands over an item, a hero, artifacts, a battle speed or experience, and shows nothing.
    // Other kinds, such as a reward box, are the caller's to open: it answers false for them.
    bool GrantReward(const Reward& reward, HeroLog log);

    // ---- Heroes (PlayerHeroes.cpp)

    void SetHero(int hero, const OwnedHero& state) { m_Roster.heroes.at(hero) = state; }
    // True for a new hero; one that is owned already becomes pieces of itself.
    bool AddHero(int hero, HeroLog log, Post post = Post::Yes);
    // The pieces that a second copy of the hero turns into.
    static int GetDuplicatePieces(int hero);
    // Raises the level by the given number of levels.
    void SetHeroLv(int hero, int levels);
    void AddHeroGrade(int hero);
    void AddHeroAwaken(int hero);
    void ResetAllHeroLv();
    bool HasHero(int hero) const { return hero >= 0 && GetHeroLv(hero) >= 0; }
    // An empty slot reads as level 0, a hero that is not owned as -1.
    int GetHeroLv(int hero) const { return hero < 0 ? 0 : m_Roster.heroes.at(hero).lv; }
    int GetHeroGrade(int hero) const { return hero < 0 ? -1 : m_Roster.heroes.at(hero).grade; }
    int GetHeroAwaken(int hero) const { return hero < 0 ? -1 : m_Roster.heroes.at(hero).awaken; }
    int GetHeroSkillCount(int hero) const { return GetHeroAwaken(hero) + 1; }
    std::vector<int> GetHeroSkills(int hero) const;
    // The hero's pieces and grade-up material that the player holds.
    double GetHeroAwakenItem(int hero) const;
    double GetHeroUpgradeItem(int hero) const;
    // The pieces that the next awakening takes, or the summon while the hero is not owned.
    int GetHeroAwakenCost(int hero) const;
    void CheckHeroUP();
    // For a negative row these two ask about any hero.
    bool GetHeroUP(int hero) const;
    bool CheckHeroNew(int hero) const;
    void CheckHeroClear() { m_Roster.fresh.clear(); }

    // Owned heroes by their table's awakening, race and class; -1 matches any.
    int HeroCnt(int awaken = -1, int race = -1, int heroClass = -1) const;
    int HeroAwakenCnt(int atLeast) const;
    int HeroGradeCnt(int grade) const;
    int HeroMaxLv() const;
    int SumHeroGrade() const;
    float GetHeroGradeBuff() const { return static_cast<float>(SumHeroGrade()); }
    float GetHeroCollectionBuff() const;

    void AddConnection(int effect, Post post = Post::Yes);
    // True while the collection's reward has not been taken.
    bool CheckConnection(int effect) const;
    bool CanClaimConnection(int effect) const;
    void CheckNewConnection();
    bool GetConnectionCheck() const { return m_Roster.connectionReady; }
    std::span<const int> GetConnections() const { return m_Roster.connections; }

    // ---- Parties (PlayerParties.cpp); the party screens post them

    const Party& GetParty(PartyKind kind) const { return m_Parties.at(static_cast<size_t>(kind)); }
    // Stores the slots and works out the team colours and buffs that they give.
    void SetParty(PartyKind kind, const HeroSlots& slots);
    // The hero in a slot; -1 for an empty or a negative slot.
    int GetHeroSlot(int slot, PartyKind kind = PartyKind::Normal) const;
    int GetTowerHeroSlot(int slot) const { return GetHeroSlot(slot, PartyKind::Tower); }
    int GetColosseumHeroSlot(int slot) const { return GetHeroSlot(slot, PartyKind::Colosseum); }
    const std::vector<int>& GetTeamColor(PartyKind kind = PartyKind::Normal) const { return GetParty(kind).teamColors; }
    int GetHeroLvInSlot(int slot) const { return GetHeroLv(GetHeroSlot(slot)); }
    int GetHeroLvSum() const;
    int GetBestHeroLvInParty() const;
    // The slot whose battle voice plays next, among the given number of fighting heroes.
    int GetVoiceRotation(int fighting);
    void SetVoiceRotation(int fighting);

    // ---- Artifacts (PlayerArtifacts.cpp); an id must be owned

    int CreateArtifactIDX() const;
    // Restores an artifact that the server keeps.
    void AddArtifact(const OwnedArtifact& artifact);
    // Creates artifacts. An awakening of 0 stands for the one in the type's table row.
    void AddArtifact(int type, int count, int awaken = 0);
    void RemoveArtifact(int id);
    void AddArtifactEnchant(int id, int levels);
    void SetArtifactEquip(int id, int equip);
    void ResetArtifactAlarm();
    std::span<const OwnedArtifact> GetArtifacts() const { return m_Artifacts; }
    const OwnedArtifact& GetArtifact(int id) const;
    bool HasArtifact(int id) const;
    int GetArtifactCnt() const { return static_cast<int>(m_Artifacts.size()); }
    int GetArtifactIDX(int position) const { return m_Artifacts.at(position).id; }
    bool GetArtifactAlarm(int position) const { return m_Artifacts.at(position).isNew; }
    int GetArtifactType(int id) const { return GetArtifact(id).type; }
    int GetArtifactEnchant(int id) const { return GetArtifact(id).enchant; }
    int GetArtifactAwaken(int id) const { return GetArtifact(id).awaken; }
    int GetArtifactEquip(int id) const { return GetArtifact(id).equip; }
    int GetArtifactEquipCnt() const;
    int GetArtifactGrade(int id) const;
    int GetArtifactMaxEnchant(int id) const;
    std::string GetArtifactName(int id) const;
    std::string GetArtifactDescription(int id) const;
    int GetArtifactSellIDX(int id) const;
    ArtifactTarget GetArtifactTargetType(int id) const;
    int GetArtifactTargetValue(int id) const;
    AbilityType GetArtifactAbilityType(int id, int line) const;
    float GetArtifactAbilityValue(int id, int line) const;
    float GetArtifactAbilityAddValue(int id, int line) const;
    float GetArtifactAbilityTotalValue(int id, int line) const;
    float GetEquipAbilityForPlayer(AbilityType ability) const;

    // ---- Stage, level, rebirth and tower floor (PlayerProgress.cpp)

    int GetStageFull() const { return m_Progress.stage; }
    int GetStageInEpisode() const { return m_Progress.stage % StagesPerEpisode; }
    bool IsBossStage() const { return GetStageInEpisode() == StagesPerEpisode - 1; }
    int GetEpisodeInTable() const;
    int GetStageInTable() const;
    void SetStage(int stage, Post post = Post::Yes);
    void AddStage(StageWin win, int stages = 1);
    // Earns battle points. Only the server keeps their total.
    void SetPoint(int points);

    int GetLv() const { return m_Account.lv; }
    void SetLv(int lv);
    int GetExp() const { return m_Account.exp; }
    void SetExp(int exp);
    int GetNeedExp() const;
    // Gains one level at most; what is left over waits for the next call.
    void AddEXP(int amount);

    bool GetEnableResurrection() const { return m_Progress.stage >= RebirthMinStage; }
    int GetResurrection() const { return m_Progress.resurrection; }
    void SetResurrection(int count) { m_Progress.resurrection = count; }
    void AddResurrection();
    int GetRebirthStage() const;
    RebirthStones GetReceivableResurrectionStone(RebirthBonus extras) const;

    int GetFloor() const { return m_Progress.floor; }
    void SetFloor(int floor) { m_Progress.floor = floor; }
    void AddFloor();
    void ResetFloor();

    double GetRewardGoldWhenKillEnemy() const;
    double GetRewardGoldWhenBuyProduct(int package, int product) const;

    // ---- Fairy (PlayerFairy.cpp)

    int GetFairy() const { return m_Fairy.selected; }
    void SetFairy(int fairy) { m_Fairy.selected = fairy; }
    void SelectFairy(int fairy);
    int GetFairyLv() const { return m_Fairy.lv; }
    void SetFairyLv(int lv) { m_Fairy.lv = lv; }
    void AddFairyLv(int levels);
    void ResetFairyLv();
    bool GetFairyIsMaxLv() const;
    double GetFairyLvUpCost(int levels) const;
    double GetFairyWorkTime() const { return m_Fairy.workTime; }
    void SetFairyWorkTime(double start) { m_Fairy.workTime = start; }
    void StartFairyWork();
    // The seconds and the gold of one work cycle.
    double GetFairyTime() const;
    double GetFairyReward() const;
    double GetFairyRewardPerSecond() const;

    std::span<const int> GetFairyAlbum() const { return m_Fairy.album; }
    bool GetHasFairyAlbum(int fairy) const;
    void SetFairyAlbum(int fairy);
    void AutoCollectFairy();
    void UpdateFairySkillBuff();
    float GetFairySkillBuff(AbilityType ability) const { return static_cast<float>(m_Fairy.buffs[ability]); }

    // ---- Achievements (PlayerAchievements.cpp)

    // Counts towards the achievements and the event missions alike, as most rules do.
    void CountProgress(AchievementType type, double amount = 1);
    const AchievementState& GetAchievements(AchievementCategory category) const;
    double GetAchievementValue(AchievementCategory category, AchievementType type) const;
    // The value as goals read it: the best stage, hero level and fairy level count from 1.
    double GetAchievementProgress(AchievementCategory category, AchievementType type) const;
    void SetAchievementValue(AchievementCategory category, AchievementType type, double value);
    void AddAchievementValue(AchievementType type, double value, Tally tally = Tally::Add);
    int GetAchievementChecker(AchievementCategory category, int num) const;
    void SetAchievementChecker(AchievementCategory category, int num, int claims);
    int AchievementCheckerCnt(AchievementCategory category) const;
    // The row at which a permanent chain stands.
    int GetAchievePermanentIDX(int chain) const;
    bool CanClaimAchievement(AchievementCategory category, int num) const;
    // Claims a goal: pays its reward and shows it.
    void AddAchievementChecker(AchievementCategory category, int num);
    void UpdateAchiveCheck();
    bool GetAchieveCheck(AchievementCategory category) const { return GetAchievements(category).claimable; }
    bool CheckAchieve() const;

    // ---- Event missions (PlayerEvent.cpp)

    const EventState& GetEvent() const { return m_Event; }
    int GetEventDays() const { return m_Event.days; }
    void SetEventDays(int days) { m_Event.days = days; }
    std::chrono::sys_seconds GetEventEndDate() const { return m_Event.endDate; }
    // The same as "2031-04-05 23:59".
    std::string GetEventEndText() const;
    void SetEventEndDate(const std::string& text);
    int GetEventValueFromType(AchievementType type) const;
    int GetEventValueFromIDX(int mission) const;
    void SetEventValue(AchievementType type, double value) { m_Event.values.at(static_cast<size_t>(type)) = value; }
    void AddEventValue(AchievementType type, double value, Tally tally = Tally::Add);
    bool GetEventCheck(int mission) const { return mission >= 0 && m_Event.claimed.at(mission); }
    void SetEventCheck(int mission, bool claimed) { m_Event.claimed.at(mission) = claimed; }
    bool GetEventCheckable(int day) const;
    bool CheckEvent() const;
    void UpdateEventCheckable();
    // Claims a mission: pays its reward and shows it.
    void CompleteEventCheck(int mission);

    // ---- Tickets, entries and store limits (PlayerLimits.cpp); see TicketId for the charged rows

    int GetChargedItem(int row) const { return m_Limits.charged.empty() ? 0 : m_Limits.charged.at(row).count; }
    double GetChargedTime(int row) const { return m_Limits.charged.empty() ? -1 : m_Limits.charged.at(row).since; }
    void SetChargedItem(int row, int count, double since) { m_Limits.charged.at(row) = {count, since}; }
    void UseChargedItem(int row);
    void AddChargedItem(int row, int count, double since);

    int GetResetItem(int row) const { return m_Limits.resetItems.at(row); }
    void SetResetItem(int row, int value) { m_Limits.resetItems.at(row) = value; }
    void AddResetItem(int row, int change);

    static constexpr int GetMaxDungeon() { return 3; }
    int GetDungeon() const { return m_Limits.dungeon; }
    void SetDungeon(int entries) { m_Limits.dungeon = entries; }
    static bool GetDungeonEnableEntrance(int dungeon);
    // Spends a free entry, or else a bought one; false when there is neither.
    bool UserDungeon(int dungeon);
    int GetDungeonEEntranceCount(int content) const { return m_Limits.dungeonE.at(content).entranceCount; }
    int GetDungeonEBuyCount(int content) const { return m_Limits.dungeonE.at(content).buyCount; }
    void SetDungeonE(int content, const DungeonE& entries) { m_Limits.dungeonE.at(content) = entries; }
    void AddDungeonE(int content);
    // Tells how the dungeon being played ended, once the stage is back and no popup is open.
    void ShowDungeonResult(DungeonOutcome outcome);

    static constexpr int GetMaxTower() { return 1; }
    int GetTower() const { return m_Limits.tower; }
    void SetTower(int entries) { m_Limits.tower = entries; }
    void UseTower();

    void SetStoreDaily(int package, int count, Post post = Post::Yes);
    // True while the package is not owned, and so may be bought.
    bool CheckStoreDaily(int package) const;
    int GetStoreDailyCnt(int package) const;
    std::span<const DailyPackage> GetDailyPackages() const { return m_Limits.dailyPackages; }
    // Mails the day's share of every owned package.
    void GetStoreDaily();

    void ResetSecret_Store(int tab);
    const SecretStoreSlot& GetSecret_Store(int tab, int slot) const { return m_Limits.secretStore.at(tab).at(slot); }
    void SetSecret_Store(int tab, int slot, const SecretStoreSlot& offer)
    {
        m_Limits.secretStore.at(tab).at(slot) = offer;
    }
    int GetSecret_StoreSNum(int tab, int slot) const { return GetSecret_Store(tab, slot).num; }
    int GetSecret_StoreSLimit(int tab, int slot) const { return GetSecret_Store(tab, slot).limit; }
    int GetSecret_StoreSCnt(int tab, int slot) const { return GetSecret_Store(tab, slot).count; }
    void UseSecret_StoreSCnt(int tab, int slot);
    // The table row that a slot offers: its name, product and price.
    const SecretStoreRecord& GetSecret_StoreProduct(int tab, int slot) const;

    // ---- Game speed and what time brings (PlayerClock.cpp)

    void Update() override;
    // The game-speed factor of the scene on screen.
    float GetPlaySpeed() const;
    int GetBoughtPlaySpeed() const { return m_Boosts.playSpeed; }
    void SetPlaySpeed(int speed) { m_Boosts.playSpeed = speed; }
    double GetPlaySpeedTime() const { return m_Boosts.playSpeedEnd; }
    void SetPlaySpeedTime(double end) { m_Boosts.playSpeedEnd = end; }
    // Also sets the time scale, which ends a pause.
    void ChangeSpeed(int speed, double seconds, SpeedPeriod period);
    // A speed as a reward: it replaces a lower one, extends an equal one and yields to a higher one.
    void GrantSpeed(int speed, double seconds);
    double GetAutoSkill() const { return m_Boosts.autoSkillEnd; }
    void SetAutoSkill(double end, Post post = Post::Yes);

    // ---- Colosseum and seasons (PlayerColosseum.cpp)

    const ColosseumState& GetColosseum() const { return m_Colosseum; }
    int GetColosseumNum() const { return m_Colosseum.season; }
    void SetColosseumNum(int season) { m_Colosseum.season = season; }
    int GetColosseumRank() const { return m_Colosseum.rank; }
    void SetColosseumRank(int rank) { m_Colosseum.rank = rank; }
    int GetColosseumWin() const { return m_Colosseum.wins; }
    void SetColosseumWin(int wins) { m_Colosseum.wins = wins; }
    int GetColosseumCnt() const { return m_Colosseum.battles; }
    void SetColosseumCnt(int battles) { m_Colosseum.battles = battles; }
    int GetColosseumScore() const { return m_Colosseum.score; }
    void SetColosseumScore(int score) { m_Colosseum.score = score; }
    int GetColosseumLose() const { return m_Colosseum.battles - m_Colosseum.wins; }
    float GetColosseumWinRate() const;
    void AddColosseumCnt();
    void AddColosseumWin(int score);
    // Takes back a battle that was left before it began, and returns its ticket.
    void CancelColosseum();
    void SetSaveRank(const SeasonResult& result) { m_Colosseum.lastSeason = result; }
    void SetSaveBattleRank(const SeasonResult& result) { m_Colosseum.lastBattleSeason = result; }
    // These two claim the reward of the last season, or say that there is none.
    void GetSaveRank();
    void GetSaveBattleRank();
    bool CheckBattleRank() const { return m_Colosseum.lastBattleSeason.rank > 0; }

    // ---- Expeditions (PlayerExpeditions.cpp)

    double GetExplorationTime(int area) const { return m_Expeditions.at(area).endTime; }
    void SetExplorationTime(int area, double endTime, Post post = Post::Yes);
    std::span<const int> GetExplorationHeroes(int area) const { return m_Expeditions.at(area).heroes; }
    int GetExplorationHero(int area, int position) const { return m_Expeditions.at(area).heroes.at(position); }
    int GetExplorationHeroCnt(int area) const { return static_cast<int>(GetExplorationHeroes(area).size()); }
    void AddExplorationHero(int area, int hero, Post post = Post::Yes);
    void RemoveExplorationHero(int area, int position);
    // True when the hero is on no expedition.
    bool CheckExplorationHero(int hero) const;
    void ExplorationCheck();
    bool GetExplorationCheck() const { return m_ExplorationCheck; }

    // ---- Player skills and temple (PlayerSkills.cpp)

    // The row of the n-th listed skill, or -1.
    static int GetPlayerSkillIDX(int ordinal);
    int GetPlayerSkillEnchant(int skill) const { return m_Skills.levels.at(skill); }
    void SetPlayerSkillEnchant(int skill, int level) { m_Skills.levels.at(skill) = level; }
    // The buyer calls UpdatePlayerSkillBuff afterwards.
    void AddPlayerSkillEnchant(int skill, int levels);
    bool GetPlayerSkillIsMaxEnchant(int skill) const;
    int GetPlayerSkillEnchantTotalPriceValue(int skill) const;
    void UpdatePlayerSkillBuff();
    float GetPlayerSkillBuff(AbilityType ability) const { return static_cast<float>(m_Skills.buffs[ability]); }

    int GetTemple() const { return m_Progress.temple; }
    void SetTemple(int temple, Post post = Post::Yes);
    // Of the temple that is served, and of any.
    int GetTempleGrade() const { return GetTempleGrade(m_Progress.temple); }
    int GetTempleGrade(int temple) const;
    void SetTempleCool();
    // 1 just after the temple skill was used, 0 or less when it is ready.
    double GetTempleCoolPer() const;

    // ---- Tutorial and guide quest (PlayerGuidance.cpp); the tutorial posts its own steps

    bool CheckTuto(std::string_view name) const { return m_Progress.tutorials.contains(name); }
    void AddTuto(std::string_view name, int step) { m_Progress.tutorials.emplace(name, step); }
    // Moves a recorded tutorial on by one step.
    void SetTuto(std::string_view name);
    int GetTuto(std::string_view name) const;
    const auto& GetTutorials() const { return m_Progress.tutorials; }
    int GetQuest() const { return m_Progress.quest; }
    // Moves the guide quest on by the given number of steps.
    void SetQuest(int steps, Post post = Post::Yes);

private:
    static constexpr int FirstBossCountdown = 10;

    AccountSync& Sync() const;
    bool IsItem(int item) const;
    void Spend(int item, double amount);
    void SpendDiamonds(double amount);
    void RaiseBest(AchievementType type, int value);
    void BeatBest(AchievementCategory category, AchievementType type, int value);
    void LevelUp();
    int FairyLvAfter(int levels) const;
    float FairyDiscount(AbilityType ability) const;
    bool MeetsFairyRequirement(int fairy) const;
    AchievementState& Achievements(AchievementCategory category);
    std::optional<int> ComputedCounter(AchievementType type) const;
    Routine DelayShowDungeonResult(DungeonOutcome outcome);
    void CountPlayHour();
    void RechargeTickets();
    void RechargeOneByOne(int row, float pace);
    bool ClaimSeason(SeasonResult& result, int diamonds, TextId message);

    AccountSync* m_Sync = nullptr;
    bool m_CheckTime = false;

    // What the server keeps, and what is worked out from it.
    AccountState m_Account;
    ProgressState m_Progress;
    BoostState m_Boosts;
    std::vector<ItemStock> m_Items;
    RosterState m_Roster;
    std::array<Party, 3> m_Parties;
    std::vector<OwnedArtifact> m_Artifacts;
    FairyState m_Fairy;
    PlayerSkillState m_Skills;
    std::array<AchievementState, AchievementCategoryCount> m_Achievements;
    EventState m_Event;
    LimitState m_Limits;
    ColosseumState m_Colosseum;
    std::vector<Expedition> m_Expeditions;
    bool m_ExplorationCheck = false;

    // What belongs to this run of the game and outlasts a new login.
    NewBadges m_Badges;
    int m_BossAutoCnt = FirstBossCountdown;
    int m_PlayDungeon = -1;
    int m_PlayRaidIDX = -1;
    int m_VoiceRotation = 0;
    double m_TempleCool = 0;
};

inline PlayerMgr& Player()
{
    return *PlayerMgr::Instance();
}

}  // namespace game
