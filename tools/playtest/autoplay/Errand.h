#pragma once

#include "playtest/autoplay/Diary.h"
#include "playtest/autoplay/Hands.h"

namespace playtest {

// One thing that a player does now and then. It starts from the bare main screen, and may leave open
// whatever it likes. It reads the game's state as a person reads the screen, and changes it by taps alone.
class Errand {
public:
    Errand(Hands& hands, const Diary& diary) : m_Hands(hands), m_Diary(diary) {}
    virtual ~Errand() = default;

    virtual bool IsDue() const = 0;
    virtual void Run() = 0;
    // How long it is left alone after a run, whether that did any good or not.
    virtual double GetRestSeconds() const { return UsualRestSeconds; }

protected:
    static constexpr double UsualRestSeconds = 60;

    Hands& m_Hands;
    const Diary& m_Diary;
};

}  // namespace playtest
