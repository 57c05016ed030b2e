#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/SingleTon.h"

namespace game {

// The two pills of a battle display that tell how long the raised speed and the automatic skills still last.
// It stands on the layout's `boost-marks` part. A tap on a boost that is not running asks for the store;
// with no way to the store, such a boost is not shown.
class BoostMarks final : public Component {
public:
    static void AddTo(ui::Layout& display, Callback openStore);

    explicit BoostMarks(Callback openStore) : m_OpenStore(std::move(openStore)) {}

    void Awake() override;
    void Update() override;

private:
    enum class Boost { Speed, AutoSkill };

    struct Pill {
        Handle<ui::Widget> button;
        Handle<ui::Widget> running;
        Handle<ui::Widget> offer;
        Handle<ui::Label> time;

        void Show(bool runs) const;
    };

    void Click_Boost(Boost boost);

    Callback m_OpenStore;
    Pill m_Speed;
    Pill m_AutoSkill;
};

}  // namespace game
