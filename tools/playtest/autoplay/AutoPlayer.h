#pragma once

#include "playtest/autoplay/Errand.h"

#include <memory>

namespace playtest {

// Plays from wherever the game stands as a sensible person would, by taps alone. It deals with whatever is in
// front first: the title, a tutorial, a popup, a battle. With the main screen bare, it runs the first errand
// that is due. It remembers from one call to the next, so many short plays are one long one.
class AutoPlayer {
public:
    // A lazy player follows the tutorial and challenges the bosses, and does nothing else.
    enum class Manner { Keen, Lazy };

    AutoPlayer(Rig& rig, Finger& finger);

    // Throws Failure at a screen that offers no way on for minutes.
    void Play(double seconds, Manner manner = Manner::Keen);

    const Diary& GetDiary() const { return m_Diary; }

private:
    struct Chore {
        std::unique_ptr<Errand> errand;
        bool evenIfLazy = false;
        double restsUntil = 0;
    };

    // Tells whether the game is going its way.
    bool Act();
    bool ActOnTheRoad();
    bool ActInBattle();
    bool RunErrand();
    void CastSkills();

    Rig& m_Rig;
    Hands m_Hands;
    Diary m_Diary;
    std::vector<Chore> m_Chores;
    Manner m_Manner = Manner::Keen;
};

}  // namespace playtest
