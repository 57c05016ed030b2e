#pragma once

#include "engine/base/Color.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct ModelData;

enum class SpriteShape {
    Dot,
    Disc,
    Spark,
    Star,
    Ring,
    Streak,
    Flame,
    Leaf,
    Puff,
    Shard,
    Slash,
    Cross,
    Rune,
    Beam,
    Bolt,
    Rays,
    Arrow,
    Drop,
    Chevron,
    Flake,
    Count
};

// A flat, shaped patch of colour in space: a particle or a blob shadow.
struct SpriteDraw {
    SpriteShape shape = SpriteShape::Dot;
    Vec3 centre{0};
    Vec3 right{0};  // from the centre to the edges
    Vec3 up{0};
    Color color = White;
    float glow = 0;  // 0 paints, 1 only adds light
    float core = 0;  // how white the heart of the shape burns
    int order = 0;
};

// One posed copy of a model.
struct ModelDraw {
    std::shared_ptr<const ModelData> data;
    Mat4 transform{1};
    std::vector<Mat4> places;  // of the model's nodes
    std::optional<int> onlyNode;
    Color tint = White;
    float flash = 0;
    bool grey = false;
};

// The backdrop, the fog and the sun.
struct Atmosphere {
    Color sky = Rgb(0x262046);
    Color horizon = Rgb(0x3a3468);
    Color fog = horizon;
    float fogStart = 1000;
    float fogEnd = 2000;
    Vec3 sun{-0.45f, 0.8f, -0.4f};
    Color light = Rgb(0xfffaf0);
    Color shade = Rgb(0x9a98c8);
};

// Everything that one camera sees at one moment, ready for the renderer.
struct DrawList {
    Mat4 eye{1};  // the camera's place
    Atmosphere atmosphere;
    std::vector<ModelDraw> models;
    std::vector<SpriteDraw> sprites;
};

}  // namespace engine
