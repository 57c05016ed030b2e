#pragma once

#include "playtest/Finger.h"

namespace playtest {

// A finger with a person's pace and patience: it waits a moment for a control to come within reach, and
// scrolls to a row. A tutorial or a message may come between at any time, so nothing here throws for a
// control that is not there; the caller is told, gives up, and tries again later.
class Hands {
public:
    Hands(Rig& rig, Finger& finger) : m_Rig(rig), m_Finger(finger) {}

    bool Tap(std::string_view widget);
    // One after the other, as far as it gets.
    bool Tap(std::initializer_list<std::string_view> widgets);
    // Without waiting for it.
    bool TapIfThere(std::string_view widget);
    // A control of a row of the list that is in front, or with no name the row itself.
    bool TapRow(int row, std::string_view control = "");
    // Says yes to the question that the last tap raised.
    bool Confirm();

    // Closes the frontmost popup or panel, and tells whether there was one.
    bool CloseFront();
    // Closes the message that the last tap raised, if it raised one.
    void CloseMessage();

    void Wait(double seconds) { m_Rig.Run(seconds); }
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    bool WaitForScene(std::string_view scene);

    Finger& GetFinger() { return m_Finger; }

private:
    Rig& m_Rig;
    Finger& m_Finger;
};

}  // namespace playtest
