#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/ScrollPopup.h"
#include "game/meta/ranking/RankingLine.h"

namespace game {

// The four rankings of the player's channel. Each tab asks the server anew, and only the answer for the
// tab that is open is shown.
class RankingMgr final : public ScrollPopup<RankingMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Update() override;

    void Show(RankingType type);
    const RankingRow& GetRow(int position) const { return m_Rows.at(position); }

private:
    void OnRankingReceived(const RankingReply& reply);
    void ResetScroll();
    void Click_Tab(RankingType type);
    void Click_Reward();
    void Click_Close() override;

    Handle<DynamicScroll> m_List;
    std::vector<Handle<ui::Button>> m_Tab;
    std::vector<Handle<ui::Widget>> m_RewardMarks;
    Handle<ui::Widget> m_RewardArea;
    RankingLine m_Mine;
    Handle<ui::Widget> m_Blank;  // the picture of an empty board, which a full list would show through
    RankingType m_Selected = RankingType::Stage;
    std::vector<RankingRow> m_Rows;
};

}  // namespace game
