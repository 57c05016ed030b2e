#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"

namespace game {

// One hero in the hero book, grey until owned. A tap opens the details.
class BookFace final : public Component {
public:
    explicit BookFace(int hero) : m_Hero(hero) {}
    void Bind(ui::Layout& cell);

private:
    int m_Hero;
};

}  // namespace game
