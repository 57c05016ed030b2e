#pragma once

#include "pack/tables/Sources.h"
#include "pack/tables/Wording.h"

#include <set>

namespace pack::tables {

enum class Kind { Nothing = -1, Item, Hero, Artifact, Speed, Box, Exp, Draw, AutoSkill };
using Kinds = std::initializer_list<Kind>;

// Something given or paid, written as "Diamond 50", "Hero Rook", "Artifact Sword.2", "Speed 2 1800",
// "Box Satchel 3", "Exp 100", "Draw Relics 11" or "AutoSkill 600".
struct Reward {
    Kind kind = Kind::Nothing;
    int id = -1;
    int count = 0;

    std::array<int, 3> Cells() const { return {static_cast<int>(kind), id, count}; }
};

// One row of the game's artifact table: a family at one of its grades.
struct ArtifactType {
    const Record* family;
    int grade;
};

// Everything that a player can hold. It reads the rewards and prices of all sheets, and so can tell in the end
// what nobody gives and what nobody takes.
class Goods {
public:
    Goods(Sources& sources, const Wording& wording);

    // The heroes that a player can own, in the order of their shards, which follow the items of the sheet.
    const std::vector<const Record*>& Heroes() const { return m_Heroes; }
    const std::vector<ArtifactType>& Artifacts() const { return m_Artifacts; }

    int Item(std::string_view key, const Record& asker) const;
    int Shard(const Record& hero) const;
    const Record& OwnableHero(std::string_view key, const Record& asker) const;

    Reward Give(const Record& record, std::string_view text, Kinds allowed);
    Reward GiveItem(const Record& record, std::string_view column);
    std::vector<Reward> GiveList(const Record& record, std::string_view column, size_t most, Kinds allowed);

    // One reward, or all members of a pool: "Heroes <stars>", "Shards <stars> [count]" or "Artifacts <grade>".
    std::vector<Reward> GivePool(const Record& record, std::string_view column, Kinds allowed);

    Reward Charge(const Record& record, std::string_view column);

    void NoteGiven(Kind kind, int id) { m_Given.emplace(kind, id); }
    void NoteSpent(int item) { m_Spent.insert(item); }
    bool IsSpent(int item) const { return m_Spent.contains(item); }

    // Of an item, a hero, an artifact or a box.
    Phrase Name(Kind kind, int id) const;

    void RequireAllObtainable() const;

private:
    Reward Read(const Record& record, std::string_view text) const;
    int Artifact(std::string_view name, const Record& asker) const;
    std::vector<Reward> Pool(std::string_view name, int rank, int count) const;
    void Admit(const Record& record, const Reward& reward, Kinds allowed);

    Sources& m_Sources;
    const Wording& m_Wording;
    std::vector<const Record*> m_Heroes;
    std::vector<ArtifactType> m_Artifacts;
    std::set<std::pair<Kind, int>> m_Given;
    std::set<int> m_Spent;
};

// The cells of `slots` rewards, the unused ones empty.
std::vector<std::array<int, 3>> RewardCells(const std::vector<Reward>& rewards, size_t slots);

}  // namespace pack::tables
