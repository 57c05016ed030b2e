/*
 * Opens the ranking popup on a tab, requests that ranking and fills the list when the reply
 * arrives. Choosing a tab records its type, empties the board and sends the request; the reply
 * handler then stores the rows, which the list items read back by position. The rows and the
 * list's count have to change together, because GetRow throws for a position that is not there.
 */
#include "game/meta/ranking/RankingMgr.h"

#include "game/core/Sounds.h"
#include "game/core/Tabs.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "text/meta.h"

namespace game {

namespace {

class RankingItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override { m_Line.Bind(row); }
    void SetScreen() override
    {
        const RankingRow& row = RankingMgr::Instance()->GetRow(GetNum());
        m_Line.Set(row, std::to_string(row.rank));
    }

private:
    RankingLine m_Line;
};

}  // namespace

void RankingMgr::Bind(ui::Layout& layout)
{
    m_List = AddList<RankingItem>("List");
    m_Tab = layout.GetAll<ui::Button>("Tab");
    m_RewardArea = layout.Get("Season");
    m_RewardMarks = layout.GetEach({"Tab3/Badge", "Season/Badge"});
    m_Mine.Bind(*layout.Get<ui::Layout>("Mine"));
    m_Blank = layout.Get("Blank");
    AddHandler("Click_Tab", &RankingMgr::Click_Tab);
    AddHandler("Click_Reward", &RankingMgr::Click_Reward);
    AddHandler("Click_Close", &RankingMgr::Click_Close);
    Listen(Network().rankingReceived, this, &RankingMgr::OnRankingReceived);
}

void RankingMgr::Update()
{
    if (!IsOpen())
        return;
    for (const auto& mark : m_RewardMarks)
        mark->SetActive(Player().CheckBattleRank());
}

void RankingMgr::Show(RankingType type)
{
    Open();
    Click_Tab(type);
}

void RankingMgr::OnRankingReceived(const RankingReply& reply)
{
    // After quick taps on two tabs, the reply for the first no longer matches m_Selected and is
    // dropped.
    if (!IsOpen() || reply.type != m_Selected)
        return;
    m_Rows = reply.rows;
    m_List->Fill(static_cast<int>(m_Rows.size()));
    m_Blank->SetActive(m_Rows.empty());
    // Without an own row in the reply, the line stays hidden as ResetScroll left it.
    if (reply.mine)
        m_Mine.Set(*reply.mine, Format(Text::RankingMyPlace, reply.mine->rank));
}

void RankingMgr::ResetScroll()
{
    // The count drops to zero before the rows go, so that no item is left asking GetRow for a
    // missing position.
    m_List->Fill(0);
    m_Rows.clear();
    m_Blank->SetActive(true);
    m_Mine.Clear();
}

void RankingMgr::Click_Tab(RankingType type)
{
    PlayClick();
    m_Selected = type;
    LightTab(m_Tab, type);
    ResetScroll();
    Network().SelectRanking(type);
    m_RewardArea->SetActive(type == RankingType::BattlePoints);
}

void RankingMgr::Click_Reward()
{
    PlayClick();
    Player().GetSaveBattleRank();
}

void RankingMgr::Click_Close()
{
    PlayClick();
    ResetScroll();
    Close();
}

}  // namespace game
