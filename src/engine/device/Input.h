#pragma once

#include "engine/base/Math.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

// One thing that the player did. The mouse and a touch are both the finger.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, Wheel, Text, Backspace, Enter, Back };

    Kind kind;
    Vec2 position{0};  // of the finger or the wheel's pointer, in pixels from the screen's top left corner
    float wheel = 0;   // notches, positive away from the player
    std::string text;  // UTF-8
};

// Collects what the player does between two frames, and shows it to the whole of the next frame.
class Input {
public:
    void Push(InputEvent event) { m_Arriving.push_back(std::move(event)); }
    void BeginFrame();

    std::span<const InputEvent> Events() const { return m_Current; }
    bool BackPressed() const;

    PixelSize ScreenSize() const { return m_ScreenSize; }
    void SetScreenSize(PixelSize size) { m_ScreenSize = size; }

private:
    std::vector<InputEvent> m_Arriving;
    std::vector<InputEvent> m_Current;
    PixelSize m_ScreenSize{1280, 720};
};

}  // namespace engine
