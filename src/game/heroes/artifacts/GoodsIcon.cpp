/*
 * Fills one icon for either an artifact or an item, and can be reused for one after the other.
 * Bind must come first, as the setters write straight to the widgets it looks up. Each setter also
 * resets the parts that its kind of goods doesn't use.
 */
#include "game/heroes/artifacts/GoodsIcon.h"

#include "game/heroes/Screens.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/RewardIcon.h"

namespace game {

void GoodsIcon::Bind(const ui::Layout& layout)
{
    m_Icon = RewardIcon::In(layout, "Goods");
    m_PieceMark = layout.Get("Goods/Piece");
    m_Stars = layout.GetAll("Goods/Star");
}

void GoodsIcon::SetArtifact(const OwnedArtifact& artifact)
{
    m_Icon->Set({RewardType::Artifact, artifact.type});
    // An item shown here before may have left its piece mark on.
    m_PieceMark->SetActive(false);
    SetAmount(Format("+{0}", artifact.enchant));
    ShowFirst(m_Stars, artifact.awaken);
}

void GoodsIcon::SetItem(int item, std::string_view amount)
{
    m_Icon->Set({RewardType::Item, item});
    m_PieceMark->SetActive(Tables().GetItemType(item) == ItemType::Piece);
    SetAmount(amount);
    // Items have no awakening, so the stars of an earlier artifact must go.
    ShowFirst(m_Stars, 0);
}

void GoodsIcon::SetAmount(std::string_view amount)
{
    m_Icon->SetAmount(amount);
}

void GoodsIcon::Clear()
{
    m_Icon->Set({});
    m_PieceMark->SetActive(false);
    ShowFirst(m_Stars, 0);
}

std::string EnchantText(int artifactId)
{
    return Format("+{0} (MAX {1})", Player().GetArtifactEnchant(artifactId),
                  Player().GetArtifactMaxEnchant(artifactId));
}

}  // namespace game
