#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pack {

class Context;

// One job of the packer. It runs again only when a file among its inputs has changed or a step that it
// follows has run. It refuses faulty content by throwing engine::ContentError.
struct Step {
    std::string name;
    std::vector<std::string> inputs;  // files and folders from the repository's root, the step's own code among them
    std::vector<std::string> after;   // earlier steps whose output it reads
    std::function<void(Context&)> run;
};

// Every step, in the order in which they run.
std::vector<Step> AllSteps();

}  // namespace pack
