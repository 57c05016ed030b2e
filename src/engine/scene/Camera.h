#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/Listed.h"

namespace engine {

// Looks along its node's z axis at whatever is on its layers. Every running camera draws to the
// screen, but for one below a SceneView.
class Camera : public Listed<Camera> {
public:
    struct Settings {
        float fieldOfView = 28;  // vertical
        float nearest = 0.3f;
        float farthest = 60;
        int depth = 0;
        bool clears = true;
        std::vector<std::string> layers{"Default", "Character"};
    };

    explicit Camera(Settings settings) : m_Settings(std::move(settings)) {}

    // Those that draw to the screen, in the order in which they do; and the first of them, or null.
    static std::vector<Camera*> OnScreen();
    static Camera* Main();

    float FieldOfView() const { return m_Settings.fieldOfView; }
    void SetFieldOfView(float degrees) { m_Settings.fieldOfView = degrees; }
    bool Clears() const { return m_Settings.clears; }

    Mat4 Projection(float aspect) const;

    // Where a point shows, from -1 to 1 across the picture with y up; nothing if it is behind the camera.
    std::optional<Vec2> WorldToViewport(Vec3 point, float aspect) const;

    DrawList Look() const;

private:
    Settings m_Settings;
};

}  // namespace engine
