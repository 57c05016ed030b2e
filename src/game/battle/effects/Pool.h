#pragma once

#include "game/core/SingleTon.h"

#include <map>

namespace game {

// Copies of numbered objects, kept for as long as the scene. One that has switched its node off is free.
template <class T>
class Pool {
public:
    // A free copy of that number, or else the one that `make` gives, which may be none.
    template <class Make>
    T* Take(int number, Make make)
    {
        std::vector<Handle<T>>& copies = m_Copies[number];
        for (const Handle<T>& copy : copies) {
            if (!copy->GetNode().IsActive())
                return copy.Get();
        }
        T* made = make();
        if (made)
            copies.emplace_back(made);
        return made;
    }

    // Those that are in use.
    template <class Visit>
    void ForEachTaken(Visit visit) const
    {
        for (const auto& [number, copies] : m_Copies) {
            for (const Handle<T>& copy : copies) {
                if (copy->GetNode().IsActive())
                    visit(*copy);
            }
        }
    }

private:
    std::map<int, std::vector<Handle<T>>> m_Copies;
};

}  // namespace game
