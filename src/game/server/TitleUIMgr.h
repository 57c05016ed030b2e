#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The title scene, and the road through it: server list, terms, login choice, tables, login, channel,
// first game scene. Every restart loads the scene anew, so the whole road is walked again after a failure.
class TitleUIMgr final : public SingleTon<TitleUIMgr> {
public:
    void Awake() override;
    void Start() override;

    // Where the road goes on after the terms, and after the channel choice.
    static void LoginCheck();
    static void EnterGame();

    // Where it ends for a build that is too old: opens the store page and quits.
    static void Version();

private:
    Routine TestCheck();
    static Routine TimeOut();
    static void TermCheck();
    static void Login();
    static void ChannelCheck();
};

}  // namespace game
