#pragma once

#include "game/core/ScrollPopup.h"

namespace game {

// The odds of one kind of gacha, a line for each thing that it can give.
class GachaPercentMgr final : public ScrollPopup<GachaPercentMgr> {
public:
    // A heading is a line without a chance.
    struct Line {
        std::string name;
        std::string chance;
    };

    void Bind(ui::Layout& layout) override;

    void Show(int kind, int draws);
    const std::vector<Line>& GetLines() const { return m_Lines; }

private:
    void AddOdds(std::string heading, int kind);

    Handle<DynamicScroll> m_List;
    std::vector<Line> m_Lines;
};

}  // namespace game
