/*
 * Turns the server's content files into one JSON document, putting table rows in place of keys.
 * PackServer loads the tables once and hands them to PackNewAccount and PackRival, which both use
 * PackHero to check a hero and FullParty to bring a party to its fixed size. A key or value that
 * breaks a rule ends the step with an error that names its place in the source.
 */
#include "pack/server/ServerStep.h"

#include "pack/Context.h"
#include "pack/Element.h"
#include "pack/Sheet.h"
#include "pack/text/TextCatalog.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace pack {
namespace {

using Json = nlohmann::json;

const std::string Folder = "content/server";
const std::string TableFolder = "content/tables";

constexpr size_t PartySize = 4;
// Stands in the `row` of a party slot that has no hero.
constexpr int NoHero = -1;
constexpr int HighestGrade = 4;

Sheet ReadSheet(const Context& context, const std::string& path)
{
    return {context.Read(path), path};
}

struct Tables {
    Sheet heroes, rarities, items, fairies;
};

// Gives a hero as its table row, grade and awakening. The stars serve both as the row in the
// rarity table and as the start of the awakening count: 3 stars and 2 awakenings need a
// maxAwakening of at least 5 in row 3, and are written as 5.
Json PackHero(const Tables& tables, std::string_view key, int grade, int awakenings, const SourceLine& where)
{
    const Record& hero = tables.heroes.Named(key, where);
    // Only heroes with something in `found` can be owned or fielded here.
    if (!hero.Has("found"))
        throw ContentError(where, fmt::format("{} is an enemy", key));
    const int stars = hero.Count("stars");
    if (grade > HighestGrade || stars + awakenings > tables.rarities[stars].Count("maxAwakening"))
        throw ContentError(where, fmt::format("{} cannot rise that far", key));
    return {{"row", hero.Position()}, {"grade", grade}, {"awakening", stars + awakenings}};
}

// Pads a short party at its end, so rows 7 and 2 become 7, 2, -1, -1. The empty slot must have the
// form of the other entries: a bare number for the new account, an object for a rival.
Json FullParty(Json party, const Json& emptySlot, const SourceLine& where)
{
    if (party.empty() || party.size() > PartySize)
        throw ContentError(where, "a party has one to four heroes");
    party.insert(party.end(), PartySize - party.size(), emptySlot);
    return party;
}

Json PackNewAccount(const Context& context, const Tables& tables)
{
    const std::string path = Folder + "/NewAccount.xml";
    const engine::XmlFile file(context.Read(path), path);
    const Element root(file);
    Json heroes = Json::array();
    Json party = Json::array();
    Json items = Json::array();
    for (const Element& gift : root.Children()) {
        if (gift.Name() == "hero") {
            gift.Allow({"key", "party"});
            // A gifted hero starts at grade 0 with no awakenings beyond its stars.
            heroes.push_back(PackHero(tables, gift.Text("key"), 0, 0, gift.Where()));
            // The party names heroes by table row, in the order in which the flagged gifts are
            // written.
            if (gift.Flag("party"))
                party.push_back(heroes.back()["row"]);
        } else if (gift.Name() == "item") {
            gift.Allow({"key", "amount"});
            // Becomes a two-element array of row and amount, without names.
            items.push_back({tables.items.RowOf(gift.Text("key"), gift.Where()), gift.Number("amount")});
        } else {
            gift.Refuse("an account starts with heroes and items only");
        }
    }
    return {{"namePrefix", root.Text("name")},
            {"heroes", heroes},
            {"party", FullParty(party, NoHero, root.Where())},
            {"items", items}};
}

Json PackRival(const Record& rival, const Tables& tables)
{
    const SourceLine& where = rival.Where();
    Json party = Json::array();
    for (const std::string_view key : rival.Words("party"))
        party.push_back(PackHero(tables, key, rival.Count("grade"), rival.Count("awakenings"), where));

    const Json fighter{{"name", rival.Text("name")},
                       {"level", rival.Count("level", 1) - 1},
                       {"fairy", tables.fairies.RowOf(rival.Text("fairy"), where)},
                       {"party", FullParty(party, {{"row", NoHero}, {"grade", -1}, {"awakening", -1}}, where)},
                       {"artifacts", Json::array()}};
    return {{"score", rival.Count("score")}, {"fighter", fighter}};
}

void PackServer(Context& context)
{
    const auto table = [&context](std::string_view name) {
        return ReadSheet(context, fmt::format("{}/{}.csv", TableFolder, name));
    };
    // The order must follow the fields of Tables. All four are sheets, so a swap would still
    // compile.
    const Tables tables{table("Hero"), table("Rarity"), table("Item"), table("FairyAlbum")};
    const TextCatalog texts = ReadTexts(context.SourceFolder());
    // These two keys are named by this code and not by a content file, so the text table itself is
    // given as their place.
    const SourceLine mailTexts{TextFolder + "/mail.csv"};

    Json content{{"newAccount", PackNewAccount(context, tables)},
                 {"rivals", Json::array()},
                 {"couponTitle", texts.RowOf("CouponMailTitle", mailTexts)},
                 {"couponText", texts.RowOf("CouponMailText", mailTexts)}};
    // The temporary sheet lives until the loop ends, because the loop ranges over it directly.
    for (const Record& rival : ReadSheet(context, Folder + "/Rivals.csv"))
        content["rivals"].push_back(PackRival(rival, tables));
    context.Write("Server/content.json", content.dump());
}

}  // namespace

Step ServerStep()
{
    return {.name = "server", .inputs = {Folder, TableFolder, TextFolder, "tools/pack/server"}, .run = PackServer};
}

}  // namespace pack
