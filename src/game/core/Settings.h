#pragma once

#include <string>
#include <vector>

namespace game {

// What differs between builds, from the package's settings.json.
struct Settings {
    // Throws engine::ContentError if the file is missing or unreadable.
    Settings();

    int version = 0;
    std::vector<std::string> languages;  // in the order of the text tables' columns
    bool resetPreferences = false;

    // In the development environment a video counts as watched, and these ids stand in for the sign-in services.
    bool development = false;
    std::string googleId;
    std::string facebookId;
    std::string gameCenterId;

    struct PassPhrases {
        std::string tables;
        std::string envelope;
        std::string config;
    } passPhrases;
};

const Settings& GetSettings();

}  // namespace game
