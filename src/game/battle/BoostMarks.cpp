/*
 * Keeps the two boost pills up to date. Awake finds their widgets and connects the tap handler,
 * and Update then compares the player's end times with the current time and switches each pill
 * between its running and offer parts.
 */
#include "game/battle/BoostMarks.h"

#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Numbers.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"

namespace game {

void BoostMarks::AddTo(ui::Layout& display, Callback openStore)
{
    display.Get<Node>("Boosts")->Add<BoostMarks>(std::move(openStore));
}

void BoostMarks::Awake()
{
    ui::Layout& layout = *GetNode().Get<ui::Layout>();
    // The parts are found by path: "Double" leads to "Double/Running", "Double/Offer" and
    // "Double/Time".
    const auto findPill = [&](const std::string& name) {
        return Pill{layout.Get(name), layout.Get(name + "/Running"), layout.Get(name + "/Offer"),
                    layout.Get<ui::Label>(name + "/Time")};
    };
    m_Speed = findPill("Double");
    m_AutoSkill = findPill("Auto");
    AddHandler("Click_Boost", &BoostMarks::Click_Boost);
    layout.Connect(*this);
}

void BoostMarks::Update()
{
    const double now = SystemMgr::GetTimestamp();

    const float speed = Player().GetPlaySpeed();
    const double speedLeft = Player().GetPlaySpeedTime() - now;
    // This pill goes by the speed itself, the other one by the time left.
    m_Speed.Show(speed > 1);
    m_Speed.time->SetText(Format("x{0}\n{1}", speed, GetDateTime(speedLeft, 1)));

    const double autoSkillLeft = Player().GetAutoSkill() - now;
    m_AutoSkill.Show(autoSkillLeft > 0);
    m_AutoSkill.time->SetText(GetDateTime(autoSkillLeft, 1));

    // This must follow both calls of Show, which set the running parts that it reads.
    for (const Pill* pill : {&m_Speed, &m_AutoSkill})
        pill->button->SetActive(m_OpenStore || pill->running->IsActive());
}

void BoostMarks::Pill::Show(bool runs) const
{
    running->SetActive(runs);
    offer->SetActive(!runs);
}

void BoostMarks::Click_Boost(Boost boost)
{
    PlayClick();
    // Update hides the button of such a boost when m_OpenStore is empty, and this call relies on
    // that.
    if ((boost == Boost::Speed ? m_Speed : m_AutoSkill).offer->IsActive())
        m_OpenStore();
}

}  // namespace game
