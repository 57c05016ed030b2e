/*
 * Runs TableLoader against a scripted server and, in the last test, against the backend over HTTP.
 * A load asks for an enciphered list of names and checksums, fetches the tables whose stored file
 * does not match, and ends with a signal that the fixture writes into outcome. Serve or AnswerList
 * sets the answers, Load begins a load and runs a second of game time, and the tests then read
 * outcome and the recorded downloads.
 */
#include "game/tables/TableLoader.h"

#include "backend/Backend.h"
#include "backend/HttpServer.h"
#include "game/core/TextFixture.h"
#include "game/tables/GameTables.h"
#include "wire/CryptUtil.h"
#include "wire/Encoding.h"
#include "wire/TableFormat.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string PassPhrase = "a test's pass phrase";

// A server that the test writes: it answers an address at the next frame, or never if it does not know it.
class ScriptedHttp : public HttpClient {
public:
    void Poll() override
    {
        // The list is taken out first, so a request sent from here on waits for the next poll. An
        // address without an answer is dropped for good, which leaves its transfer unfinished.
        for (const auto& [url, waiting] : std::exchange(m_Waiting, {})) {
            if (const auto transfer = waiting.lock(); transfer && answers.contains(url))
                *transfer = answers[url];
        }
    }

    std::map<std::string, HttpTransfer> answers;
    std::vector<std::string> downloads;

private:
    void Send(const std::string& url, const HttpForm* form, std::weak_ptr<HttpTransfer> transfer) override
    {
        // The request for the list carries a form, so only table fetches are counted.
        if (!form)
            downloads.push_back(url);
        m_Waiting.emplace_back(url, transfer);
    }

    std::vector<std::pair<std::string, std::weak_ptr<HttpTransfer>>> m_Waiting;
};

struct LoaderFixture : TextFixture {
    explicit LoaderFixture(std::unique_ptr<HttpClient> client) : TextFixture(PackageFolder(), std::move(client))
    {
        // Appending, not assigning, makes a second signal show, as in "loadedfailed".
        loader.loaded.connect([this] { outcome += "loaded"; });
        loader.failed.connect([this] { outcome += "failed"; });
    }

    GameTables tables;
    // Takes a reference to tables, which therefore has to be declared above it.
    TableLoader& loader = Root().Add<TableLoader>(tables);
    std::string outcome;
};

struct TableLoaderTest : testing::Test, LoaderFixture {
    using LoaderFixture::Run;

    TableLoaderTest() : LoaderFixture(std::make_unique<ScriptedHttp>()) {}

    void AnswerList(const std::string& json)
    {
        server.answers["game/SelectCSV.php"] = {.done = true,
                                                .body = wire::CryptUtil::AESEncryptString(json, PassPhrase)};
    }

    void Serve(const std::vector<std::pair<std::string, std::string>>& namesAndRows)
    {
        auto list = nlohmann::json::array();
        for (const auto& [name, rows] : namesAndRows) {
            // The checksum covers the packed bytes as served, not the plain rows.
            const std::string file = wire::PackTable(name, "header\n" + rows, PassPhrase);
            server.answers["cdn/" + name] = {.done = true, .body = file};
            list.push_back({{"CSV", name}, {"CheckSum", wire::Md5Hex(file)}});
        }
        AnswerList(nlohmann::json{{"Data", list}}.dump());
    }

    void Begin() { loader.Begin({.server = "game/", .cdn = "cdn/", .passPhrase = PassPhrase}); }

    std::string Load()
    {
        server.downloads.clear();
        outcome.clear();
        Begin();
        Run(1);
        return outcome;
    }

    ScriptedHttp& server = static_cast<ScriptedHttp&>(*http);
};

TEST_F(TableLoaderTest, FetchesOnlyWhatIsMissingOrChanged)
{
    // Future_1 is no known table; it is fetched all the same, and the load still succeeds.
    Serve({{"Player_Lv", "0,50"}, {"Future_1", "x"}, {"Fairy", "0,10,1,1"}});
    EXPECT_EQ(Load(), "loaded");
    EXPECT_THAT(server.downloads, ElementsAre("cdn/Player_Lv", "cdn/Future_1", "cdn/Fairy"));

    EXPECT_EQ(Load(), "loaded");
    EXPECT_THAT(server.downloads, IsEmpty());

    Serve({{"Player_Lv", "0,50"}, {"Future_1", "x"}, {"Fairy", "0,20,1,1"}});
    // The list is unchanged for this file, so fetching it again shows that the stored bytes are
    // checked and not a remembered sum.
    ASSERT_TRUE(platform.files.Write("Player_Lv", "tampered"));
    EXPECT_EQ(Load(), "loaded");
    EXPECT_THAT(server.downloads, ElementsAre("cdn/Player_Lv", "cdn/Fairy"));
    EXPECT_EQ(tables.GetFairyTime(0), 20);
    EXPECT_EQ(tables.GetPlayerNeedExp(0), 50);
}

TEST_F(TableLoaderTest, RefusesAListThatIsUnreadableOrNamesAPath)
{
    // The good Fairy comes first in the list, so an empty record of downloads means that the list
    // is judged whole before anything is fetched. The last case is a duplicate.
    for (const char* name : {"../escape", "/tmp/escape", "preferences.json", "a b", "", "Fairy"}) {
        Serve({{"Fairy", ""}, {name, ""}});
        EXPECT_EQ(Load(), "failed") << name;
        EXPECT_THAT(server.downloads, IsEmpty());
    }
    for (const char* reply : {"", "[]", R"({"Data":1})", R"({"Data":[1]})", R"({"Data":[{"CSV":"a","CheckSum":1}]})"}) {
        AnswerList(reply);
        EXPECT_EQ(Load(), "failed") << reply;
    }
    // An empty list is well formed, unlike the replies above, and leaves nothing to fetch.
    Serve({});
    EXPECT_EQ(Load(), "loaded");
}

TEST_F(TableLoaderTest, LogsAndDropsADamagedTable)
{
    Serve({{"Player_Lv", "0,50"}, {"Fairy", "0,10,1,1\n1,ten,1,1"}});
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load(), "failed");
    // With the damaged file gone, the next load has to fetch it again.
    EXPECT_FALSE(platform.files.Exists("Fairy"));

    server.answers["cdn/Fairy"].body = "<html>Not found</html>";
    EXPECT_EQ(Load(), "failed");
    server.answers["cdn/Fairy"].error = "connection lost";
    EXPECT_EQ(Load(), "failed");
    // Load clears the record, so this is the third load alone: Player_Lv was kept from the first.
    EXPECT_THAT(server.downloads, ElementsAre("cdn/Fairy"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("Fairy:3: column 1"), HasSubstr("Fairy:1: cannot be deciphered"),
                      HasSubstr("connection lost")));
}

TEST_F(TableLoaderTest, GivesEachTransferTwentySeconds)
{
    Begin();
    // No answer was set, so the request for the list stays open until the limit: 19.9 seconds pass
    // in silence, 20.1 do not.
    Run(19.9);
    EXPECT_EQ(outcome, "");
    Run(0.2);
    EXPECT_EQ(outcome, "failed");
}

TEST_F(TableLoaderTest, AStoppedLoadIsHeardOfNoMore)
{
    Serve({{"Fairy", "0,10,1,1"}});
    Begin();
    RunFrames(1);
    loader.Cancel();
    // Longer than the time limit, so a timeout left running would show up as "failed".
    Run(30);
    EXPECT_EQ(outcome, "");

    // Load begins again over this unfinished load, and only one signal may come of the two.
    Begin();
    EXPECT_EQ(Load(), "loaded");
}

TEST(PackedTables, LoadFromTheRealServerOverHttp)
{
    backend::Backend backend({.package = PackageFolder()}, [] { return VirtualDevice::DefaultStart; });
    const backend::HttpServer server(backend, "127.0.0.1:0");
    LoaderFixture game(MakeNetworkHttpClient());
    const auto settings = nlohmann::json::parse(game.platform.package.Read("settings.json").value());

    const auto load = [&](const std::string& cdn) {
        game.outcome.clear();
        game.loader.Begin({.server = server.Url(), .cdn = cdn, .passPhrase = settings["passPhrases"]["tables"]});
        // Sleeping gives the network real time, while the game's clock moves only by the
        // millisecond passed to Frame.
        while (game.outcome.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.engine.Frame(0.001);
        }
        return game.outcome;
    };
    ASSERT_EQ(load(server.Url() + "tables/"), "loaded");
    // No tables lie at this address, so the load succeeds only because the stored files match and
    // none is fetched.
    EXPECT_EQ(load(server.Url() + "nothing/to/download/"), "loaded");
    for (const std::string_view name : wire::TableNames)
        EXPECT_TRUE(game.platform.files.Exists(name)) << name;

    // Descriptions are filled at run time, so only here can one that asks for too many values show.
    const GameTables& tables = game.tables;
    ASSERT_GT(tables.GetArtifactCount(), 0);
    for (const int language : {0, 1}) {
        game.SetLanguage(language);
        std::string shown;
        for (int hero = 0; hero < tables.GetHeroCnt(); ++hero)
            shown += tables.GetHeroName(hero);
        for (int skill = 0; skill < tables.GetSkillCount(); ++skill)
            shown += tables.GetSkillName(skill) + tables.GetSkillDescription(skill);
        for (int type = 0; type < tables.GetArtifactCount(); ++type)
            shown += tables.GetArtifactName(type) + tables.GetArtifactDescription(type, 1, 1);
        for (int skill = 0; skill < tables.GetPlayerSkillCount(); ++skill)
            shown += tables.GetPlayerSkillDescription(skill, 0, 1);
        EXPECT_THAT(shown, Not(HasSubstr("{")));
    }
    EXPECT_THAT(game.engine.Missing(), IsEmpty());
}

}  // namespace
}  // namespace game
