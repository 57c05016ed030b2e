/*
 * Loads the package into one Content and answers questions about its rows, rivals and rewards.
 * LoadContent reads the settings first, since their pass phrase is needed to unpack table rows,
 * then the content file and the tables. Most tables are kept just as bytes, a checksum and a row
 * count; ChargedItem and Gacha are also unpacked into numbers. The methods only read, so they need
 * no lock once loading is done.
 */
#include "backend/Content.h"

#include "backend/JsonFile.h"
#include "wire/Encoding.h"
#include "wire/TableFormat.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace backend {

// Each listed name is a required JSON key, and a missing one throws. Fighter's id is left out
// because LoadContent assigns it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Hero, row, grade, awakening)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Artifact, row, enchant, awakening)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Fighter, name, level, fairy, party, artifacts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rival, fighter, score)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NewAccount, namePrefix, heroes, party, items)

namespace {

TableFile ReadTable(const std::string& path)
{
    TableFile table{.bytes = ReadFile(path)};
    table.checksum = wire::Md5Hex(table.bytes);
    // The first line is not a row: 4 lines make 3 rows, numbered 0 to 2.
    table.rows = static_cast<int>(wire::SplitLines(table.bytes).size()) - 1;
    return table;
}

// The first columns of every row, which must be integers.
template <std::size_t Columns>
std::vector<std::array<int, Columns>> IntegerRows(const Content& content, const std::string& name)
{
    std::vector<std::array<int, Columns>> rows;
    const std::vector<std::string_view> lines = wire::SplitLines(content.tables.at(name).bytes);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::string text = wire::UnpackLine(name, lines[line], content.tablesPassPhrase).value_or("");
        // The fields are views into text, which must therefore outlive them.
        const std::vector<std::string_view> fields = wire::SplitFields(text);
        auto& row = rows.emplace_back();
        for (std::size_t column = 0; column < Columns; ++column) {
            // A line with too few columns is treated like one with a bad number: both end the
            // loading.
            const std::optional<int> number = column < fields.size() ? wire::ParseInt(fields[column]) : std::nullopt;
            if (!number)
                throw std::runtime_error(fmt::format("line {} of the table {} is unreadable", line + 1, name));
            row[column] = *number;
        }
    }
    return rows;
}

// The odds list shows whatever is neither hero nor artifact as an item.
RewardType PrizeType(int column)
{
    // The column is numbered like RewardType: 1 stays a hero, 2 an artifact, and 4, a box, becomes
    // an item.
    const auto type = static_cast<RewardType>(column);
    return type == RewardType::Hero || type == RewardType::Artifact ? type : RewardType::Item;
}

}  // namespace

int Content::Rows(std::string_view table) const
{
    const auto found = tables.find(table);
    return found == tables.end() ? 0 : found->second.rows;
}

const Rival* Content::FindRival(std::int64_t id) const
{
    // Ids count from 1 and the list from 0: id 1 is rivals[0]. An id of 0 or one past the last
    // rival gives null.
    return id >= 1 && id <= std::ssize(rivals) ? &rivals[id - 1] : nullptr;
}

bool Content::IsSound(const Reward& reward) const
{
    const auto isRowOf = [&](std::string_view table) { return reward.id >= 0 && reward.id < Rows(table); };
    if (reward.amount < 0)
        return false;

    switch (reward.type) {
    case RewardType::Item: return isRowOf("item");
    case RewardType::Hero: return isRowOf("Hero");
    case RewardType::Artifact: return isRowOf("Artifact");
    case RewardType::Speed: return reward.id >= 1 && reward.id <= FastestSpeed;
    // There is no table to hold a box's number against, so only a negative one is refused.
    case RewardType::Box: return reward.id >= 0;
    case RewardType::Experience:
    case RewardType::None: return true;
    }
    return false;
}

Content LoadContent(const std::string& package)
{
    Content content;
    ReadJsonFile(package + "/settings.json", [&content](const Json& settings) {
        settings.at("version").get_to(content.version);
        settings.at("passPhrases").at("tables").get_to(content.tablesPassPhrase);
        settings.at("passPhrases").at("envelope").get_to(content.envelopePassPhrase);
    });
    ReadJsonFile(package + "/Server/content.json", [&content](const Json& json) {
        json.at("newAccount").get_to(content.newAccount);
        json.at("rivals").get_to(content.rivals);
        json.at("couponTitle").get_to(content.couponTitle);
        json.at("couponText").get_to(content.couponText);
    });
    // Numbers the rivals by their place in the file, which FindRival relies on.
    for (std::int64_t id = 0; Rival & rival : content.rivals)
        rival.fighter.id = ++id;

    for (const std::string_view name : wire::TableNames)
        content.tables.emplace(name, ReadTable(fmt::format("{}/Server/tables/{}", package, name)));
    // The line's place in the table is the index; the number in its first column is not used.
    for (const auto& [row, most] : IntegerRows<2>(content, "ChargedItem"))
        content.fullTickets.push_back(most);
    for (const auto& [row, kind, type, id, weight] : IntegerRows<5>(content, "Gacha"))
        if (weight > 0)
            content.gacha[kind].push_back({PrizeType(type), id, weight});
    return content;
}

}  // namespace backend
