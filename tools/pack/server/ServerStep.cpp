#include "pack/server/ServerStep.h"

#include "engine/base/Strings.h"
#include "pack/Context.h"
#include "pack/Csv.h"
#include "pack/Element.h"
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
constexpr int NoHero = -1;
constexpr int HighestGrade = 4;

// A CSV file whose fields are read by the name of their column.
class Sheet {
public:
    Sheet(const Context& context, const std::string& path) : m_Csv(ParseCsv(context.Read(path), path)) {}

    int Size() const { return static_cast<int>(m_Csv.rows.size()); }
    const SourceLine& Where(int row) const { return m_Csv.rows.at(row).where; }
    const std::string& Text(int row, std::string_view column) const
    {
        return m_Csv.rows.at(row).fields[m_Csv.Column(column)];
    }

    int Count(int row, std::string_view column, int least = 0) const
    {
        const std::optional<int> count = engine::ParseInt(Text(row, column));
        if (!count || *count < least)
            throw ContentError(Where(row), fmt::format("{} must be a whole number of at least {}", column, least));
        return *count;
    }

    // `where` is the place that names the key.
    int RowOf(std::string_view key, const SourceLine& where) const
    {
        for (int row = 0; row < Size(); ++row)
            if (Text(row, "key") == key)
                return row;
        throw ContentError(where, fmt::format("{} has no \"{}\"", m_Csv.header.where.file, key));
    }

private:
    Csv m_Csv;
};

struct Tables {
    Sheet heroes, rarities, items, fairies;
};

Json PackHero(const Tables& tables, std::string_view key, int grade, int awakenings, const SourceLine& where)
{
    const int row = tables.heroes.RowOf(key, where);
    if (tables.heroes.Text(row, "found").empty())
        throw ContentError(where, fmt::format("{} is an enemy", key));
    const int stars = tables.heroes.Count(row, "stars");
    if (grade > HighestGrade || stars + awakenings > tables.rarities.Count(stars, "maxAwakening"))
        throw ContentError(where, fmt::format("{} cannot rise that far", key));
    return {{"row", row}, {"grade", grade}, {"awakening", stars + awakenings}};
}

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
            heroes.push_back(PackHero(tables, gift.Text("key"), 0, 0, gift.Where()));
            if (gift.Flag("party"))
                party.push_back(heroes.back()["row"]);
        } else if (gift.Name() == "item") {
            gift.Allow({"key", "amount"});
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

Json PackRival(const Sheet& rivals, int row, const Tables& tables)
{
    const SourceLine& where = rivals.Where(row);
    Json party = Json::array();
    for (const std::string_view key : engine::SplitWords(rivals.Text(row, "party")))
        party.push_back(PackHero(tables, key, rivals.Count(row, "grade"), rivals.Count(row, "awakenings"), where));

    const Json fighter{{"name", rivals.Text(row, "name")},
                       {"level", rivals.Count(row, "level", 1) - 1},
                       {"fairy", tables.fairies.RowOf(rivals.Text(row, "fairy"), where)},
                       {"party", FullParty(party, {{"row", NoHero}, {"grade", -1}, {"awakening", -1}}, where)},
                       {"artifacts", Json::array()}};
    return {{"score", rivals.Count(row, "score")}, {"fighter", fighter}};
}

void PackServer(Context& context)
{
    const auto table = [&context](std::string_view name) {
        return Sheet(context, fmt::format("{}/{}.csv", TableFolder, name));
    };
    const Tables tables{table("Hero"), table("Rarity"), table("Item"), table("FairyAlbum")};
    const TextCatalog texts = ReadTexts(context.SourceFolder());
    const SourceLine mailTexts{TextFolder + "/mail.csv"};

    Json content{{"newAccount", PackNewAccount(context, tables)},
                 {"rivals", Json::array()},
                 {"couponTitle", texts.RowOf("CouponMailTitle", mailTexts)},
                 {"couponText", texts.RowOf("CouponMailText", mailTexts)}};
    const Sheet rivals(context, Folder + "/Rivals.csv");
    for (int row = 0; row < rivals.Size(); ++row)
        content["rivals"].push_back(PackRival(rivals, row, tables));
    context.Write("Server/content.json", content.dump());
}

}  // namespace

Step ServerStep()
{
    return {.name = "server", .inputs = {Folder, TableFolder, TextFolder, "tools/pack/server"}, .run = PackServer};
}

}  // namespace pack
