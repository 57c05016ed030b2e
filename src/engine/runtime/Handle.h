#pragma once

#include <concepts>
#include <memory>

namespace engine {

// The base of whatever a Handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return *m_Alive; }

protected:
    ~Tracked() { MarkGone(); }
    void MarkGone() { *m_Alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const char* where);

// A reference to a node or component that reads as empty once its target is destroyed. Raw pointers
// and references are good until the end of the frame; whatever is kept longer is kept as a Handle.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Alive(target ? static_cast<const Tracked*>(target)->m_Alive : nullptr) {}
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
    requires(!std::same_as<Derived, T>) Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return m_Target && *m_Alive ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!Get())
            ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return m_Target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Target = nullptr;
    std::shared_ptr<const bool> m_Alive;
};

}  // namespace engine
