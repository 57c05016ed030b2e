/*
 * Fills and opens the popup that ends a fusion. The success flag sets the title, colours and
 * sound, while the artifact alone decides between the picture and the "Dud" widget. The two are
 * independent: a failed fusion can still yield an artifact, and FusionPanel then passes both.
 */
#include "game/heroes/artifacts/ArtifactResultMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/Sounds.h"
#include "text/artifacts.h"

namespace game {

void ArtifactResultMgr::Bind(ui::Layout& layout)
{
    m_Icon.Bind(layout);
    AddHandler("Click_Close", &ArtifactResultMgr::Click_Close);
}

void ArtifactResultMgr::Show(bool success, TextId message, const std::optional<OwnedArtifact>& artifact)
{
    Open();
    const ui::Layout& layout = GetLayout();
    const auto title = layout.Get<ui::Label>("Title");
    title->SetText(GetText(success ? Text::FusionSuccess : Text::FusionFailure));
    title->SetColor(ui::ThemeColor(success ? "white" : "rose"));
    layout.Get<ui::Sprite>("Ribbon")->SetGrey(!success);
    layout.Get<ui::Label>("Info")->SetText(GetText(message));
    layout.Get("Triumph")->SetActive(success);
    layout.Get("Prize")->SetActive(artifact.has_value());
    layout.Get("Dud")->SetActive(!artifact);
    // Without an artifact the icon keeps its last content.
    if (artifact)
        m_Icon.SetArtifact(*artifact);
    if (success)
        PlaySound(Fx::Reward);
}

}  // namespace game
