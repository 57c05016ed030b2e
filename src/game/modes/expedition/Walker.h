#pragma once

#include "game/core/text/Texts.h"
#include "game/modes/expedition/ExpeditionRules.h"

namespace game {

// The little figure that stands for an expedition: it runs while the party is away and cheers once it is home.
class Walker {
public:
    static constexpr double FrameSeconds = 0.8;
    static constexpr int TimeUnits = 3;

    std::string GetSprite(ExpeditionState state) const
    {
        if (state == ExpeditionState::Idle)
            return "Empty";
        return state == ExpeditionState::Running ? Format("Run_animation{0}", m_RunStep)
                                                 : Format("Yipee_animation{0}", m_YipeeStep);
    }

    int GetRunStep() const { return m_RunStep; }

    void Step()
    {
        m_RunStep = (m_RunStep + 1) % RunFrames;
        m_YipeeStep = (m_YipeeStep + 1) % CheerFrames;
    }

private:
    static constexpr int RunFrames = 3;
    static constexpr int CheerFrames = 2;

    int m_RunStep = 0;
    int m_YipeeStep = 0;
};

}  // namespace game
