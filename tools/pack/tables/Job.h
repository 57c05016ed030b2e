#pragma once

#include "pack/tables/Goods.h"
#include "pack/tables/Needs.h"
#include "pack/tables/Table.h"
#include "pack/tables/Vocabulary.h"

namespace pack::tables {

// What one packing of the tables works with, and what it has made so far.
struct Job {
    Job(FileReader read, TextCatalog& texts) : sources(std::move(read)), wording(texts), goods(sources, wording) {}

    // Rows of the language table.
    int Name(std::string_view prefix, const Record& record, std::string_view column = "key")
    {
        return wording.Row(wording.Name(prefix, record, column));
    }
    int Info(std::string_view prefix, const Record& record, std::string_view column = "key")
    {
        return wording.Row(wording.Info(prefix, record, column));
    }

    Sources sources;
    Wording wording;
    Goods goods;
    Needs needs;
    std::map<std::string, Table> tables;
};

// Each fills the tables of one topic, and refuses what the game would trip over.
void PackHeroes(Job& job);
void PackSkills(Job& job);
void PackBattles(Job& job);
void PackZones(Job& job);
void PackProgress(Job& job);
void PackGoals(Job& job);
void PackItems(Job& job);
void PackArtifacts(Job& job);
void PackRewards(Job& job);
void PackStores(Job& job);

// Adds to the needs the pictures, maps and effects that go by the number of a row.
void NoteArt(Job& job);

// These look at the whole, and so come last.
void CheckTutorial(Job& job);
void CheckEconomy(Job& job);

}  // namespace pack::tables
