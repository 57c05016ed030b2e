/*
 * Turns the store sheets into table rows: limits, tickets and counts first, then the daily, normal
 * and secret stores. In the daily and normal stores an offer's rewards go two ways, into a row of
 * the Package table and into a description composed in every language, and the offer's own row
 * holds the positions of both. Rows refer to each other by position, so the order of the sheets
 * and of the loops is part of the result.
 */
#include "pack/tables/Job.h"

namespace pack::tables {

namespace {

constexpr auto Tabs = WordList("Diamonds", "Bundles", "Gold", "Summon", "Boosts");
constexpr auto Badges = WordList("", "Hot", "Best", "Free");
constexpr auto FixedTickets =
    WordList("Arena", "ArenaRefresh", "Raid", "SecretStoreRefresh", "EventStage", "ExpeditionClaim");
constexpr auto Amounts =
    WordList("ShardsPerDraw", "SecretStoreRefreshPrice", "DungeonEntryPrice", "Spare", "TowerDoublingPrice");

constexpr int PaidByVideo = -2;
constexpr int EveryEdition = 0;
constexpr int NoDiscount = 0;
constexpr size_t PackageSlots = 6;
constexpr size_t DailySlots = 2;
constexpr int SlowestBoost = 2;
constexpr int SecretSlots = 20;
constexpr int Minute = 60;
constexpr int Hour = 3600;

// Pins a sheet's leading rows by comparing keys position by position, while rows after them may be
// added freely. If Arena and ArenaRefresh change places, the check already fails at row 0.
void RequireFirstRows(const Sheet& sheet, std::span<const std::string_view> keys)
{
    for (int row = 0; row < std::ssize(keys); ++row)
        sheet[row].Require(sheet[row].Key() == keys[row], fmt::format("the game knows row {} as {}", row, keys[row]));
}

void PackLimits(Job& job)
{
    for (const Record& counter : job.sources["ResetItem"]) {
        job.tables["ResetItem"].Add(counter.Count("most", 1),
                                    counter.Choice("resets", WordList("Never", "Daily", "Weekly", "Monthly")));
    }

    const Sheet& tickets = job.sources["ChargedItem"];
    RequireFirstRows(tickets, FixedTickets);
    tickets[0].Require(tickets[0].Count("seconds") < Hour, "the arena's clock shows less than an hour");
    for (const Record& ticket : tickets)
        job.tables["ChargedItem"].Add(ticket.Count("most", 1), ticket.Count("seconds", 1));

    RequireFirstRows(job.sources["Event_Count"], Amounts);
    for (const Record& amount : job.sources["Event_Count"])
        job.tables["Event_Count"].Add(amount.Count("count"));
}

// Whole hours are told in hours and all else in minutes, without the remaining seconds: 7200
// becomes 2 hours, 5400 becomes 90 minutes and 90 becomes 1 minute.
Phrase Duration(const Wording& wording, int seconds)
{
    return seconds % Hour == 0 ? wording.Fill("PhraseHours", {seconds / Hour})
                               : wording.Fill("PhraseMinutes", {seconds / Minute});
}

bool IsGold(const Job& job, const Record& offer, const Reward& reward)
{
    return reward.kind == Kind::Item && reward.id == job.goods.Item("Gold", offer);
}

Phrase Describe(Job& job, const Record& offer, const Reward& reward)
{
    const Wording& wording = job.wording;
    // Gold is an item too, so it must be caught before PhraseAmount, which would quote the count.
    // The text {0} goes in as a value and so remains in the finished phrase; Join and the later
    // Fill calls also take that phrase as a value, not as their pattern.
    if (IsGold(job, offer, reward))
        return wording.Fill("PhraseGold", {std::string("{0}")});  // the game knows what the fairy earns
    // The id of a speed is the factor itself and its count is in seconds: id 2 with count 1800
    // reads as speed 2 for 30 minutes.
    if (reward.kind == Kind::Speed)
        return wording.Fill("PhraseSpeed", {reward.id, Duration(wording, reward.count)});
    if (reward.kind == Kind::AutoSkill)
        return wording.Fill("PhraseAutoSkill", {Duration(wording, reward.count)});
    if (reward.kind != Kind::Draw)
        return wording.Fill("PhraseAmount", {job.goods.Name(reward.kind, reward.id), reward.count});

    // A draw's id is a position in Gacha's list of kinds, and the kind found there becomes the
    // middle of the text's key.
    const std::string prizes = fmt::format("Draw{}Name", job.sources["Gacha"].Values("kind")[reward.id]);
    return wording.Fill(reward.count == 1 ? "PhraseOneDraw" : "PhraseDraws",
                        {wording.Get(prizes, offer.Where()), reward.count});
}

Phrase Describe(Job& job, const Record& offer, const std::vector<Reward>& rewards)
{
    std::vector<Phrase> phrases;
    phrases.reserve(rewards.size());
    for (const Reward& reward : rewards)
        phrases.push_back(Describe(job, offer, reward));
    // Join takes its first phrase with at(0), so an offer without rewards throws here.
    return job.wording.Join(phrases);
}

std::vector<Reward> Contents(Job& job, const Record& offer)
{
    return job.goods.GiveList(offer, "contents", PackageSlots,
                              {Kind::Item, Kind::Artifact, Kind::Speed, Kind::Box, Kind::Draw, Kind::AutoSkill});
}

// Takes the contents by value because the shift below must not reach the caller's rewards, from
// which Describe quotes the real factor. Speed 2 is stored as 0 and speed 3 as 1.
int AddPackage(Job& job, std::vector<Reward> contents, const std::vector<Reward>& daily)
{
    // Packages alone number the speeds from 0.
    for (Reward& reward : contents)
        reward.id -= reward.kind == Kind::Speed ? SlowestBoost : 0;
    return job.tables["Package"].Add(RewardCells(contents, PackageSlots), RewardCells(daily, DailySlots));
}

// What is paid, the price, a second price and a discount; the game reads only the first two.
std::array<int, 4> PriceCells(Job& job, const Record& offer)
{
    // Video is a word and not an amount, so it is handled before Charge reads the column. An
    // ordinary price of 500 of item 3 gives the cells 3, 500, 500 and 0.
    if (offer.Text("price") == "Video")
        return {PaidByVideo, 0, 0, NoDiscount};
    const Reward price = job.goods.Charge(offer, "price");
    return {price.id, price.count, price.count, NoDiscount};
}

// Row finds equal words again, so all offers share one row of the language table.
int Thanks(Job& job)
{
    return job.wording.Row(job.wording.Fill("PhraseThanks"));
}

void PackDailyOffer(Job& job, const Record& offer)
{
    const std::vector<Reward> contents = Contents(job, offer);
    const std::vector<Reward> daily =
        job.goods.GiveList(offer, "daily", DailySlots, {Kind::Item, Kind::Artifact, Kind::Speed, Kind::Box});
    // Both lists are quoted in the info text below, where gold would leave the {0} from Describe
    // standing.
    for (const std::vector<Reward>& rewards : {contents, daily}) {
        for (const Reward& reward : rewards)
            offer.Require(!IsGold(job, offer, reward), "the daily store cannot show an amount of gold");
    }
    const int days = offer.Count("days", 1);
    const Phrase info =
        job.wording.Fill("PhraseSubscription", {Describe(job, offer, contents), Describe(job, offer, daily), days});
    job.tables["Store_Daily"].Add(job.Name("Offer", offer), job.wording.Row(info), EveryEdition, PriceCells(job, offer),
                                  AddPackage(job, contents, daily), offer.Key(), days, offer.Count("picture"),
                                  Thanks(job));
}

void PackOffer(Job& job, const Record& offer)
{
    const std::vector<Reward> contents = Contents(job, offer);
    // The first reward alone decides whether this is an offer of draws, and the comparison below
    // refuses a mismatch in either direction.
    const bool draws = contents.front().kind == Kind::Draw;
    offer.Require(draws == (offer.Text("tab") == "Summon"), "draws are sold on the Summon tab, and nothing else is");
    // Rows of both stores carry the offer's key, so one key must not stand for two offers.
    offer.Require(!job.sources["Store_Daily"].Find(offer.Key()), "the daily store has this key too");

    // This only notes the sprite, numbered by the badge's position in its list, so Hot asks for
    // number 1. The lookup happens when CheckResources calls RequireAll.
    job.needs.Sprite(offer, "Icon_shop_itemnotice_", offer.Choice("badge", Badges));
    // Limit and stock are stored as positions in ResetItem and ChargedItem, or None if the column
    // is empty. They hold because PackLimits writes one row for each record, in the order of the
    // sheet.
    job.tables["Store_Normal"].Add(
        job.Name("Offer", offer), job.wording.Row(Describe(job, offer, contents)), offer.Choice("tab", Tabs),
        EveryEdition, PriceCells(job, offer), AddPackage(job, contents, {}), offer.Key(),
        job.sources.OptionalRow(offer, "limit", "ResetItem"), job.sources.OptionalRow(offer, "stock", "ChargedItem"),
        offer.Count("picture"), draws ? None : Thanks(job), offer.Choice("badge", Badges));
}

// Each product in an offer's pool gets a row of its own with the offer's full weight. Without a
// stock the weight counts as slots that are always taken: three products of weight 2 take six.
void PackSecretStore(Job& job)
{
    constexpr int OnlyTab = 0;
    const Sheet& offers = job.sources["Secret_Store"];
    int fixedSlots = 0;
    bool anyDrawn = false;
    for (const Record& offer : offers) {
        const Reward price = job.goods.Charge(offer, "price");
        const bool drawn = offer.Has("stock");
        const int weight = offer.Count("weight", 1);
        anyDrawn = anyDrawn || drawn;
        for (const Reward& product : job.goods.GivePool(offer, "product", {Kind::Item, Kind::Artifact})) {
            job.tables["Secret_Store"].Add(job.wording.Row(job.goods.Name(product.kind, product.id)), OnlyTab, price.id,
                                           price.count, NoDiscount, offer.Flag("highlight") ? 1 : 0, product.Cells(),
                                           drawn ? 1 : 0, drawn ? offer.Count("stock", 1) : 0, weight);
            fixedSlots += drawn ? 0 : weight;
        }
    }
    // Twenty fixed slots pass; eighteen pass only if some offer with a stock can be drawn for the
    // rest; twenty-one fail in any case.
    offers.Require(fixedSlots == SecretSlots || (fixedSlots < SecretSlots && anyDrawn), "must fill twenty slots");
}

}  // namespace

void PackStores(Job& job)
{
    PackLimits(job);

    // Accounts remember a daily package by its row, so these come first, where a new offer does not move them.
    for (const Record& offer : job.sources["Store_Daily"])
        PackDailyOffer(job, offer);
    for (const Record& offer : job.sources["Store_Normal"])
        PackOffer(job, offer);
    PackSecretStore(job);
}

}  // namespace pack::tables
