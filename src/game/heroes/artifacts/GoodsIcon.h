#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"
#include "game/player/PlayerState.h"

namespace game {

class RewardIcon;

// Fills a <goods-icon> of a layout with something that the player owns: an artifact with its enchant level
// and stars, or an item with its amount.
class GoodsIcon {
public:
    void Bind(const ui::Layout& layout);

    void SetArtifact(const OwnedArtifact& artifact);
    void SetItem(int item, std::string_view amount);
    void SetAmount(std::string_view amount);
    void Clear();

private:
    Handle<RewardIcon> m_Icon;
    Handle<ui::Widget> m_PieceMark;
    std::vector<Handle<ui::Widget>> m_Stars;
};

// "+3 (MAX 10)"
std::string EnchantText(int artifactId);

}  // namespace game
