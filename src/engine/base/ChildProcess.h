#pragma once

#include <string>
#include <vector>

namespace engine {

// Another program, run by this one, whose standard output and error come back through one pipe. It is killed
// without warning when this object goes, so that a failed check leaves no program behind.
class ChildProcess {
public:
    // The program is a path, not a name to look up. Throws std::runtime_error if it cannot start.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of its output, without the line's end; empty once it has closed its output.
    std::string Line() const;

    // Sends the signal, or none for 0, and returns the wait status once it has ended; 0 if it had already ended.
    int End(int signal);

private:
    int m_Id = 0;
    int m_Output = -1;
};

}  // namespace engine
