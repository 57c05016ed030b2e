#include "engine/base/Files.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/device/Platform.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(PrefsStore, KeepsValuesAndTheirKindsForTheNextLaunch)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/preferences.json";
    PrefsStore first(path);
    first.SetInt("Language", 1);
    first.SetFloat("BGM", 1);
    first.SetText("LoginID", "名字 \"quoted\"\n");

    const PrefsStore second(path);
    EXPECT_EQ(second.GetInt("Language", 0), 1);
    EXPECT_EQ(second.GetFloat("BGM", 0), 1);
    EXPECT_EQ(second.GetText("LoginID", ""), "名字 \"quoted\"\n");
    EXPECT_EQ(second.GetInt("LoginID", 7), 7);

    first.DeleteAll();
    EXPECT_FALSE(PrefsStore(path).Has("Language"));
}

TEST(PrefsStore, ADamagedOrUnwritableFileGivesTheDefaults)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/preferences.json";
    for (const char* damaged : {"", "{\"Language\": 1", "[1]", "{\"Language\": [1]}", "\xff\xfe"}) {
        ASSERT_TRUE(WriteFileAtomically(path, damaged));
        EXPECT_EQ(PrefsStore(path).GetInt("Language", -1), -1) << damaged;
    }

    PrefsStore belowAFile(path + "/preferences.json");
    belowAFile.SetInt("Language", 1);
    EXPECT_EQ(belowAFile.GetInt("Language", 0), 1);
}

TEST(HttpClient, ReadsStoredFilesAndReportsWhatItCannotReach)
{
    const TemporaryFolder folder;
    FileStore files(folder.Path());
    ASSERT_TRUE(files.Write("Hero", std::string("a\0b", 3)));

    const auto http = MakeNetworkHttpClient();
    EXPECT_EQ(http->Get(files.AddressOf("Hero"))->body, std::string("a\0b", 3));
    EXPECT_NE(http->Get(files.AddressOf("Nothing"))->error, "");

    const HttpTransferPtr refused = http->Post("http://127.0.0.1:1/", {{"Data", "x"}});
    while (!refused->done)
        http->Poll();
    EXPECT_NE(refused->error, "");
}

TEST(Package, FindsAResourceWhateverTheCase)
{
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.Path() + "/Textures/face/face1.png", "picture"));
    const Package package(folder.Path());
    EXPECT_EQ(package.Read("Textures/Face/Face1.png"), "picture");
    EXPECT_FALSE(package.Read("Textures/face/../face/face1.png"));
}

TEST(Random, IntegersReachTheLowerBoundButNotTheUpper)
{
    Random random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
