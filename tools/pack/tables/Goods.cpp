/*
 * Knows the ids of everything a player can get, and keeps a record of what is given and spent. The
 * constructor lists the ownable heroes and the artifact types, and positions in these lists become
 * the ids of shards and artifacts. Read parses a reward or price text. The Give functions pass its
 * result through Admit, which checks the kind and notes the reward, while Charge notes a price as
 * spent. RequireAllObtainable looks at these notes, so it must come after all the giving.
 */
#include "pack/tables/Goods.h"

#include "engine/base/Strings.h"
#include "pack/tables/Vocabulary.h"

#include <fmt/core.h>

namespace pack::tables {

namespace {

// The order has to match Kind, as Read turns the place of a word into a Kind and Admit turns a
// Kind back into its word.
constexpr auto KindWords = WordList("Item", "Hero", "Artifact", "Speed", "Box", "Exp", "Draw", "AutoSkill");
constexpr auto Speeds = WordList("2", "3");
constexpr int MostDraws = 11;

}  // namespace

Goods::Goods(Sources& sources, const Wording& wording) : m_Sources(sources), m_Wording(wording)
{
    for (const Record& hero : sources["Hero"]) {
        // Heroes without this column are enemies. They cannot be owned and have no shards.
        if (hero.Has("found"))
            m_Heroes.push_back(&hero);
    }
    for (const Record& family : sources["Artifact"]) {
        // A family with grades 0 1 2 takes three ids in a row, so adding a grade moves the ids of
        // all artifacts after it.
        for (const int grade : family.Counts("grades")) {
            family.Require(grade < sources["ArtifactGrade"].Size(), fmt::format("there is no grade {}", grade));
            m_Artifacts.push_back({&family, grade});
        }
    }
}

int Goods::Item(std::string_view key, const Record& asker) const
{
    constexpr std::string_view Suffix = "Shard";
    // Shards have no rows in Item and are named after their hero. An item whose own key ended in
    // Shard could not be reached.
    if (key.ends_with(Suffix))
        return Shard(OwnableHero(key.substr(0, key.size() - Suffix.size()), asker));
    return m_Sources["Item"].RowOf(key, asker.Where());
}

int Goods::Shard(const Record& hero) const
{
    // Shards continue after the last item: with 40 items, the third ownable hero has shard 42. The
    // search compares addresses, so `hero` must be the sheet's own record and one that can be
    // owned.
    return m_Sources["Item"].Size() + static_cast<int>(std::ranges::find(m_Heroes, &hero) - m_Heroes.begin());
}

const Record& Goods::OwnableHero(std::string_view key, const Record& asker) const
{
    const Record& hero = m_Sources["Hero"].Named(key, asker.Where());
    asker.Require(hero.Has("found"), fmt::format("{} is an enemy", key));
    return hero;
}

int Goods::Artifact(std::string_view name, const Record& asker) const
{
    // An artifact is written as its family's key, a dot and the grade.
    const auto found = std::ranges::find(m_Artifacts, name, [](const ArtifactType& type) {
        return fmt::format("{}.{}", type.family->Key(), type.grade);
    });
    asker.Require(found != m_Artifacts.end(), fmt::format("there is no artifact \"{}\"", name));
    return static_cast<int>(found - m_Artifacts.begin());
}

// Takes an item and an amount, or a kind followed by a name and an optional count. Exp and
// AutoSkill have only an amount.
Reward Goods::Read(const Record& record, std::string_view text) const
{
    const std::vector<std::string_view> words = engine::SplitWords(text);
    record.Require(words.size() == 2 || words.size() == 3, fmt::format("\"{}\" is not a reward or price", text));

    // A first word that is no kind is taken as the key of an item, so no item may be called like a
    // kind.
    const bool isItem = std::ranges::count(KindWords, words[0]) == 0;
    const Kind kind = isItem ? Kind::Item : static_cast<Kind>(record.ToChoice(words[0], KindWords));
    if (isItem || kind == Kind::Exp || kind == Kind::AutoSkill) {
        record.Require(words.size() == 2, fmt::format("\"{}\" has a word too many", text));
        // Exp and AutoSkill have nothing to point at, so their id is 0.
        return {kind, isItem ? Item(words[0], record) : 0, record.ToCount(words[1], 1)};
    }

    const int count = words.size() == 3 ? record.ToCount(words[2], 1) : 1;
    switch (kind) {
    case Kind::Hero: return {kind, OwnableHero(words[1], record).Position(), count};
    case Kind::Artifact: return {kind, Artifact(words[1], record), count};
    // The choice only checks that the speed exists. The id is the speed itself, so "Speed 3" gives
    // 3 and not its place in the list.
    case Kind::Speed: return {kind, record.ToCount(Speeds[record.ToChoice(words[1], Speeds)]), count};
    case Kind::Box: return {kind, m_Sources["RewardBox"].RowOf(words[1], record.Where()), count};
    case Kind::Draw:
        record.Require(count <= MostDraws, fmt::format("the server draws at most {} at once", MostDraws));
        return {kind, record.ToChoice(words[1], m_Sources["Gacha"].Values("kind")), count};
    // Only an item with the kind written out gets here.
    default: return {kind, Item(words[1], record), count};
    }
}

// Each reward has to pass here before it is packed, or RequireAllObtainable would not know of it.
void Goods::Admit(const Record& record, const Reward& reward, Kinds allowed)
{
    record.Require(std::ranges::count(allowed, reward.kind) > 0,
                   fmt::format("the game gives no {} from here", KindWords[static_cast<int>(reward.kind)]));
    NoteGiven(reward.kind, reward.id);
}

Reward Goods::Give(const Record& record, std::string_view text, Kinds allowed)
{
    const Reward reward = Read(record, text);
    Admit(record, reward, allowed);
    return reward;
}

Reward Goods::GiveItem(const Record& record, std::string_view column)
{
    return Give(record, record.Text(column), {Kind::Item});
}

std::vector<Reward> Goods::GiveList(const Record& record, std::string_view column, size_t most, Kinds allowed)
{
    std::vector<Reward> rewards;
    for (const std::string_view text : record.List(column))
        rewards.push_back(Give(record, text, allowed));
    record.Require(!rewards.empty() && rewards.size() <= most, fmt::format("{} takes 1 to {} entries", column, most));
    return rewards;
}

// The rank is a grade for artifacts, and a number of stars for heroes and shards.
std::vector<Reward> Goods::Pool(std::string_view name, int rank, int count) const
{
    std::vector<Reward> pool;
    for (int id = 0; name == "Artifacts" && id < std::ssize(m_Artifacts); ++id) {
        // Weight 0 keeps an artifact out of pools as it does out of composing.
        if (m_Artifacts[id].grade == rank && m_Artifacts[id].family->Count("weight") > 0)
            pool.push_back({Kind::Artifact, id, count});
    }
    for (const Record* hero : m_Heroes) {
        if (hero->Count("stars") != rank)
            continue;
        if (name == "Shards")
            pool.push_back({Kind::Item, Shard(*hero), count});
        // Only summoned heroes are in this pool, while the pool of shards covers each ownable hero
        // of the rank.
        if (name == "Heroes" && hero->Text("found") == "Summon")
            pool.push_back({Kind::Hero, hero->Position(), count});
    }
    return pool;
}

std::vector<Reward> Goods::GivePool(const Record& record, std::string_view column, Kinds allowed)
{
    const std::vector<std::string_view> words = record.Words(column);
    // The names of pools are plural and differ from the kinds, so anything else is read as a
    // single reward. "Shards 3 10" stands for ten shards of each hero with three stars.
    if (words.size() < 2 || words.size() > 3 || !IsOneOf(words[0], {"Heroes", "Shards", "Artifacts"}))
        return {Give(record, record.Text(column), allowed)};

    std::vector<Reward> pool =
        Pool(words[0], record.ToCount(words[1]), words.size() == 3 ? record.ToCount(words[2], 1) : 1);
    record.Require(!pool.empty(), "the pool is empty");
    // Each member counts as given, even if a player draws only one of them.
    for (const Reward& reward : pool)
        Admit(record, reward, allowed);
    return pool;
}

Reward Goods::Charge(const Record& record, std::string_view column)
{
    const Reward price = Read(record, record.Text(column));
    // Shards are items too, so they can be a price.
    record.Require(price.kind == Kind::Item, "a price is an amount of an item");
    NoteSpent(price.id);
    return price;
}

// Any kind without a case of its own is looked up as an item.
Phrase Goods::Name(Kind kind, int id) const
{
    if (kind == Kind::Hero)
        return m_Wording.Name("Hero", m_Sources["Hero"][id]);
    if (kind == Kind::Box)
        return m_Wording.Name("Box", m_Sources["RewardBox"][id]);
    if (kind == Kind::Artifact) {
        const auto [family, grade] = m_Artifacts[id];
        const Phrase name = m_Wording.Name("Artifact", *family);
        const Phrase adjective = m_Wording.Name("Grade", m_Sources["ArtifactGrade"][grade]);
        // A family with a single grade needs no adjective to tell its artifacts apart.
        return family->Counts("grades").size() == 1 ? name : m_Wording.Fill("PhraseArtifact", {adjective, name});
    }
    const Sheet& items = m_Sources["Item"];
    if (id < items.Size())
        return m_Wording.Name("Item", items[id]);
    // Undoes the numbering of Shard to find the hero again.
    return m_Wording.Fill("PhraseShard", {m_Wording.Name("Hero", *m_Heroes[id - items.Size()])});
}

void Goods::RequireAllObtainable() const
{
    const auto require = [this](const Record& record, Kind kind, int id, std::string_view what) {
        record.Require(m_Given.contains({kind, id}), fmt::format("nothing gives this {}", what));
    };
    for (const Record& item : m_Sources["Item"])
        require(item, Kind::Item, item.Position(), "item");
    for (const Record& box : m_Sources["RewardBox"])
        require(box, Kind::Box, box.Position(), "box");
    for (const Record* hero : m_Heroes) {
        require(*hero, Kind::Hero, hero->Position(), "hero");
        // Getting the hero is not enough: something has to give the shards as well.
        require(*hero, Kind::Item, Shard(*hero), "hero's shards");
    }
    for (int id = 0; id < std::ssize(m_Artifacts); ++id)
        require(*m_Artifacts[id].family, Kind::Artifact, id, "artifact");
}

// Slots without a reward hold the cells of a default one. The transform does not check the room,
// so there must be no more rewards than slots, which GiveList ensures when it is given the same
// limit.
std::vector<std::array<int, 3>> RewardCells(const std::vector<Reward>& rewards, size_t slots)
{
    std::vector cells(slots, Reward{}.Cells());
    std::ranges::transform(rewards, cells.begin(), &Reward::Cells);
    return cells;
}

}  // namespace pack::tables
