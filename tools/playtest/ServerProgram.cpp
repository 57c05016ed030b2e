/*
 * Starts the server as a child process, learns its address from the first line it writes, and
 * gathers the rest in a log on a reader thread. Start always kills an earlier run first, and Kill
 * leaves nothing running, so the two can alternate freely. The log is shared with the reader and
 * guarded by m_LogMutex.
 */
#include "playtest/ServerProgram.h"

#include "playtest/Rig.h"

#include <csignal>
#include <filesystem>

namespace playtest {

namespace {

constexpr std::string_view Listening = "listening on ";
constexpr std::string_view Scheme = "http://";

}  // namespace

ServerProgram::ServerProgram(std::string database)
    : m_Program(std::filesystem::canonical("/proc/self/exe").replace_filename("evermarch-server")),
      m_Database(std::move(database))
{
    Start();
}

ServerProgram::~ServerProgram()
{
    Kill();
}

void ServerProgram::Start()
{
    Kill();
    m_Process = std::make_unique<engine::ChildProcess>(
        m_Program, std::vector<std::string>{"--listen", m_Listen, "--db", m_Database});
    const std::string line = m_Process->Line();
    if (line.find(Listening) == std::string::npos) {
        Kill();
        throw Failure("the server did not start: " + line);
    }
    m_Url = line.substr(line.rfind(' ') + 1);
    // The first run asks for port 0, which lets the system choose; from here on m_Listen names the
    // chosen port, so later runs get the same one.
    m_Listen = m_Url.substr(Scheme.size(), m_Url.size() - Scheme.size() - 1);  // without the closing slash

    // Read all along, or a server with much to say would stop at a full pipe.
    m_Reader = std::jthread([this, &process = *m_Process] {
        for (std::string next = process.Line(); !next.empty(); next = process.Line()) {
            const std::scoped_lock lock(m_LogMutex);
            m_Log += next + '\n';
        }
    });
}

void ServerProgram::Kill()
{
    if (m_Process)
        m_Process->End(SIGKILL);
    // The reader uses *m_Process, so it must have ended before the process object goes; killing
    // the server first is what ends its output.
    if (m_Reader.joinable())
        m_Reader.join();
    m_Process.reset();
}

std::string ServerProgram::Log() const
{
    const std::scoped_lock lock(m_LogMutex);
    return m_Log;
}

}  // namespace playtest
