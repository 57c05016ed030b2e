/*
 * Writes the Ep_Zone table and makes sure that each zone a battle can ask for is filled exactly
 * once. NeededZones collects the keys beforehand, and PackZones strikes one out for each row it
 * writes, so a key that is not there is a duplicate or unknown zone, and a key left over is a gap.
 * The Tower table must be complete by then, as its size gives the number of floors.
 */
#include "engine/base/Strings.h"
#include "pack/tables/Job.h"

namespace pack::tables {

namespace {

// The sheet's word is turned into a number by this list and NeededZones uses the enum below, so
// both must keep the same order.
constexpr auto Modes = WordList("Stage", "Dungeon", "Raid", "Tower", "Event");
enum Mode { Stage, Dungeon, Raid, Tower, Event };

constexpr size_t KindsPerWave = 5;
constexpr int MostEnemies = 8;
constexpr int MapZones = 9;
constexpr int ZonesPerDifficulty = 3;
constexpr int TowerWaves = 5;
constexpr int RaidZones = 5;  // the party starts in zone 0, which has no fight
constexpr int FirstRaidBossZone = 3;

// Mode, place within the mode, and zone.
using ZoneKey = std::array<int, 3>;

// The meaning of the place column depends on the mode: an episode's key, the name of a dungeon or
// raid, or else a list of numbers, with which one row can serve several tower floors.
std::vector<int> Places(Job& job, const Record& row, int mode)
{
    switch (mode) {
    case Stage: return {job.sources.Follow(row, "place", "Episode").Position()};
    case Dungeon: return {row.Choice("place", job.sources["Dungeon"].Values("dungeon"))};
    case Raid: return {row.Choice("place", job.sources["Raid"].Values("raid"))};
    default: return row.Counts("place");
    }
}

struct Wave {
    std::vector<std::array<int, 2>> slots;
    int size = 0;
};

Wave ReadWave(Job& job, const Record& row)
{
    Wave wave;
    for (const std::string_view entry : row.List("enemies")) {
        const std::vector<std::string_view> words = engine::SplitWords(entry);
        row.Require(words.size() == 2, fmt::format("\"{}\" is not an enemy and a count", entry));
        const int count = row.ToCount(words[1], 1);
        // Compares with the room that is left: after five enemies, a count of four is refused.
        row.Require(count <= MostEnemies - wave.size, "a wave has at most eight enemies");
        wave.slots.push_back({job.sources["Hero"].RowOf(words[0], row.Where()), count});
        wave.size += count;
    }
    row.Require(wave.size > 0 && wave.slots.size() <= KindsPerWave, "a wave has one to five kinds of enemy");
    // Pads to five pairs so that each row has the same columns; a wave of two kinds gets three
    // pairs of -1 and 0.
    wave.slots.resize(KindsPerWave, {None, 0});
    return wave;
}

// Every zone that a battle can ask for.
std::set<ZoneKey> NeededZones(Job& job)
{
    std::set<ZoneKey> needed;
    const auto need = [&needed](Mode mode, int place, int first, int end) {
        for (int zone = first; zone < end; ++zone)
            needed.insert({mode, place, zone});
    };
    for (const Record& episode : job.sources["Episode"])
        need(Stage, episode.Position(), 0, MapZones);

    std::map<int, int> dungeonZones;
    // Each row of the sheet adds three zones to its dungeon, so a dungeon with three rows needs
    // zones 0 to 8.
    for (const Record& row : job.sources["Dungeon"])
        dungeonZones[row.Choice("dungeon", job.sources["Dungeon"].Values("dungeon"))] += ZonesPerDifficulty;
    for (const auto& [dungeon, zones] : dungeonZones)
        need(Dungeon, dungeon, 0, zones);

    for (int raid = 0; raid < std::ssize(job.sources["Raid"].Values("raid")); ++raid)
        need(Raid, raid, 1, RaidZones);
    for (int floor = 0; floor < job.tables["Tower"].Size(); ++floor)
        need(Tower, floor, 0, TowerWaves);
    need(Event, 0, 0, MapZones);
    return needed;
}

}  // namespace

void PackZones(Job& job)
{
    std::set<ZoneKey> missing = NeededZones(job);
    for (const Record& row : job.sources["Ep_Zone"]) {
        const int mode = row.Choice("mode", Modes);
        const Wave wave = ReadWave(job, row);
        for (const int place : Places(job, row, mode)) {
            for (const int zone : row.Counts("zones")) {
                // Erasing gives 0 when the key was struck out before or was never needed.
                row.Require(missing.erase({mode, place, zone}) > 0,
                            fmt::format("zone {} is filled already, or does not exist", zone));
                // The size counts enemies and not kinds, so two of the same enemy are refused in
                // zones 3 and 4.
                row.Require(mode != Raid || zone < FirstRaidBossZone || wave.size == 1, "a raid's boss stands alone");
                job.tables["Ep_Zone"].Add(mode, place, zone, wave.slots);
            }
        }
    }
    for (const auto& [mode, place, zone] : missing)
        job.sources["Ep_Zone"].Require(false, fmt::format("{} {} has no enemies in zone {}", Modes[mode], place, zone));
}

}  // namespace pack::tables
