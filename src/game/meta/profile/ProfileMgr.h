#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/Popup.h"

namespace game {

// The account's level and records, and the one place where the player chooses a name.
class ProfileMgr final : public NormalPopup<ProfileMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Update() override;

    void Show();

private:
    void SetScreen();
    void Click_OK();

    Handle<ui::TextInput> m_NameInput;
    Handle<ui::Bar> m_Experience;
    Handle<ui::Label> m_BestStage;
};

}  // namespace game
