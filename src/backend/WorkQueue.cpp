/*
 * Runs tasks on a fixed set of threads that share one queue under m_Mutex. Give adds a task and
 * wakes one thread; Serve takes the oldest and runs it with the lock released, so that others can
 * give and take meanwhile. Finish sets its flag before it stops the threads, so a task is either
 * queued in time for them or run by its giver.
 */
#include "backend/WorkQueue.h"

namespace backend {

WorkQueue::WorkQueue(unsigned threads)
{
    for (unsigned made = 0; made < threads; ++made)
        m_Threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

WorkQueue::~WorkQueue()
{
    Finish();
}

void WorkQueue::Give(std::function<void()> task)
{
    {
        const std::scoped_lock lock(m_Mutex);
        if (!m_Finished) {
            m_Tasks.push_back(std::move(task));
            m_Given.notify_one();
            return;
        }
    }
    task();
}

void WorkQueue::Finish()
{
    {
        const std::scoped_lock lock(m_Mutex);
        m_Finished = true;
    }
    for (std::jthread& thread : m_Threads)
        thread.request_stop();
    // Destroying the threads joins them, so this waits for the queue to empty. A second Finish, as
    // from the destructor, finds none left.
    m_Threads.clear();
}

// A thread asked to stop still carries out what is left, so that no task given before Finish is lost.
void WorkQueue::Serve(const std::stop_token& stop)
{
    std::unique_lock lock(m_Mutex);
    for (;;) {
        // A stop ends the wait as well, and only then can the queue be empty here.
        m_Given.wait(lock, stop, [this] { return !m_Tasks.empty(); });
        if (m_Tasks.empty())
            return;
        std::function<void()> task = std::move(m_Tasks.front());
        m_Tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace backend
