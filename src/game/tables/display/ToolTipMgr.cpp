/*
 * Fills and places the window that explains an item, an artifact or a reward box. Show first has
 * SetScreen look up the texts through Explain, then moves the window and opens it. Other reward
 * types stop at the first step, and nothing opens.
 */
#include "game/tables/display/ToolTipMgr.h"

#include "engine/ui/Widgets.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/RewardIcon.h"
#include "text/common.h"
#include "text/meta.h"

namespace game {

namespace {

// Name and description are finished strings, while kind is still a text id that SetScreen
// resolves.
struct Explanation {
    std::string name;
    std::string description;
    TextId kind;
};

std::optional<Explanation> Explain(RewardType type, int id)
{
    const CSVMgr& tables = Tables();
    switch (type) {
    case RewardType::Item:
        return Explanation{tables.GetItemName(id), tables.GetItemDescription(id),
                           tables.GetItemType(id) == ItemType::Piece ? Text::ItemKindShard : Text::ItemKindGoods};
    case RewardType::Artifact:
        return Explanation{tables.GetArtifactName(id), tables.GetArtifactDescription(id, 0, 0), Text::TipKindArtifact};
    case RewardType::RewardBox:
        return Explanation{tables.GetRewardBoxName(id), tables.GetRewardBoxDescription(id), Text::TipKindBox};
    // A hero, a speed boost or experience has nothing to explain here, and the window would still hold the
    // last thing that it explained.
    default: return std::nullopt;
    }
}

}  // namespace

void ToolTipMgr::Bind(ui::Layout& layout)
{
    m_Window = layout.Get("Window");
    // Uses the default Tap::Through, so touching the icon inside the window does not open another
    // tooltip.
    m_Icon = RewardIcon::In(layout);
    AddHandler("Click_Close", &ToolTipMgr::Click_Close);
}

void ToolTipMgr::Show(Vec2 position, RewardType type, int id)
{
    // The content comes first because it decides whether to open at all; a refused type leaves the
    // window's place unchanged too.
    if (!SetScreen(type, id))
        return;
    SetPosition(position);
    Open();
}

void ToolTipMgr::SetPosition(Vec2 position)
{
    // Towards the middle of the screen, where there is room.
    constexpr float Shift = 150;
    // The canvas has its origin in the middle, so the sign tells the side. A touch at (200, -100)
    // puts the window at (50, 50), and a coordinate of 0 is shifted by -150.
    m_Window->SetPosition(position + Vec2(position.x >= 0 ? -Shift : Shift, position.y >= 0 ? -Shift : Shift));
}

bool ToolTipMgr::SetScreen(RewardType type, int id)
{
    const std::optional<Explanation> explanation = Explain(type, id);
    if (!explanation)
        return false;

    const ui::Layout& layout = GetLayout();
    m_Icon->Set({type, id});
    layout.Get<ui::Label>("Name")->SetText(explanation->name);
    layout.Get<ui::Label>("Info")->SetText(explanation->description);
    layout.Get<ui::Label>("Kind")->SetText(GetText(explanation->kind));
    return true;
}

}  // namespace game
