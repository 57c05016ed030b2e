#include "engine/base/ContentError.h"
#include "engine/runtime/HeadlessEngine.h"
#include "game/core/InstallCore.h"
#include "game/core/PrefsMgr.h"
#include "game/core/ResourceMgr.h"
#include "game/core/SceneController.h"
#include "game/core/SystemMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

struct Battle : Component, SceneController {
    // Registers itself as the scene's controller, so that moves ask this object for leave and for
    // its tallies.
    void Awake() override { Serve(*this, *this); }
    bool MayLeaveFor(std::string_view scene) const override { return scene != forbidden; }
    void ApplyData() override { ++credits; }

    std::string_view forbidden;
    int credits = 0;
};

struct Core : testing::Test, HeadlessEngine {
    using HeadlessEngine::Run;

    void Launch()
    {
        // The managers go to the nodes that outlive a change of scene.
        InstallCoreManagers(Scenes().Survivors());
        System().SetSystem();
        for (const auto scene : {SceneName::Title, SceneName::Stage, SceneName::Colosseum, SceneName::Temple})
            Scenes().Register(scene, [](Node&) {});
    }

    Battle& Enter(std::string_view scene)
    {
        System().MoveScene(scene);
        // The frame completes the move; without it the battle would be added to the scene being
        // left.
        RunFrames(1);
        return Root().Add<Battle>();
    }

    SilentSpeaker::Sound& Sound(const std::string& key)
    {
        // Sounds are kept by the path of their file, so the key is located in the package first.
        return speaker.sounds[*platform.package.Locate("Sounds/" + key + ".wav")];
    }
};

TEST_F(Core, AMoveIsDroppedWhileAnotherLoadsButARestartIsNot)
{
    Launch();
    System().MoveScene(SceneName::Stage);
    // The stage is still loading, so this request is dropped rather than queued, while the restart
    // below overrides the load.
    System().MoveScene(SceneName::Temple);
    EXPECT_EQ(System().GetSceneName(), "Stage");
    System().Restart();
    RunFrames(1);
    EXPECT_EQ(SystemMgr::GetActiveScene(), "Title");
}

TEST_F(Core, OnlyTheStageAndBossTalliesAreCreditedAndABattleCanHoldThePlayer)
{
    Launch();
    const Battle& stage = Enter(SceneName::Stage);
    System().MoveScene(SceneName::Stage);
    // Read before the next frame, while the old scene is still there.
    EXPECT_EQ(stage.credits, 1);
    RunFrames(1);

    Battle& colosseum = Enter(SceneName::Colosseum);
    colosseum.forbidden = SceneName::Stage;
    // Even a forced move yields to the battle's refusal. Title is not the forbidden scene, so the
    // plain move there passes, and the colosseum's tallies are not credited.
    System().MoveScene(SceneName::Stage, SystemMgr::Move::Forced);
    EXPECT_EQ(System().GetSceneName(), "Colosseum");
    System().MoveScene(SceneName::Title);
    EXPECT_EQ(System().GetSceneName(), "Title");
    EXPECT_EQ(colosseum.credits, 0);

    // A colosseum that is still loading has not come to its fight.
    Enter(SceneName::Stage);
    System().MoveScene(SceneName::Colosseum, SystemMgr::Move::Forced);
    // While the colosseum loads, a forced move to the stage is dropped, but one to the title goes
    // through.
    System().MoveScene(SceneName::Stage, SystemMgr::Move::Forced);
    EXPECT_EQ(System().GetSceneName(), "Colosseum");
    System().MoveScene(SceneName::Title, SystemMgr::Move::Forced);
    EXPECT_EQ(System().GetSceneName(), "Title");
}

TEST_F(Core, TheMusicChangesWithTheSceneButPlaysOnThroughAReload)
{
    Launch();
    for (const auto scene : {SceneName::Title, SceneName::Stage, SceneName::Stage})
        Enter(scene);
    EXPECT_FALSE(Sound("BGM0").looping);
    EXPECT_TRUE(Sound("BGM1").looping);
    // The stage was entered twice, but its music started once.
    EXPECT_EQ(Sound("BGM1").starts, 1);

    PlayVoice(0);
    Prefs().SetSound(SoundGroup::Effects, 0.9f);
    EXPECT_EQ(Sound("Voice0").volume, 0.9f);
    // The effects slider moves the voice with it and leaves the music where it was.
    EXPECT_EQ(Sound("BGM1").volume, 0.3f);

    // -1 means no sound and is passed over silently; a number without a file is noted as missing.
    Resources().PlaySound(SoundGroup::Effects, -1);
    EXPECT_TRUE(engine.Missing().empty());
    Resources().PlaySound(SoundGroup::Effects, 9999);
    EXPECT_EQ(engine.Missing().size(), 1u);
}

TEST_F(Core, QuittingWaitsForWhatIsUnsentButNotForEver)
{
    Launch();
    // This condition never clears, so only the time limit can end the wait. It must lie between 2
    // and 4 seconds.
    System().DelayQuitWhile([] { return true; });
    System().Quit();
    Run(2);
    EXPECT_FALSE(engine.HasQuit());
    Run(2);
    EXPECT_TRUE(engine.HasQuit());
}

// A stored cell off the 3 by 3 map would send the party to a zone that does not exist, and a volume above
// full would play louder than the slider's end.
TEST_F(Core, StoredCellsAndVolumesOutOfRangeAreBroughtBackIn)
{
    struct Case {
        int x, y;
        float volume;
        int shownX, shownY;
        float shownVolume;
    };
    Launch();
    // The first two cases overshoot at both ends and land on 2, 0 and full or no volume; the third
    // is in range and stays.
    for (const Case& each : {Case{7, -3, 4, 2, 0, 1}, {-1, 3, -0.5f, 0, 2, 0}, {2, 1, 0.25f, 2, 1, 0.25f}}) {
        platform.prefs.SetInt("PositionX", each.x);
        platform.prefs.SetInt("PositionY", each.y);
        platform.prefs.SetFloat("BGM", each.volume);
        platform.prefs.SetFloat("FX", each.volume);
        Prefs().LoadPrefs();
        EXPECT_EQ(Prefs().GetPosition().x, each.shownX) << each.x;
        EXPECT_EQ(Prefs().GetPosition().y, each.shownY) << each.y;
        // The corrected cell is also written back. -9 would show that nothing is stored.
        EXPECT_EQ(platform.prefs.GetInt("PositionX", -9), each.shownX);
        EXPECT_FLOAT_EQ(Prefs().GetSound("BGM"), each.shownVolume);
        EXPECT_FLOAT_EQ(Prefs().GetSound("FX"), each.shownVolume);
    }
}

TEST_F(Core, AStoredLanguageThatTheGameLacksYieldsToTheDevices)
{
    struct Case {
        int stored;
        const char* device;
        int expected;
    };
    Launch();
    // Only 0 and 1 are languages here. A valid choice beats the device's language; 2 or -1 yields
    // to it, and a device language that the game lacks gives 0.
    for (const Case& each : {Case{0, "Chinese", 0}, {2, "Chinese", 1}, {-1, "Chinese", 1}, {2, "Unknown", 0}}) {
        platform.prefs.SetInt("Language", each.stored);
        // Out of range in every case, and comes back as 1 whatever the language.
        platform.prefs.SetInt("Up", 100);
        device.language = each.device;
        Prefs().LoadPrefs();
        EXPECT_EQ(Prefs().GetLanguage(), each.expected);
        EXPECT_EQ(platform.prefs.GetInt("Language", -1), each.expected);
        EXPECT_EQ(Prefs().GetUp(), 1);
    }
}

TEST(Config, OneThatCannotBeDecipheredEndsTheLaunchWithAMessage)
{
    const TemporaryFolder package;
    // The engine itself can start with these settings, so the error has to come from installing
    // the managers.
    std::filesystem::copy(PackageFolder() + "/settings.json", package.Path());
    ASSERT_TRUE(WriteFileAtomically(package.Path() + "/Config.txt", "AAAAAAAAAAAAAAAAAAAAAA=="));
    const HeadlessEngine headless(package.Path());
    EXPECT_THROW(InstallCoreManagers(headless.Root()), ContentError);
}

}  // namespace
}  // namespace game
