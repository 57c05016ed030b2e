/*
 * Builds the opening scene, shows its pictures on a timer beside the subtitles and then moves on
 * to the stage. Awake gathers the pictures and attaches the subtitle player before Tell runs, so
 * both exist when the routine first needs them. A skip only raises a flag and stops the subtitles;
 * Tell still walks through the remaining pictures and ends in Finish. Without a SystemMgr the
 * scene runs alone and leaves out the steps that need the rest of the game.
 */
#include "game/tutorial/prologue/PrologueMgr.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Values.h"
#include "engine/ui/Widgets.h"
#include "game/core/FadeMgr.h"
#include "game/core/LoadingMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/SystemMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tutorial/prologue/PrologueTextMgr.h"
#include "text/prologue.h"

namespace game {

namespace {

constexpr int PictureCount = 6;

bool RunsOnItsOwn()
{
    return !SystemMgr::Instance();
}

}  // namespace

void PrologueMgr::Awake()
{
    Node& scene = GetNode();
    InstantiateInto("Scenes/Prologue", scene);
    // Picture0 to Picture5 are listed in the order of telling, and all start hidden because Tell
    // shows one at a time.
    for (int number = 0; number < PictureCount; ++number) {
        Node& picture = scene.At("Picture" + std::to_string(number));
        picture.SetActive(false);
        m_Elements.push_back({picture, picture.Get<Values>()->Get("showTime")});
    }

    auto& layout = ui::Layout::Load("tutorial/Prologue", scene);
    AddHandler("Click_Skip", &PrologueMgr::Click_Skip);
    layout.Connect(*this);

    const Values& options = *scene.Get<Values>();
    scene.Add<PrologueTextMgr>(layout.Get<ui::Label>("Subtitle"), GetStory(), options.Get("hideTextInTestMode") != 0);
    if (RunsOnItsOwn()) {
        layout.Get("Skip")->SetActive(options.Get("hideSkipInTestMode") == 0);
        return;
    }
    Time().SetScale(Player().GetPlaySpeed());
    // A replay may cut into the end of a stage or of a boss battle.
    FadeMgr::Instance()->FaceHide();
    LoadingMgr::Instance()->Close();
}

void PrologueMgr::Click_Skip()
{
    if (RunsOnItsOwn())
        SkipOK();
    else
        AskToConfirm(Text::AskSkipStory, Guarded(&PrologueMgr::SkipOK));
}

void PrologueMgr::SkipOK()
{
    // The flag is not lowered again, so every later wait ends after its first frame.
    m_Skip = true;
    PrologueTextMgr::Instance()->Stop();
}

Routine PrologueMgr::Tell()
{
    PrologueTextMgr::Instance()->Play();
    for (const Element& element : m_Elements) {
        element.picture->SetActive(true);
        co_await WaitForSeconds(element.showTime);
        // The last picture stays until the subtitles end, even beyond its showTime. After a skip
        // this ends too, since Stop has cleared the playing flag.
        if (&element == &m_Elements.back())
            co_await Until([] { return !PrologueTextMgr::Instance()->GetIsPlaying(); });
        element.picture->SetActive(false);
    }
    Finish();
}

// At least a frame, so that after a skip each picture that is left flashes by.
Routine PrologueMgr::WaitForSeconds(float seconds)
{
    float time = 0;
    do {
        co_await NextFrame();
        time += Time().Delta();
    } while (time <= seconds && !m_Skip);
}

void PrologueMgr::Finish()
{
    // Stands before the early return, so a run on its own also marks the prologue as shown.
    PrefsMgr::SetPrologueShowed(true);
    if (RunsOnItsOwn())
        return;
    // The question whether to skip would otherwise follow the player into the game.
    TwoButtonMgr::Instance()->Close();
    System().MoveScene(SceneName::Stage);
}

}  // namespace game
