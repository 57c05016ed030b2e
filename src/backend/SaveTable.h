#pragma once

#include "backend/Call.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// A table of an account's progress, which the game writes row by row and gets back at login. The protocol and
// the schema share its names, so its statements are put together from this fixed description alone.
class SaveTable {
public:
    // The members in "unlisted" are stored, but left out of List. An account may hold at most "most" rows that
    // it writes itself, when that is not 0.
    SaveTable(std::string_view name, std::vector<Member> keys, std::vector<Member> values = {},
              const std::vector<Member>& unlisted = {}, std::int64_t most = 0);

    [[nodiscard]] std::string_view Name() const { return m_Name; }

    // Adds or replaces a row, given as its keys and then its values.
    void Put(Call& call, Row row) const;

    // These take their members from the request. Upsert refuses a new row beyond the most.
    void Upsert(Call& call) const;
    void Delete(Call& call) const;
    void UpdateNamedColumns(Call& call) const;

    // The account's rows in the order of their keys, each as an object.
    [[nodiscard]] Json List(Call& call) const;

private:
    void RequireRoom(Call& call, const Row& row) const;

    std::string_view m_Name;
    std::vector<Member> m_Keys;
    std::vector<Member> m_Listed;
    std::vector<Member> m_Columns;
    std::string m_Upsert;
    std::string m_Delete;
    std::string m_Select;
    std::int64_t m_Most;
    std::string m_Find;
    std::string m_Count;
};

Row ReadRow(Fields& fields, std::span<const Member> members);

namespace saves {
extern const SaveTable AchievementChecker, AchievementValue, Artifacts, ChargedItem, Connection, DungeonEntries,
    EventCheck, EventValue, ExplorationHero, ExplorationTime, Heroes, Mail, Player, PlayerSkill, ResetItem, Resource,
    SecretStore, StoreDaily, Tutorial;
}

// Levels and scores are shown plus one, which must still fit the game's integers.
inline constexpr int HighestScore = 1'000'000'000;

enum class AchievementCategory { Daily, Weekly, Permanent };

}  // namespace backend
