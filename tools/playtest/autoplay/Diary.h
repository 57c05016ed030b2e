#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace playtest {

// The milestones of a play, found by watching the account. Its clock counts only the time that was played.
class Diary {
public:
    // A battle in one of the modes. Its place is the dungeon or the raid, and 0 elsewhere. Its level is the
    // difficulty, the tower's floor or the opponent's row.
    struct Battle {
        std::string mode;
        int place = 0;
        int level = 0;
        bool won = false;
        int rebirths = 0;
    };

    // Takes note of what has happened in the seconds since the last call.
    void Watch(double seconds);

    double GetSeconds() const { return m_Seconds; }
    // How long the party has been on its present stage, not counting the time spent in other modes.
    double GetHeldSeconds() const { return m_Held.seconds; }
    // The stage that the last run ended on, or 0 before the first rebirth.
    int GetLastRunStage() const { return m_Rebirths.empty() ? 0 : m_Rebirths.back().stage; }
    // Of so many levels of a mode's place: the one above the hardest that was won, unless that was lost since the
    // last rebirth, and then the hardest below it that was not.
    int ChooseLevel(std::string_view mode, int levels, int place = 0) const;
    // Whether that level of a mode's place has ever been won.
    bool HasWon(std::string_view mode, int level, int place = 0) const;
    // Of so many places of a mode, those given: the one with the fewest wins, and of those the first.
    int ChoosePlace(std::string_view mode, const std::vector<int>& places) const;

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
