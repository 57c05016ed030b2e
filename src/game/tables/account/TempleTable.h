#pragma once

#include "game/tables/Table.h"

namespace game {

inline constexpr int TempleMaxGrade = 5;

struct TempleRecord {
    using ByGrade = std::array<int, TempleMaxGrade>;

    int idx = -1;
    int resource = -1;
    ByGrade step{}, donation{}, condition{}, damage{};
    ByGrade effect{-1, -1, -1, -1, -1};
    int voice = -1;

    void Columns(auto& read) { read(idx, resource, step, donation, condition, damage, effect, voice); }
};

// The temples. Donations raise the amount of a temple's resource, and that amount gives its grade.
class TempleTable : protected Table<TempleRecord> {
public:
    static constexpr std::string_view TableName = "Temple";

    int GetTempleCnt() const { return RowCount(); }
    int GetTempleResource(int temple) const { return Row(temple).resource; }

    // The donation made at grade 0 to 4: its price, what it adds, and how many awakened heroes it asks for.
    int GetTempleStep(int temple, int grade) const { return ElementAt(Row(temple).step, grade); }
    int GetTempleDonation(int temple, int grade) const { return ElementAt(Row(temple).donation, grade); }
    int GetTempleCondition(int temple, int grade) const { return ElementAt(Row(temple).condition, grade); }

    // The temple's skill at grade 1 to 5.
    int GetTempleDamage(int temple, int grade) const { return ElementAt(Row(temple).damage, grade - 1); }
    int GetTempleEffect(int temple, int grade) const { return IdAt(Row(temple).effect, grade - 1); }
    int GetTempleVoice(int temple) const { return Row(temple).voice; }
};

}  // namespace game
