#pragma once

#include "engine/runtime/GameTime.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Node;
class Random;
class SceneManager;
class Scheduler;
class UpdateLists;
struct Platform;

// One launch of a game: the tree of nodes and the frame loop that drives it. A thread has at most one
// engine at a time, which everything on that thread reaches through Current.
class Engine {
public:
    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    // Runs one frame: arrivals from outside, a pending scene load, starts, fixed steps, updates,
    // routines, late updates, and the routines that wait for the end of the frame.
    void Frame(double realSeconds);

    void Quit() { m_HasQuit = true; }
    bool HasQuit() const { return m_HasQuit; }

    Platform& GetPlatform() const { return m_Platform; }
    GameTime& GetTime() { return m_Time; }
    SceneManager& GetScenes() const { return *m_Scenes; }
    Scheduler& GetScheduler() const { return *m_Scheduler; }
    UpdateLists& GetUpdateLists() const { return *m_UpdateLists; }

    // The node above everything: the active scene and the survivors.
    Node& World() const { return *m_World; }

    // This launch's one object of a type, such as a cache or a registry. It is made on first use and
    // outlives every node.
    template <class T>
    T& Shared()
    {
        static const size_t slot = NewSharedSlot();
        void* object = slot < m_SharedBySlot.size() ? m_SharedBySlot[slot] : nullptr;
        return *static_cast<T*>(object ? object : KeepShared(slot, std::make_shared<T>()));
    }

    // Resources and texts that were asked for and not found. Each is logged once.
    void NoteMissing(const std::string& what);
    const std::set<std::string>& Missing() const { return m_Missing; }

    void FreeAfterFrame(std::unique_ptr<Node> node);

private:
    static size_t NewSharedSlot();
    void* KeepShared(size_t slot, std::shared_ptr<void> object);

    Platform& m_Platform;
    GameTime m_Time;
    std::unique_ptr<Scheduler> m_Scheduler;
    std::unique_ptr<UpdateLists> m_UpdateLists;
    std::unique_ptr<Node> m_World;
    std::unique_ptr<SceneManager> m_Scenes;
    std::vector<std::unique_ptr<Node>> m_Destroyed;
    std::vector<std::shared_ptr<void>> m_Shared;  // oldest first
    std::vector<void*> m_SharedBySlot;
    std::set<std::string> m_Missing;
    bool m_HasQuit = false;
};

inline GameTime& Time()
{
    return Engine::Current().GetTime();
}

inline SceneManager& Scenes()
{
    return Engine::Current().GetScenes();
}

inline Platform& GetPlatform()
{
    return Engine::Current().GetPlatform();
}

// The game's one source of chance. What is only drawn must not use it, or drawing would change the game.
Random& Dice();

}  // namespace engine
