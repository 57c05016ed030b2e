/*
 * Adds the tutorial and info popups under the given parent, and registers the function that puts a
 * PrologueMgr in the prologue scene's root node.
 */
#include "game/tutorial/InstallTutorial.h"

#include "engine/runtime/SceneManager.h"
#include "game/core/SceneName.h"
#include "game/tutorial/InfoMgr.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/prologue/PrologueMgr.h"

namespace game {

void InstallTutorial(Node& parent)
{
    AddPopup<TutorialMgr>(parent, "tutorial/Tutorial", BackKey::Ignored);
    AddPopup<InfoMgr>(parent, "tutorial/Info");
    Scenes().Register(SceneName::Prologue, [](Node& root) { root.Add<PrologueMgr>(); });
}

}  // namespace game
