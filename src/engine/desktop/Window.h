#pragma once

#include "engine/base/Image.h"
#include "engine/device/Input.h"

struct SDL_Window;

namespace engine {

// The game's resizable window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
public:
    // Throws std::runtime_error if there is no display, or no driver to draw on it.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Image& icon);

    // Hands what the player has done to the input, and what has happened to the window to WindowEvents.
    void PumpEvents(Input& input);
    bool IsShowing() const;
    void Present();

private:
    Vec2 ToPixels(int x, int y, PixelSize screen) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

}  // namespace engine
