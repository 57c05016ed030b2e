#pragma once

#include "game/core/SingleTon.h"

namespace game {

// Tells the opening story: shows its pictures one after the other beside the subtitles, and then moves on
// to the stage. It also runs without the rest of the game, for whoever works on the pictures.
class PrologueMgr final : public SingleTon<PrologueMgr> {
public:
    // On the root of the scene "Prologue".
    void Awake() override;
    void Start() override { StartRoutine(Tell()); }

    void Click_Skip();
    void SkipOK();

private:
    struct Element {
        Handle<Node> picture;
        float showTime = 0;
    };

    Routine Tell();
    Routine WaitForSeconds(float seconds);
    void Finish();

    std::vector<Element> m_Elements;
    bool m_Skip = false;
};

}  // namespace game
