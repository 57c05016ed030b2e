#pragma once

#include "pack/Sheet.h"

namespace pack {
class Context;
}

namespace engine::ui {
class SpriteAtlas;
}

namespace pack::tables {

// The art and sound that the game will ask the package for on account of the tables, each remembered with
// the row that is to blame for it. A negative number names nothing.
class Needs {
public:
    void Sprite(const Record& asker, std::string_view prefix, int number);
    void Texture(const Record& asker, std::string_view type, int number);
    void Prefab(const Record& asker, std::string_view type, int number);
    void Effect(const Record& asker, std::string_view kind, int number);
    void Sound(const Record& asker, std::string_view group, int number);

    // Throws ContentError for the first that is missing.
    void RequireAll(const Context& package, const engine::ui::SpriteAtlas& atlas) const;

private:
    struct Need {
        Record asker;
        std::string name;
    };

    void File(const Record& asker, std::string_view prefix, int number, std::string_view extension);

    std::vector<Need> m_Sprites;
    std::vector<Need> m_Files;
};

}  // namespace pack::tables
