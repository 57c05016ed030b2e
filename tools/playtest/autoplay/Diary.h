#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace playtest {

// The milestones of a play, found by watching the account. Its clock counts only the time that was played.
class Diary {
public:
    // A battle in one of the modes. Its level is the difficulty, the tower's floor or the opponent's row.
    struct Battle {
        std::string mode;
        int level = 0;
        bool won = false;
        int rebirths = 0;
    };

    // Takes note of what has happened in the seconds since the last call.
    void Watch(double seconds);

    double GetSeconds() const { return m_Seconds; }
    // How long the party has been on its present stage, not counting the time spent in other modes.
    double GetHeldSeconds() const { return m_Held.seconds; }
    // Of so many levels of a mode: the one above the hardest that was won, unless that was lost since the last
    // rebirth, and then the hardest below it that was not.
    int ChooseLevel(std::string_view mode, int levels) const;

    nlohmann::json Report() const;

private:
    struct Hold {
        int stage = 0;
        double seconds = 0;
    };

    struct Rebirth {
        double seconds = 0;
        int stage = 0;
        int heroLevel = 0;
        int accountLevel = 0;
        Hold longestHold;
    };

    void WatchRoad(double seconds);
    void WatchModes();

    double m_Seconds = 0;
    std::optional<double> m_FirstBossSeconds;
    std::optional<int> m_RebirthCount;
    Hold m_Held;
    Rebirth m_Run;  // as it would read if the player were reborn now
    std::vector<Rebirth> m_Rebirths;

    std::vector<Battle> m_Battles;
    std::optional<Battle> m_Fighting;
    double m_WinsBefore = 0;
};

}  // namespace playtest
