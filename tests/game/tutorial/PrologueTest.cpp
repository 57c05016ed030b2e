#include "engine/runtime/HeadlessEngine.h"
#include "engine/ui/Inspector.h"
#include "game/core/PrefsMgr.h"
#include "game/tutorial/prologue/PrologueMgr.h"
#include "game/tutorial/prologue/Story.h"

#include <gtest/gtest.h>

namespace game {

namespace {

// The numbers of the pictures that show.
std::string ShownPictures(const Node& scene)
{
    std::string shown;
    for (const char number : std::string_view("012345")) {
        if (scene.At(std::string("Picture") + number).IsActive())
            shown += number;
    }
    return shown;
}

// Without the rest of the game a subtitle shows its row's number.
std::string ShownSubtitle()
{
    return ui::FindWidgets("Subtitle").empty() ? "" : ui::FindWidgets("Subtitle").front().text;
}

TEST(Prologue, ShowsTwoSubtitlesWithEachPicture)
{
    HeadlessEngine game;
    game.Root().Add<PrologueMgr>();
    game.RunFrames(1);

    std::vector<std::string> seen;
    for (; !ShownPictures(game.Root()).empty(); game.Run(0.1)) {
        const std::string now = ShownPictures(game.Root()) + ' ' + ShownSubtitle();
        if (!ShownSubtitle().empty() && (seen.empty() || seen.back() != now))
            seen.push_back(now);
    }

    std::vector<std::string> wanted;
    for (const Subtitle& line : GetStory())
        wanted.push_back(std::to_string(wanted.size() / 2) + ' ' + std::to_string(static_cast<int>(line.text)));
    EXPECT_EQ(seen, wanted);
}

// The wait that a skip cuts short ends at once; every picture after it still shows for a frame. Even without the
// rest of the game the story is then recorded as seen.
TEST(Prologue, AfterASkipEachPictureLeftFlashesBy)
{
    HeadlessEngine game;
    PrefsMgr::ClearPrologueShowed();
    game.Root().Add<PrologueMgr>();
    game.Run(1);
    ASSERT_EQ(ShownPictures(game.Root()), "0");

    PrologueMgr::Instance()->Click_Skip();
    std::vector<std::string> frames;
    for (int frame = 0; frame < 7; ++frame) {
        game.RunFrames(1);
        frames.push_back(ShownPictures(game.Root()));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"1", "2", "3", "4", "5", "", ""}));
    EXPECT_TRUE(PrefsMgr::GetPrologueShowed());
}

}  // namespace

}  // namespace game
