#include "engine/desktop/Window.h"

#include "engine/runtime/WindowEvents.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using Kind = InputEvent::Kind;

constexpr PixelSize FirstSize{1280, 720};

[[noreturn]] void Fail(std::string_view what)
{
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

// With no display SDL falls back on a driver that shows nothing, which is only of use to one who asked for it.
bool HasDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// A window larger than the screen would hang over its edges, so on a small screen the first size shrinks to fit,
// keeping its shape. Asked before the window exists, the first display is the one that it is centred on.
PixelSize FirstSizeOnScreen()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return FirstSize;
    const double scale = std::min(
        {1.0, static_cast<double>(usable.w) / FirstSize.width, static_cast<double>(usable.h) / FirstSize.height});
    return {static_cast<int>(FirstSize.width * scale), static_cast<int>(FirstSize.height * scale)};
}

// Drawn at one pixel a unit or more, the interface keeps its text at 14 pixels and its targets at 44. The window
// may not shrink below that, unless the screen itself is smaller: then it may shrink to the size it opened at.
void SetSmallestSize(SDL_Window* window, PixelSize opened)
{
    PixelSize points;
    PixelSize pixels;
    SDL_GetWindowSize(window, &points.width, &points.height);
    SDL_GL_GetDrawableSize(window, &pixels.width, &pixels.height);
    const double density = points.width > 0 && pixels.width > 0 ? static_cast<double>(pixels.width) / points.width : 1;
    const Vec2 legible = ui::Canvas::DesignSize;
    SDL_SetWindowMinimumSize(window, std::min(opened.width, static_cast<int>(std::ceil(legible.x / density))),
                             std::min(opened.height, static_cast<int>(std::ceil(legible.y / density))));
}

void ReportKey(const SDL_KeyboardEvent& key, Input& input)
{
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_BACKSPACE)
        input.Push({.kind = Kind::Backspace});
    else if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && !key.repeat)
        input.Push({.kind = Kind::Enter});
    else if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat)
        input.Push({.kind = Kind::Back});
}

void ReportWindowEvent(const SDL_WindowEvent& event)
{
    WindowEvents& events = WindowEvents::Current();
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return events.focusChanged.emit(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return events.focusChanged.emit(false);
    case SDL_WINDOWEVENT_MINIMIZED: return events.minimisedChanged.emit(true);
    case SDL_WINDOWEVENT_RESTORED: return events.minimisedChanged.emit(false);
    default: return;
    }
}

void RequestClose()
{
    Signal<>& request = WindowEvents::Current().closeRequested;
    if (request.empty())
        Engine::Current().Quit();
    request.emit();
}

}  // namespace

Window::Window(const std::string& title)
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to open the window on");
    if (!HasDisplay()) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        Fail("there is no display to open the window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer brings its own
    const PixelSize size = FirstSizeOnScreen();
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window)
        Fail("cannot open the window");
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context)
        Fail("the graphics driver does not offer OpenGL ES 3");

    SetSmallestSize(m_Window, size);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window()
{
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

void Window::SetIcon(const Image& icon)
{
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width, icon.height,
                                           Image::Channels * 8, icon.width * Image::Channels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

void Window::PumpEvents(Input& input)
{
    SDL_PumpEvents();
    PixelSize screen;
    SDL_GL_GetDrawableSize(m_Window, &screen.width, &screen.height);
    if (screen.width > 0 && screen.height > 0)
        input.SetScreenSize(screen);

    // SDL reports touches as the left mouse button too.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Kind kind = event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp;
                input.Push({kind, ToPixels(event.button.x, event.button.y, screen)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                input.Push({Kind::FingerMove, ToPixels(event.motion.x, event.motion.y, screen)});
            break;
        case SDL_MOUSEWHEEL:
            input.Push({Kind::Wheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY, screen), event.wheel.preciseY});
            break;
        case SDL_TEXTINPUT: input.Push({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_KEYDOWN: ReportKey(event.key, input); break;
        case SDL_WINDOWEVENT: ReportWindowEvent(event.window); break;
        case SDL_QUIT: RequestClose(); break;
        default: break;
        }
    }
}

bool Window::IsShowing() const
{
    return !(SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::Present()
{
    SDL_GL_SwapWindow(m_Window);
}

// On a dense display the mouse counts in points, each of several pixels.
Vec2 Window::ToPixels(int x, int y, PixelSize screen) const
{
    PixelSize points;
    SDL_GetWindowSize(m_Window, &points.width, &points.height);
    return Vec2(x, y) * Vec2(screen.width, screen.height) / Vec2(points.width, points.height);
}

}  // namespace engine
