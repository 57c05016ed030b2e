#pragma once

#include "engine/base/ChildProcess.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace playtest {

// The real evermarch-server beside this program, with its package, on a free port of the loopback address. It
// can be killed without warning and started again on the same port and database, as after a crash.
class ServerProgram {
public:
    explicit ServerProgram(std::string database);
    ~ServerProgram();
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    // Throws Failure when it does not come to listen.
    void Start();
    void Kill();
    bool IsRunning() const { return m_Process != nullptr; }

    const std::string& Url() const { return m_Url; }
    // What it has written besides the line that says where it listens, in all its runs: refusals and faults.
    std::string Log() const;

private:
    std::string m_Program;
    std::string m_Database;
    std::string m_Listen = "127.0.0.1:0";
    std::string m_Url;
    std::unique_ptr<engine::ChildProcess> m_Process;
    mutable std::mutex m_LogMutex;
    std::string m_Log;
    std::jthread m_Reader;
};

}  // namespace playtest
