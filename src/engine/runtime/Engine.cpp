/*
 * Owns one launch and drives its frames. The constructor publishes the engine through a
 * thread-local pointer. Frame moves the clock, takes in outside events, then runs the update lists
 * and the scheduler in turns; nodes destroyed meanwhile are parked until its last line frees them.
 */
#include "engine/runtime/Engine.h"

#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/UpdateLists.h"

#include <atomic>
#include <stdexcept>

namespace engine {

namespace {

thread_local Engine* current = nullptr;

}  // namespace

Engine::Engine(Platform& platform)
    : m_Platform(platform),
      m_Scheduler(std::make_unique<Scheduler>()),
      m_UpdateLists(std::make_unique<UpdateLists>()),
      m_World(std::make_unique<Node>("World")),
      m_Scenes(std::make_unique<SceneManager>(*m_World))
{
    if (current)
        throw std::logic_error("this thread already has an engine");
    current = this;
}

Engine::~Engine()
{
    // Destroying nodes reaches this engine through Current, so the pointer is cleared only at the
    // end.
    m_World->DestroyChildren();
    m_Scheduler->FreeStopped();
    m_Destroyed.clear();
    // Newest first, so a shared object goes before those made earlier, which it may use.
    while (!m_Shared.empty())
        m_Shared.pop_back();
    current = nullptr;
}

Engine& Engine::Current()
{
    if (!current)
        throw std::logic_error("no engine is running on this thread");
    return *current;
}

void Engine::Frame(double realSeconds)
{
    const int fixedSteps = m_Time.Advance(realSeconds);
    m_Platform.input.BeginFrame();
    m_Platform.http.Poll();
    m_Platform.services.Deliver();
    m_Scenes->FinishLoad();

    for (int step = 0; step < fixedSteps; ++step) {
        m_UpdateLists->RunFixedUpdates();
        m_Scheduler->Resume(Scheduler::Moment::FixedStep);
    }
    m_UpdateLists->RunUpdates();
    m_Scheduler->Resume(Scheduler::Moment::Frame);
    m_UpdateLists->RunLateUpdates();
    m_Scheduler->Resume(Scheduler::Moment::EndOfFrame);

    // Frees stopped tasks while the destroyed components that owned them still exist.
    m_Scheduler->FreeStopped();
    m_Destroyed.clear();
}

void Engine::NoteMissing(const std::string& what)
{
    if (m_Missing.insert(what).second)
        LogWarning("missing: " + what);
}

void Engine::FreeAfterFrame(std::unique_ptr<Node> node)
{
    m_Destroyed.push_back(std::move(node));
}

size_t Engine::NewSharedSlot()
{
    // Engines on several threads draw from this one count, hence the atomic. A type keeps its
    // number for the whole process.
    static std::atomic<size_t> count = 0;
    return count++;
}

void* Engine::KeepShared(size_t slot, std::shared_ptr<void> object)
{
    // Slots of other types may be unfilled: slot 4 in an empty table grows it to 5, with nulls
    // before it.
    m_SharedBySlot.resize(std::max(m_SharedBySlot.size(), slot + 1));
    return m_SharedBySlot[slot] = m_Shared.emplace_back(std::move(object)).get();
}

Random& Dice()
{
    return GetPlatform().random;
}

}  // namespace engine
