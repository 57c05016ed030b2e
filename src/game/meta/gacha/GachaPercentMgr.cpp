/*
 * Builds the odds as lines of two texts and shows them in a scrolling popup. Show completes
 * m_Lines before it fills the list, because the rows fetch their line from there by number. An
 * empty chance makes a row take its heading form.
 */
#include "game/meta/gacha/GachaPercentMgr.h"

#include "engine/ui/Widgets.h"
#include "game/tables/CSVMgr.h"
#include "text/meta.h"

namespace game {

namespace {

class GachaPercentItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override { m_Row = row; }
    void SetScreen() override
    {
        const auto& [name, chance] = GachaPercentMgr::Instance()->GetLines().at(GetNum());
        const bool isHeading = chance.empty();
        m_Row->Get("Heading")->SetActive(isHeading);
        m_Row->Get("Entry")->SetActive(!isHeading);
        m_Row->Get<ui::Label>(isHeading ? "Heading/Name" : "Entry/Name")->SetText(name);
        m_Row->Get<ui::Label>("Chance")->SetText(chance);
    }

private:
    Handle<ui::Layout> m_Row;
};

}  // namespace

void GachaPercentMgr::Bind(ui::Layout& /*layout*/)
{
    m_List = AddList<GachaPercentItem>("List");
    AddHandler("Click_Close", &GachaPercentMgr::Click_Close);
}

void GachaPercentMgr::Show(int kind, int draws)
{
    m_Lines.clear();
    AddOdds(GetText(Text::GachaOddsHeading), kind);
    // A great draw of anything but relics gets a second section, with the odds of its last draw.
    if (kind != GachaKind::Relics && draws == GreatDrawCount)
        AddOdds(GetText(Text::GachaOddsLastDraw), GachaKind::HeroesOnly);
    Open();
    m_List->Fill(static_cast<int>(m_Lines.size()));
}

void GachaPercentMgr::AddOdds(std::string heading, int kind)
{
    m_Lines.push_back({.name = std::move(heading)});
    const float total = Tables().GetGachaPercentAll(kind);
    for (int row = 0; row < Tables().GetGachaCnt(kind); ++row) {
        const std::string info = Tables().GetGachaInfo(kind, row, total);
        // Cut at the last comma, so that a name may hold commas itself: "A, B,2.5" gives the name
        // "A, B" and the chance "2.5".
        const size_t comma = info.rfind(',');
        m_Lines.push_back({info.substr(0, comma), info.substr(comma + 1)});
    }
}

}  // namespace game
