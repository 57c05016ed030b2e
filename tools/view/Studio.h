#pragma once

#include "engine/base/Image.h"
#include "engine/base/Math.h"
#include "engine/render/DrawStats.h"

#include <memory>
#include <string>
#include <vector>

namespace view {

// A prefab (its path without ".xml") or a .glb file of the package, at one moment of its life.
struct Subject {
    std::string path;
    std::string clip;
    float time = 0;  // seconds into the clip and the particles
    engine::Vec3 position{0};
    float yaw = 0;
    float scale = 1;
    bool withGlow = false;  // a figure's own particles are left out unless this is set
};

// The camera stands `distance` from `target`. At a yaw of 0 it looks along +z; at 180 it looks a figure in the face.
struct Shot {
    std::vector<Subject> subjects;
    engine::PixelSize size{256, 256};
    engine::Vec3 target{0, 0.35f, 0};
    float yaw = 160;
    float pitch = 12;
    float distance = 2.2f;
    float fov = 28;
    bool transparent = false;
};

// Takes pictures of packaged things with the game's own renderer and no display. It sees the package as
// it was when the studio was made. A thread can have one studio, and no engine beside it.
class Studio {
public:
    explicit Studio(const std::string& packageFolder);
    ~Studio();

    // A subject that has its own camera is seen through that. Throws ContentError.
    engine::Image Shoot(const Shot& shot);

    // Of the subject's clip or, with no clip named, of its particles; 1 for those that loop.
    float Duration(const Subject& subject);

    const engine::DrawStats& Stats() const;

private:
    struct Equipment;

    std::unique_ptr<Equipment> m_Equipment;
};

// Pictures of one size, row by row.
engine::Image ContactSheet(const std::vector<engine::Image>& pictures, int columns);

}  // namespace view
