#pragma once

#include "game/core/SingleTon.h"

namespace game {

// A projectile. It is only a picture: it flies straight ahead, and frees itself for its pool at the first
// thing it touches that is not named after the side that fired it.
class Hit final : public Component {
public:
    void Awake() override;
    void Update() override;

    void Set(const Node& shooter, std::string_view side);

private:
    void Touch(Node& other);

    float m_Speed = 0;
    std::string m_Type;
};

}  // namespace game
