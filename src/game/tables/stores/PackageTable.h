#pragma once

#include "game/core/Reward.h"
#include "game/tables/Table.h"

namespace game {

inline constexpr int PackageSlots = 6;
inline constexpr int PackageDailySlots = 2;

struct PackageRecord {
    int idx = -1;
    std::array<RewardColumns, PackageSlots> products;
    std::array<RewardColumns, PackageDailySlots> daily;

    void Columns(auto& read) { read(idx, products, daily); }
};

// What a purchase grants: its products at once, and its daily slots by mail each day. The value of gold is
// in seconds of the fairy's income.
class PackageTable : protected Table<PackageRecord> {
public:
    static constexpr std::string_view TableName = "Package";

    int GetPackageRowCnt() const { return RowCount(); }
    int GetPackageIDX(int package) const { return Row(package).idx; }

    // The number of slots in one package.
    static int GetPackageCnt() { return PackageSlots; }
    RewardType GetPackageType(int package, int slot) const { return ElementAt(Row(package).products, slot).type; }
    int GetPackageID(int package, int slot) const { return ElementAt(Row(package).products, slot).id; }
    int GetPackageValue(int package, int slot) const { return ElementAt(Row(package).products, slot).count; }

    RewardType GetStoreDailyType(int package, int slot) const { return ElementAt(Row(package).daily, slot).type; }
    int GetStoreDailyID(int package, int slot) const { return ElementAt(Row(package).daily, slot).id; }
    int GetStoreDailyValue(int package, int slot) const { return ElementAt(Row(package).daily, slot).count; }
};

}  // namespace game
