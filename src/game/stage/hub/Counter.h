#pragma once

#include "engine/ui/Label.h"
#include "game/core/SingleTon.h"
#include "game/core/text/Texts.h"

#include <optional>

namespace game {

// A label for an amount that is looked at every frame and seldom changes.
class Counter {
public:
    using Notation = std::string (*)(double amount);

    static std::string Grouped(double amount) { return Format("{0:n0}", amount); }

    Counter() = default;
    // One given the amount that its label reads already writes nothing until the amount first differs.
    Counter(Handle<ui::Label> label, Notation notation, std::optional<double> shown = std::nullopt)
        : m_Label(std::move(label)), m_Notation(notation), m_Shown(shown)
    {}

    void Show(double amount)
    {
        if (std::exchange(m_Shown, amount) != amount)
            m_Label->SetText(m_Notation(amount));
    }

private:
    Handle<ui::Label> m_Label;
    Notation m_Notation = nullptr;
    std::optional<double> m_Shown;
};

}  // namespace game
