#include "backend/Fixture.h"
#include "engine/base/ChildProcess.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <thread>

namespace backend::test {
namespace {

using testing::HasSubstr;

// The real evermarch-server, run from a folder in which it finds the test's package.
class Process : public engine::ChildProcess {
public:
    Process(const std::filesystem::path& folder, const std::vector<std::string>& arguments)
        : ChildProcess(ProgramIn(folder), arguments)
    {}

    std::string Url() const
    {
        const std::string line = Line();
        EXPECT_THAT(line, HasSubstr("listening on"));
        return line.substr(line.rfind(' ') + 1);
    }

private:
    static std::string ProgramIn(const std::filesystem::path& folder)
    {
        const std::filesystem::path program = folder / "bin/evermarch-server";
        if (std::filesystem::create_directory(folder / "bin"))
            std::filesystem::copy(std::filesystem::canonical("/proc/self/exe").replace_filename(program.filename()),
                                  program);
        return program;
    }
};

class Program : public StoreTest {
protected:
    Process Start() const { return {m_Folder, {"--listen", "127.0.0.1:0", "--db", m_Database}}; }
};
ON_BOTH_STORES(Program);

TEST_P(Program, BeingKilledLosesNoAcknowledgedChange)
{
    Process killed = Start();
    Device phone{killed.Url(), "phone"};
    phone.Login();

    std::atomic<int> acknowledged = 0;
    std::jthread saving([&] {
        while (
            phone.Post("UpdateTable", {{"Table", "T_Player"}, {"Stage", acknowledged + 1}, {"Floor", acknowledged + 1}})
                .contains("Data"))
            ++acknowledged;
    });
    while (acknowledged < 20 && !HasFailure())
        std::this_thread::yield();
    killed.End(SIGKILL);
    saving.join();

    Process next = Start();
    phone.url = next.Url();
    const Json state = phone.Login();
    EXPECT_THAT(state["Stage"].get<int>(), testing::AnyOf(acknowledged.load(), acknowledged + 1));
    EXPECT_EQ(state["Floor"], state["Stage"]);
    EXPECT_EQ(next.End(SIGTERM), 0);
}

TEST_P(Program, TwoProcessesServeOneAccountInTurn)
{
    const Process one = Start();
    const Process other = Start();
    const std::array urls{one.Url(), other.Url()};
    Device phone{urls[0], "phone"};
    phone.Login("GPGS", "player-7");
    for (int turn = 0; turn < 6; ++turn) {
        phone.url = urls[turn % 2];
        phone.Ask("InsertMail",
                  {{"M_Name", turn}, {"M_Info", 0}, {"M_ItemType", 0}, {"M_ItemIDX", 1}, {"M_ItemValue", 1}});
    }
    EXPECT_EQ(Column(phone.Ask("SelectMail")["Mail"], "M_Name"), Json({0, 1, 2, 3, 4, 5}));

    Device{urls[0], "tablet"}.Login("GPGS", "player-7");
    EXPECT_EQ(phone.Verdict("SelectMail"), "Overlap");
}

using NetworkedProgram = Program;
INSTANTIATE_TEST_SUITE_P(On, NetworkedProgram, testing::Values(Store::Postgres), testing::PrintToStringParamName());

TEST_P(NetworkedProgram, OutlivesItsConnectionsToTheDatabase)
{
    const Process server = Start();
    Device phone{server.Url(), "phone"};
    phone.Login();
    Sql("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity "
        "WHERE application_name = current_schema AND pid <> pg_backend_pid()");
    EXPECT_EQ(phone.Verdict("ResetHero"), "");
}

TEST_P(Program, AnswersBadInputWithOneLineThatHoldsNoPassword)
{
    const Process running = Start();
    const std::string url = running.Url();
    const std::string taken(url.begin() + std::strlen("http://"), url.end() - 1);
    Sql("UPDATE SchemaVersion SET version = 99");

    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--db", m_Database}, "schema version 99"},
        {{"--db", ":memory:", "--listen", taken}, "cannot listen"},
        {{"--db", ":memory:", "--listen", "nowhere"}, "HOST:PORT"},
        {{"--db", m_Folder / "package/settings.json"}, "not a database"},
        {{"--db", "postgresql://me:hunter2%zz@127.0.0.1:1/game"}, "PostgreSQL"},
        {{"postgresql://me:hunter2@127.0.0.1:1/game"}, "unknown argument"},
        {{"--config", m_Folder / "absent.json"}, "cannot read"},
    };
    for (const auto& [arguments, complaint] : cases) {
        Process process(m_Folder, arguments);
        ASSERT_THAT(process.Line(), testing::AllOf(HasSubstr(complaint), testing::Not(HasSubstr("hunter2"))));
        EXPECT_EQ(process.Line(), "");
        EXPECT_EQ(process.End(0), W_EXITCODE(EXIT_FAILURE, 0));
    }
}

}  // namespace
}  // namespace backend::test
