/*
 * Runs the bottom bar as a small state machine. A click on a menu button closes what the bar had
 * raised, lights the button and, for most screens, notes the wanted one in m_Contents and starts
 * the sheet upwards. The screen itself opens in BottomBackgroundEnd, once the sheet's tween has
 * finished. The store and the hero list need no sheet and open at once. Calls that arrive through
 * the Hub interface end in the same paths as the clicks.
 */
#include "game/stage/hub/BottomUIMgr.h"

#include "game/battle/HeroBtn.h"
#include "game/battle/UnitMgr.h"
#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/heroes/artifacts/EquipMgr.h"
#include "game/heroes/levels/HeroAndFairyMgr.h"
#include "game/heroes/party/HeroListMgr.h"
#include "game/meta/store/StoreMgr.h"
#include "game/modes/colosseum/ColosseumInfoMgr.h"
#include "game/modes/colosseum/OpponentListMgr.h"
#include "game/modes/dungeon/DungeonContentMgr.h"
#include "game/modes/dungeon/DungeonDifficultyMgr.h"
#include "game/modes/event/EventContentMgr.h"
#include "game/modes/raid/RaidContentMgr.h"
#include "game/modes/raid/RaidDifficultyMgr.h"
#include "game/modes/tower/TowerInfoMgr.h"
#include "game/stage/hub/ChallengeMgr.h"
#include "game/stage/hub/StageUIMgr.h"
#include "game/stage/hub/Unlocks.h"
#include "game/stage/rebirth/QuickBossMgr.h"

namespace game {

namespace {

// Closes them all without asking which is open, so callers need not know. The lobbies behind the
// challenge menu are listed too, because that menu has already closed itself by the time one of
// them is up.
void CloseBarScreens()
{
    HeroAndFairyMgr::Instance()->Close();
    EquipMgr::Instance()->Close();
    ChallengeMgr::Instance()->Close();
    DungeonContentMgr::Instance()->Close();
    DungeonDifficultyMgr::Instance()->Close();
    RaidContentMgr::Instance()->Close();
    RaidDifficultyMgr::Instance()->Close();
    EventContentMgr::Instance()->Close();
    ColosseumInfoMgr::Instance()->Close();
    TowerInfoMgr::Instance()->Close();
    OpponentListMgr::Instance()->Close();
}

}  // namespace

void BottomUIMgr::Bind(ui::Layout& layout)
{
    Hub::Serve(*this, *this);

    // The order has to match the values of Button, since Light uses a Button as the index into
    // this list and into m_Highlight.
    m_BottomButton = layout.GetEach<ui::Button>({"Store", "Heroes", "Gear", "Challenge", "Arena"});
    for (const auto& button : m_BottomButton)
        m_Highlight.emplace_back(button->GetNode().GetInChildren<ui::Tween>());
    for (const auto& portrait : layout.GetAll<Node>("Hero"))
        m_HeroBtn.emplace_back(portrait->Add<HeroBtn>());

    // The sheet is a screen of its own, because it lies behind the panels and the bar lies before them.
    m_BottomBackground = ui::Layout::Load("hub/Sheet", GetNode()).Get<ui::Tween>("Slide");
    m_BottomBackground->OnFinished([this] { BottomBackgroundEnd(); });

    AddHandler("Click_Store", &BottomUIMgr::Click_Store);
    AddHandler("Click_Group", &BottomUIMgr::Click_Group);
    AddHandler("Click_Artifact", &BottomUIMgr::Click_Artifact);
    AddHandler("Click_Challenge", &BottomUIMgr::Click_Challenge);
    AddHandler("Click_Arena", &BottomUIMgr::Click_Arena);
}

void BottomUIMgr::Show()
{
    Open();
    SetScreen();
}

void BottomUIMgr::SetScreen()
{
    GetLayout().Get("Menu")->SetActive(SystemMgr::GetActiveScene() == SceneName::Stage);
    // A portrait's place in the layout is the slot that it shows.
    for (int slot = 0; slot < std::ssize(m_HeroBtn); ++slot)
        m_HeroBtn[slot]->SetHeroBtn(slot);
}

void BottomUIMgr::Update()
{
    if (!IsOpen() || !UnitMgr::Instance())
        return;
    for (const auto& portrait : m_HeroBtn) {
        portrait->SkillOnOff();
        portrait->CheckHP();
    }
}

void BottomUIMgr::Click_Close()
{
    // Cleared before the sheet turns back, so a click during the rise also cancels the screen it
    // was rising for.
    m_Contents = Contents::None;
    Light(m_SelectedButton, false);
    CloseBarScreens();
    m_BottomBackground->PlayReverse();
}

// No menu button belongs to this panel, so it raises the sheet itself; SlideUp would light one. A
// click while the panel is already the wanted one only sounds, instead of dropping the sheet and
// raising it again.
void BottomUIMgr::Click_Face()
{
    PlayClick();
    if (m_Contents == Contents::HeroAndFairy)
        return;
    Click_Close();
    m_Contents = Contents::HeroAndFairy;
    m_BottomBackground->PlayForward();
}

void BottomUIMgr::Click_Store()
{
    PlayClick();
    Select(Button::Store);
    // Only under the guide's overlay does the button lead to the summon tab and notify the two
    // gacha scripts.
    if (!Guide::Get().IsOverlayUp()) {
        OpenStore(StoreTab::Diamonds);
        return;
    }
    StoreMgr::Instance()->Show(game::StoreTab::Summon);
    Guide::Get().Notify({Script::Gacha, Script::GachaC});
}

void BottomUIMgr::Click_Group()
{
    PlayClick();
    Select(Button::Heroes);
    HeroListMgr::Instance()->Show();
}

void BottomUIMgr::Click_Artifact()
{
    PlayClick();
    SlideUp(Button::Gear, Contents::Equip);
}

void BottomUIMgr::Click_Challenge()
{
    PlayClick();
    SlideUp(Button::Challenge, Contents::Challenge);
    Guide::Get().Notify({Script::Dungeon, Script::Raid, Script::Tower});
}

void BottomUIMgr::Click_Arena()
{
    PlayClick();
    // Checked before SlideUp, so a click on a locked arena leaves the open panel and the lit
    // button as they were.
    if (!RequireUnlocked(Unlock::Colosseum))
        return;
    SlideUp(Button::Arena, Contents::Colosseum);
    Guide::Get().Notify({Script::Colosseum});
}

void BottomUIMgr::Select(Button button)
{
    Click_Close();
    m_SelectedButton = button;
    Light(button, true);
}

void BottomUIMgr::Light(Button button, bool lit)
{
    const auto place = static_cast<size_t>(button);
    m_BottomButton[place]->SetSprite(lit ? "Tab_on" : "Tile");
    if (lit)
        m_Highlight[place]->PlayForward();
    else
        m_Highlight[place]->PlayReverse();
}

void BottomUIMgr::SlideUp(Button button, Contents contents)
{
    Select(button);
    // Has to follow Select, whose Click_Close resets m_Contents to None; set earlier, the sheet
    // would come up and open nothing.
    m_Contents = contents;
    m_BottomBackground->PlayForward();
}

// Lifts the sheet without closing any screen, so what is already open stays. With Contents::None
// the end of the slide opens nothing more. The old button goes dark before the new one is lit, so
// naming the same button again leaves it lit.
void BottomUIMgr::RaisePanel(Button button)
{
    Light(std::exchange(m_SelectedButton, button), false);
    Light(button, true);
    m_Contents = Contents::None;
    m_BottomBackground->PlayForward();
}

void BottomUIMgr::BottomBackgroundEnd()
{
    // Only a sheet that has come up opens what it was raised for.
    if (!m_BottomBackground->IsForward())
        return;
    switch (m_Contents) {
    case Contents::None: break;
    case Contents::HeroAndFairy: HeroAndFairyMgr::Instance()->Show(); break;
    case Contents::Equip: EquipMgr::Instance()->Show(); break;
    case Contents::Challenge: OpenChallengeMenu(); break;
    case Contents::Colosseum: ColosseumInfoMgr::Instance()->Show(); break;
    case Contents::Tower: TowerInfoMgr::Instance()->Show(); break;
    }
}

void BottomUIMgr::OpenChallengeMenu()
{
    ChallengeMgr::Instance()->Show();
}

// Goes through the menu's own click, so the sound, the unlock check and the guide's notice apply
// as if the entry had been pressed.
void BottomUIMgr::OpenRaidLobby()
{
    ChallengeMgr::Instance()->Click_Raid();
}

void BottomUIMgr::RedrawMainScreen()
{
    // The stage's screen lives only as long as its scene, while the bar serves other battles too,
    // where there is nothing to redraw.
    if (StageUIMgr* screen = StageUIMgr::Instance())
        screen->SetScreen();
}

void BottomUIMgr::OpenQuickBoss()
{
    QuickBossMgr::Instance()->Show();
}

void BottomUIMgr::OpenStore(StoreTab tab)
{
    // StoreTab alone means the Hub's enum here, inherited with the base, so the store's own is
    // qualified. Any tab other than Gold opens the diamonds.
    StoreMgr::Instance()->Show(tab == StoreTab::Gold ? game::StoreTab::Gold : game::StoreTab::Diamonds);
}

void BottomUIMgr::OpenBoostStore()
{
    StoreMgr::Instance()->Show(game::StoreTab::Boosts);
}

}  // namespace game
