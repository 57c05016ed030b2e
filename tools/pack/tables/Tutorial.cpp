/*
 * Holds the sheets and the new account's file against the fixed steps of the tutorial, and adds no
 * table rows. The checks work out what a step costs or gives and refuse the row or element that
 * does not fit. The constants repeat what the tutorial does, and several are row positions, so
 * moving rows in a sheet can fail a check.
 */
#include "pack/Element.h"
#include "pack/tables/Bonus.h"
#include "pack/tables/Job.h"

#include <cmath>

// The tutorial leads the player by the hand and cannot be left, so whatever it asks for must be possible.
namespace pack::tables {

namespace {

constexpr size_t StartingHeroes = 3;
constexpr int FairyLevels = 20;
constexpr int HeroLevels = 5;
constexpr double GoldForHeroLevels = 200000;
constexpr size_t FreeDrawKind = 2;
constexpr int PlayerSkill = 6;
constexpr int PlayerSkillLevels = 5;
constexpr int FirstRebirthStones = 200;
constexpr int ClaimedChain = 2;
constexpr int RebirthsTaught = 5;
constexpr int OfferingsGiven = 5;

// Adds up the first levels, rounding each one up before it is added. The growth is per mille on
// top of 1: a cost of 10 with a growth of 500 gives 10, 15 and 22.5, rounded to 23, so three
// levels cost 48.
double CostOfLevels(const Record& curve, int levels)
{
    const double growth = 1 + curve.Rate("costGrowth") / static_cast<double>(Whole);
    double cost = 0;
    for (int level = 0; level < levels; ++level)
        cost += std::ceil(curve.Number("cost") * std::pow(growth, level));
    return cost;
}

void CheckNewAccount(Job& job)
{
    const engine::XmlFile file(job.sources.Read(NewAccountFile), NewAccountFile);
    const Element account(file);
    std::vector<const Record*> heroes;
    double gold = 0;
    for (const Element& gift : account.Children()) {
        if (gift.Name() != "hero") {
            gold += gift.Text("key") == "Gold" ? gift.Number("amount") : 0;
            continue;
        }
        // The list is empty only until the first hero is stored, so that hero must have the party
        // flag and later ones must not. Other gifts in between do not matter.
        if (gift.Flag("party") != heroes.empty())
            gift.Refuse("the tutorial starts with only the first hero in the party");
        heroes.push_back(&job.sources["Hero"].Named(gift.Text("key"), gift.Where()));
    }
    if (heroes.size() != StartingHeroes)
        account.Refuse("the tutorial needs three heroes");
    if (gold < CostOfLevels(job.sources["Fairy"][0], FairyLevels))
        account.Refuse("the gold does not buy the tutorial's twenty fairy levels");

    // The sum runs on from hero to hero, so the limit holds for all fifteen levels together. At
    // 70000 for each hero, the third brings it to 210000 and its build is refused.
    double cost = 0;
    for (const Record* hero : heroes) {
        hero->Require(hero->Text("found") == "Start", "a new account has this hero, so it is found at the Start");
        job.goods.NoteGiven(Kind::Hero, hero->Position());
        const Record& build = job.sources.Follow(*hero, "build", "Build");
        cost += CostOfLevels(build, HeroLevels);
        build.Require(cost <= GoldForHeroLevels, "the tutorial's 200000 gold must buy five levels for each hero");
    }
    // The count of heroes was checked above, so there is a first one, and it is the one in the
    // party.
    heroes[0]->Require(heroes[0]->Count("stars") > 0, "the first hero needs a star, or it has no skill button");
}

void CheckDraws(Job& job)
{
    const Sheet& gacha = job.sources["Gacha"];
    const std::string_view freeKind = gacha.Values("kind")[FreeDrawKind];
    // A hero found at the Start is already in the new account, so drawing it would not add a
    // fourth.
    const auto isNewHero = [&job](const Reward& prize) {
        return prize.kind == Kind::Hero && job.sources["Hero"][prize.id].Text("found") != "Start";
    };
    for (const Record& row : gacha) {
        if (row.Text("kind") != freeKind)
            continue;
        const std::vector<Reward> prizes = job.goods.GivePool(row, "prize", {Kind::Item, Kind::Hero, Kind::Artifact});
        // Any prize of the pool may come up, so a single item or starting hero among them is
        // enough to refuse the row.
        row.Require(std::ranges::all_of(prizes, isNewHero), "the tutorial's draw must give a fourth hero");
    }

    const Sheet& store = job.sources["Store_Normal"];
    constexpr auto Draws = WordList("1", "11");
    size_t place = 0;
    for (const Record& offer : store) {
        // Offers of other tabs may stand in between, as place moves on only at a Summon offer. The
        // last word of the contents is the number of draws, and Summon offers after the second are
        // not looked at.
        if (offer.Text("tab") == "Summon" && place < Draws.size())
            offer.Require(offer.Words("contents").back() == Draws[place++],
                          "the Summon tab starts with 1 and 11 draws");
    }
    // Catches a sheet with fewer than two Summon offers, which the loop alone would let pass.
    store.Require(place == Draws.size(), "the Summon tab starts with 1 and 11 draws");
}

void CheckPlayerSkills(Job& job)
{
    const Sheet& skills = job.sources["Player_Skill"];
    const Record& taught = skills[PlayerSkill];
    taught.Require(taught.Text("tab") == "Normal" && taught.Count("place") == 1 && taught.Count("rebirths") <= 1,
                   "the tutorial buys this skill from the top of the Normal tab after one rebirth");

    const Reward price = job.goods.Charge(taught, "price");
    double cost = 0;
    // The price rises by the same step at each level: 20 with 10 more gives 20, 30, 40, 50 and 60,
    // which is exactly the 200 allowed.
    for (int level = 0; level < PlayerSkillLevels; ++level)
        cost += price.count + static_cast<double>(level) * taught.Count("more");
    taught.Require(price.id == job.goods.Item("Dawnstone", taught) && cost <= FirstRebirthStones &&
                       taught.Count("levels") >= PlayerSkillLevels,
                   "the tutorial's 200 Dawnstones must buy five levels");

    for (const Record& skill : skills) {
        const bool keepsStages = ReadBonuses(skill, "bonus", 1).front().name == "KeptStages";
        skill.Require(!keepsStages || skill.Count("rebirths") >= RebirthsTaught,
                      "tutorials start at the first stage, so KeptStages needs five rebirths");
    }
}

}  // namespace

void CheckTutorial(Job& job)
{
    CheckNewAccount(job);
    CheckDraws(job);
    CheckPlayerSkills(job);

    const Record& chain = job.sources["Achievement"][ClaimedChain];
    chain.Require(chain.Text("counter") == "Rebirths" && chain.Counts("goals").front() == 1,
                  "the tutorial claims this chain after the first rebirth");
    // Only the front of each list counts, which is the first donation; later ones may cost more
    // and need heroes.
    for (const Record& temple : job.sources["Temple"]) {
        temple.Require(temple.Counts("offerings").front() <= OfferingsGiven &&
                           temple.Counts("heroesNeeded").front() == 0,
                       "the tutorial's five offerings must pay for the first donation");
    }
}

}  // namespace pack::tables
