/*
 * Copies the parts of the built package that a layout draws on into a temporary folder, adds the
 * test's XML as Layouts/test.xml and starts the engine there. Input then goes in one event per
 * frame, given in canvas units, and what the handlers were called with is read back through
 * TakeLog, which also empties the log.
 */
#pragma once

#include "engine/runtime/HeadlessEngine.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

namespace engine::ui {

// One layout on a headless canvas, with the game's theme, kit and fonts. Each key is its own text, and the
// handlers "A" and "B" write their calls into a log.
class Screen {
public:
    explicit Screen(const std::string& xml)
        : m_Engine(MakePackage(xml)), layout(Layout::Load("test", m_Engine.Root())), owner(Root().Add<Component>())
    {
        Canvas::Current().SetLocaliser([](std::string_view key) { return std::string(key); });
        for (const std::string name : {"A", "B"})
            owner.AddHandler(name, [this, name](int argument) { m_Log += name + std::to_string(argument); });
    }

    Node& Root() const { return m_Engine.Root(); }
    void Run(double seconds) { m_Engine.Run(seconds); }
    std::string TakeLog() { return std::exchange(m_Log, {}); }

    // Pixels are what the platform's input queue takes, hence the conversion. The frame run
    // afterwards lets the interface handle this event before the next one is pushed.
    void Send(InputEvent event)
    {
        event.position = Canvas::Current().ToPixels(event.position);
        m_Engine.platform.input.Push(std::move(event));
        m_Engine.RunFrames(1);
    }

    // Without a rest the finger lifts straight after its move, which flings a list. A rest lets
    // that speed die away, or a hold begin.
    void Drag(Vec2 from, Vec2 to, double restSeconds = 0)
    {
        Send({InputEvent::Kind::FingerDown, from});
        Send({InputEvent::Kind::FingerMove, to});
        Run(restSeconds);
        Send({InputEvent::Kind::FingerUp, to});
    }

    void TapAt(Vec2 point) { Drag(point, point); }
    void Tap(std::string_view tail) { TapAt(FindWidgets(tail).at(0).tapPoint.value()); }

private:
    std::string MakePackage(const std::string& xml) const
    {
        const Package built(PackageFolder());
        for (const char* folder :
             {"Atlas/", "Fonts/", "Layouts/kit/", "Layouts/theme", "Textures/face/face1", "Prefab/view/",
              "Prefab/hero/hero1.", "Models/hero/hero1.", "Prefab/effect/awaken"}) {
            for (const std::string& path : built.List(folder))
                EXPECT_TRUE(WriteFileAtomically(m_Package.Path() + '/' + path, *built.Read(path)));
        }
        EXPECT_TRUE(WriteFileAtomically(m_Package.Path() + "/Layouts/test.xml", xml));
        return m_Package.Path();
    }

    // The order of these members matters: m_Engine's initialiser calls MakePackage, which writes
    // into m_Package, and layout and owner in turn need the running engine.
    TemporaryFolder m_Package;
    HeadlessEngine m_Engine;
    std::string m_Log;

public:
    Layout& layout;
    Component& owner;
};

}  // namespace engine::ui
