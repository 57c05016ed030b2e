#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace engine::ui {

class Font;
class LayoutLibrary;
class TouchRouter;
struct DrawList;
struct SpriteFrame;

// The space that all screens share: 1280 by 720 units around the centre of the window, y up, and more
// on two sides where the window has another shape. It hands touches to the widgets and has them painted.
class Canvas : public Component {
public:
    static inline const Vec2 DesignSize{1280, 720};

    // Gives the text for a key, or nothing while the game does not know it.
    using Localiser = std::function<std::optional<std::string>(std::string_view key)>;

    // This launch's canvas, made on first use.
    static Canvas& Current();

    Canvas();
    ~Canvas() override;

    void SetLocaliser(Localiser localiser);
    // Has every key looked up anew: call it when the language changes or the texts arrive.
    void Relocalise() { ++m_Localisation; }
    std::optional<std::string> Localise(std::string_view key) const;
    int GetLocalisation() const { return m_Localisation; }

    // The part of the canvas that the window shows.
    Rect GetScreen() const { return Rect::Around(Vec2(0), m_Size); }
    float GetAspect() const { return m_Size.x / m_Size.y; }
    // From a camera's viewport, -1 to 1 both ways.
    Vec2 FromViewport(Vec2 point) const { return point * m_Size / 2.f; }
    // Pixels count from the window's top left corner, as input events do.
    Vec2 FromPixels(Vec2 pixel) const;
    Vec2 ToPixels(Vec2 point) const;

    const DrawList& Paint(PixelSize size);

    // For widgets

    // Null for "Empty", and for a name that the atlas lacks, which is noted as missing.
    const SpriteFrame* GetSprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const;
    Font& GetFont() const;
    LayoutLibrary& GetLayouts() const;
    TouchRouter& GetTouches() const;
    // Adds a screen, or moves it before the others of its depth.
    void AddScreen(Widget& screen);
    // An empty screen before all others, to lift things to.
    Widget& GetFront() const { return *GetNode().Get<Widget>(); }
    const std::vector<Handle<Widget>>& GetScreens() const { return m_Screens; }

    void Awake() override;
    void Update() override;

private:
    struct Parts;

    void PaintScreens(PixelSize size);
    void FitWindow(PixelSize window);

    std::unique_ptr<Parts> m_Parts;
    std::vector<Handle<Widget>> m_Screens;
    Localiser m_Localiser;
    int m_Localisation = 0;
    PixelSize m_Window;
    Vec2 m_Size = DesignSize;
};

// A colour of the theme, such as "gold".
Color ThemeColor(std::string_view name);

}  // namespace engine::ui
