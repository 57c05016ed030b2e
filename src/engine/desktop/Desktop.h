#pragma once

#include <functional>
#include <string>

namespace engine {

struct DesktopOptions {
    std::string title;
    std::string dataFolderName;  // under the user's data folder
    std::string icon;            // a picture of the package
};

// Opens a window, calls `start` in a new engine and runs frames until the game quits. Throws
// std::runtime_error, worded for the player, when there is no display or nowhere to save.
void RunOnDesktop(const DesktopOptions& options, const std::function<void()>& start);

}  // namespace engine
