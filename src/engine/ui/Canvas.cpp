/*
 * Brings the window, the input and the widgets together. Update fits the canvas to the window and
 * then passes the input events to the touch router; Paint fits it to the size asked for and draws
 * the screens in stack order. Widgets reach the shared atlas, font and layouts through Current,
 * which makes a canvas when none is alive.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Stack.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "engine/ui/layout/LayoutLibrary.h"
#include "engine/ui/text/Font.h"

#include <limits>

namespace engine::ui {

namespace {

// Text and outlines reach this far beyond a widget's rectangle.
constexpr float Overhang = 24;

struct CurrentCanvas {
    Handle<Canvas> canvas;
};

std::optional<std::string> ReadPackaged(const std::string& path)
{
    return GetPlatform().package.Read(path);
}

}  // namespace

// The layouts' callback holds the address of this object and reads the atlas, so Parts must stay
// where it was made. The atlas is declared first and so outlives the layouts.
struct Canvas::Parts {
    explicit Parts(const Canvas& canvas) : touches(canvas) {}

    SpriteAtlas atlas{ReadPackaged(SpriteAtlas::IndexPath).value_or("")};
    Font font{ReadPackaged};
    LayoutLibrary layouts{{.folder = "Layouts", .read = ReadPackaged, .isSprite = [this](std::string_view name) {
                               return atlas.Knows(name);
                           }}};
    TouchRouter touches;
    DrawList drawList;
};

Canvas& Canvas::Current()
{
    Handle<Canvas>& canvas = Engine::Current().Shared<CurrentCanvas>().canvas;
    if (!canvas)
        canvas = Scenes().Survivors().AddChild("Canvas").Add<Canvas>();
    return *canvas;
}

Canvas::Canvas() : m_Parts(std::make_unique<Parts>(*this)) {}
Canvas::~Canvas() = default;

void Canvas::SetLocaliser(Localiser localiser)
{
    m_Localiser = std::move(localiser);
    // Labels keep a looked-up text until this count changes.
    Relocalise();
}

std::optional<std::string> Canvas::Localise(std::string_view key) const
{
    return m_Localiser ? m_Localiser(key) : std::nullopt;
}

Vec2 Canvas::FromPixels(Vec2 pixel) const
{
    // In a window of 1280 by 720, pixel (0, 0) becomes (-640, 360).
    return (pixel / Vec2(m_Window.width, m_Window.height) - 0.5f) * m_Size * Vec2(1, -1);
}

Vec2 Canvas::ToPixels(Vec2 point) const
{
    return (point * Vec2(1, -1) / m_Size + 0.5f) * Vec2(m_Window.width, m_Window.height);
}

const DrawList& Canvas::Paint(PixelSize size)
{
    FitWindow(size);
    PaintScreens(size);
    // Paints at most twice, even if the second pass overflows as well.
    if (GetFont().TakeOverflow())
        PaintScreens(size);
    return m_Parts->drawList;
}

const SpriteFrame* Canvas::GetSprite(std::string_view name) const
{
    const SpriteFrame* frame = m_Parts->atlas.Find(name);
    if (!frame && name != EmptySprite && !name.empty())
        Engine::Current().NoteMissing("sprite " + std::string(name));
    return frame;
}

bool Canvas::HasSprite(std::string_view name) const
{
    return m_Parts->atlas.Find(name);
}

Font& Canvas::GetFont() const
{
    return m_Parts->font;
}

LayoutLibrary& Canvas::GetLayouts() const
{
    return m_Parts->layouts;
}

TouchRouter& Canvas::GetTouches() const
{
    return m_Parts->touches;
}

void Canvas::AddScreen(Widget& screen)
{
    // Handles of destroyed screens go too. Erasing before adding keeps a screen from being listed
    // twice.
    std::erase_if(m_Screens, [&](const Handle<Widget>& other) { return !other || other == &screen; });
    m_Screens.emplace_back(screen);
}

void Canvas::Awake()
{
    auto& front = GetNode().Add<Widget>();
    front.SetDepth(std::numeric_limits<int>::max());
    // Added before the first fit, so that FitWindow adjusts this screen too.
    AddScreen(front);
    FitWindow(GetPlatform().input.ScreenSize());
}

void Canvas::Update()
{
    const Input& input = GetPlatform().input;
    // FromPixels depends on the window fitted here, so this comes before the events.
    FitWindow(input.ScreenSize());
    for (const InputEvent& event : input.Events())
        m_Parts->touches.Take(event);
    m_Parts->touches.Advance();
}

void Canvas::PaintScreens(PixelSize size)
{
    Painter painter(m_Parts->drawList, GetScreen(), size.height / m_Size.y);
    const Stack stack(*this, Stack::Poses::Applied);
    for (const Placed& placed : stack.All()) {
        if (placed.Visible(placed.widget->GetRect().Shrunk(-Overhang)).IsEmpty())
            continue;
        painter.Begin(placed.transform, placed.alpha, placed.clip);
        placed.widget->Paint(painter);
    }
}

void Canvas::FitWindow(PixelSize window)
{
    // A window without an area keeps the last size, which also avoids dividing by zero.
    if (window == m_Window || window.width <= 0 || window.height <= 0)
        return;
    const Vec2 pixels(window.width, window.height);
    // A window of 2400 by 1080 has scales 1.875 and 1.5; the smaller gives 1600 by 720 units.
    const Vec2 size = pixels / std::min(pixels.x / DesignSize.x, pixels.y / DesignSize.y);
    for (const Handle<Widget>& screen : m_Screens) {
        // Each edge moves by half the growth, so from 1280 to 1600 by 160 units. m_Size must still
        // hold the old size here.
        if (screen && !screen->GetParent())
            screen->FollowEdges((size - m_Size) / 2.f);
    }
    m_Window = window;
    m_Size = size;
}

Color ThemeColor(std::string_view name)
{
    return Canvas::Current().GetLayouts().GetColour(name);
}

}  // namespace engine::ui
