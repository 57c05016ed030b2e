/*
 * Travels to the temple's scene, taps through its text, donates once and reads the text that
 * follows. Each step depends on the one before, so a failed tap or a scene that doesn't come ends
 * the visit.
 */
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

constexpr int Pages = 6;
constexpr int AwakeningThatCounts = 2;

// Gives the offerings to the temple that the player serves.
class Worship final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override
    {
        const int temple = Player().GetTemple();
        const int grade = Player().GetTempleGrade();
        // The temple and grade are checked before the tables are asked, so no step is looked up
        // for a missing temple or past the last grade.
        return temple >= 0 && grade < TempleMaxGrade &&
               Player().GetResource(ItemId::Offering) >= Tables().GetTempleStep(temple, grade) &&
               Player().HeroAwakenCnt(AwakeningThatCounts) >= Tables().GetTempleCondition(temple, grade);
    }

    void Run() override
    {
        if (!m_Hands.Tap("StageUI/Temple") || !m_Hands.WaitForScene(SceneName::Temple) || !m_Hands.Tap("Skip"))
            return;
        ReadPages();
        // The donation is confirmed twice, and the text is read again only after both.
        if (m_Hands.Tap("Donate") && m_Hands.Confirm() && m_Hands.Confirm())
            ReadPages();
    }

private:
    void ReadPages()
    {
        // Stops at the first tap that fails, so a text shorter than six pages is fine.
        for (int page = 0; page < Pages && m_Hands.Tap("TempleText/Box"); ++page) {
        }
    }
};

}  // namespace

std::unique_ptr<Errand> VisitTemple(Hands& hands, const Diary& diary)
{
    return std::make_unique<Worship>(hands, diary);
}

}  // namespace playtest
