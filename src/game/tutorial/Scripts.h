#pragma once

#include "game/core/Guide.h"
#include "game/core/Reward.h"
#include "game/tutorial/Step.h"

#include <optional>
#include <vector>

namespace game {

// What a tutorial script consists of. TutorialMgr plays it.
struct ScriptPlan {
    enum class Opening { ClearsPopups, ClosesReveal, NoOverlay };
    enum class Ending { KeepsPopups, ClearsPopups };

    std::vector<Script> prerequisites;
    Opening opening = Opening::ClearsPopups;
    std::vector<Step> steps;
    Ending ending = Ending::KeepsPopups;
    // Shown by the last step, and granted after the end.
    Reward reward;
    std::optional<Script> next;

    // The count at which it ends.
    int Length() const;
    // The step that a count below that falls in, and how many of its presses have been made by then.
    std::pair<const Step&, int> StepAt(int count) const;
};

const ScriptPlan& PlanOf(Script script);

}  // namespace game
