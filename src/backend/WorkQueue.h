#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {

// A few threads that carry out tasks in the order they are given, so that a task that waits, such as a request
// whose account's row another session holds, waits on a thread of its own and holds up nothing else.
class WorkQueue {
public:
    explicit WorkQueue(unsigned threads);
    ~WorkQueue();

    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void Give(std::function<void()> task);

    // Carries out the tasks given so far and ends the threads. From then on a task is carried out as it is given,
    // on the caller's thread.
    void Finish();

private:
    void Serve(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Given;
    std::deque<std::function<void()>> m_Tasks;
    bool m_Finished = false;
    std::vector<std::jthread> m_Threads;
};

}  // namespace backend
