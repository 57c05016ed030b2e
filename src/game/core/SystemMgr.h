#pragma once

#include "engine/base/Color.h"
#include "engine/runtime/Signal.h"
#include "game/core/SceneName.h"
#include "game/core/SingleTon.h"

#include <chrono>

namespace game {

// The root of the application: the one way from scene to scene, the restart that is the game's only
// recovery from a failure, quitting, and the clock of everything that is timed.
class SystemMgr final : public SingleTon<SystemMgr> {
public:
    enum class Move { Normal, Forced };

    // The settings of the start-up.
    void SetSystem();

    // Refused in silence while another scene is loading, unless forced, and while the battle may not be left.
    void MoveScene(std::string_view scene, Move move = Move::Normal);
    // The scene of the last accepted move, which may still be loading.
    const std::string& GetSceneName() const { return m_Scene; }
    // The scene that is on the screen.
    static const std::string& GetActiveScene();

    // Credits what the stage or boss battle has tallied so far.
    void CreditTallies() const;

    void Restart();
    int GetRestartCnt() const { return m_RestartCnt; }

    // Credits the tallies and gives what is unsent a few seconds to leave.
    void Quit();
    static void QuitAtOnce();
    void DelayQuitWhile(std::function<bool()> isSending) { m_IsSending = std::move(isSending); }

    static int GetVersion();
    // Seconds since 1970 UTC, by the device's clock.
    static double GetTimestamp();
    // The local month and day, two digits each.
    static std::string GetDate();
    // A calendar date and time, held in seconds as if it were UTC, in the device's own form.
    static std::string GetDateTimeText(std::chrono::sys_seconds when);
    int GetServerWeek() const { return m_ServerWeek; }
    void SetServerWeek(int weekday) { m_ServerWeek = weekday; }

    static Color GetItemFrameColor(int grade);

    // Sent first in a restart, before the popups are closed.
    Signal<> restarting;

private:
    bool MayLeaveFor(std::string_view scene) const;
    void MoveEnd() { m_Movable = true; }
    Routine QuitWhenSent();

    std::string m_Scene;
    bool m_Movable = true;
    int m_ServerWeek = 0;
    int m_RestartCnt = 0;
    std::function<bool()> m_IsSending;
};

inline SystemMgr& System()
{
    return *SystemMgr::Instance();
}

}  // namespace game
