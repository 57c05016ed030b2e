/*
 * Fills the item table with the rows of the Item sheet, followed by one shard for each hero that
 * can be owned. Both parts take their sale price through Goods, which thereby learns what selling
 * gives. Items whose use or source lies in the game's rules are noted by hand, so that
 * CheckEconomy can judge the whole once the other tables are packed.
 */
#include "pack/tables/Job.h"

namespace pack::tables {

namespace {

constexpr auto ItemKinds = WordList("Currency", "Shard", "Material", "Usable");
constexpr int ShardKind = 1;

// An item that is known by its row number, which PackItems compares with the key.
struct FixedItem {
    int row;
    std::string_view key;
    bool spentByRules;  // the game's own rules take it, without a price in any table
};
constexpr auto FixedItems = std::to_array<FixedItem>({{0, "StoreDiamond", true},
                                                      {1, "Diamond", true},
                                                      {2, "Gold", true},
                                                      {3, "Dawnstone", false},
                                                      {7, "StarToken", false},
                                                      {8, "BossTicket", true},
                                                      {10, "LuckyScroll", true},
                                                      {11, "Bell", false},
                                                      {13, "Offering", true}});

}  // namespace

void PackItems(Job& job)
{
    const Sheet& items = job.sources["Item"];
    for (const auto& [row, key, spentByRules] : FixedItems) {
        items[row].Require(items[row].Key() == key, fmt::format("the game knows row {} as {}", row, key));
        if (spentByRules)
            job.goods.NoteSpent(row);
    }
    // Gold counts as given even if no reward in a sheet hands it out.
    job.goods.NoteGiven(Kind::Item, items.Find("Gold")->Position());

    Table& table = job.tables["item"];
    for (const Record& item : items) {
        // Currency has no sale price: the default Reward writes -1 as the item and 0 as the count.
        const bool listed = item.Text("kind") != "Currency";
        const Reward sale = listed ? job.goods.GiveItem(item, "sellsFor") : Reward{};
        table.Add(job.Name("Item", item), job.Info("Item", item), item.Choice("kind", ItemKinds), sale.id, sale.count);
    }

    Wording& wording = job.wording;
    // The shards must follow the sheet's items in the order of Heroes(). The table's size is the
    // number of the row about to be added: with 40 items in the sheet, the first hero's shard is
    // item 40, and its name is looked up by that number.
    for (const Record* hero : job.goods.Heroes()) {
        const Reward sale = job.goods.GiveItem(job.sources["Rarity"][hero->Count("stars")], "shardSellsFor");
        table.Add(wording.Row(job.goods.Name(Kind::Item, table.Size())),
                  wording.Row(wording.Fill("PhraseShardInfo", {wording.Name("Hero", *hero)})), ShardKind, sale.id,
                  sale.count);
    }
}

void CheckEconomy(Job& job)
{
    job.goods.RequireAllObtainable();
    // Only the sheet's own items are looked at here, not the shards.
    for (const Record& item : job.sources["Item"])
        item.Require(item.Text("kind") == "Material" || job.goods.IsSpent(item.Position()), "nothing takes this item");
}

}  // namespace pack::tables
