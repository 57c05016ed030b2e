#pragma once

#include "engine/ui/Rect.h"

#include <map>
#include <string>
#include <string_view>

namespace engine::ui {

// The name that clears a sprite.
constexpr std::string_view EmptySprite = "Empty";

// Where a sprite lies in the atlas, and its size and unstretched borders in canvas units.
struct SpriteFrame {
    std::string page;
    Rect uv;
    Vec2 size{0};
    Insets border;
};

// Every sprite by name. The packer writes the index, one sprite a line, and the game reads it back.
class SpriteAtlas {
public:
    static constexpr const char* IndexPath = "Atlas/Sprites.txt";

    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string_view index);
    std::string WriteIndex() const;

    void Add(std::string name, SpriteFrame frame);
    const SpriteFrame* Find(std::string_view name) const;
    bool Knows(std::string_view name) const { return name == EmptySprite || Find(name); }

private:
    std::map<std::string, SpriteFrame, std::less<>> m_Frames;
};

}  // namespace engine::ui
