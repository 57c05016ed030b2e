/*
 * Starts a program with its standard output and error joined in one pipe, hands back what it
 * writes a line at a time, and ends it with a signal. The constructor leaves the read end of the
 * pipe and the process id for the other methods to use.
 */
#include "engine/base/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace engine {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The one element more than there are words stays null, which marks the end of the list for
    // posix_spawn.
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for " + program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], output);
    pid_t id = 0;
    const int error = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, reading would never meet the end of the output.
    close(ends[1]);
    m_Output = ends[0];
    if (error != 0) {
        close(m_Output);
        throw std::runtime_error("cannot start " + program);
    }
    m_Id = id;
}

ChildProcess::~ChildProcess()
{
    End(SIGKILL);
    close(m_Output);
}

std::string ChildProcess::Line() const
{
    std::string line;
    for (char c = 0; read(m_Output, &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}

int ChildProcess::End(int signal)
{
    int status = 0;
    // The id becomes 0 as it is waited for, so that a later call, such as the destructor's, sends
    // no signal.
    if (m_Id > 0 && kill(m_Id, signal) == 0)
        waitpid(std::exchange(m_Id, 0), &status, 0);
    return status;
}

}  // namespace engine
