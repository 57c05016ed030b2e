/*
 * Fills the settings from JSON in the package, all within the constructor, so a Settings object
 * that exists has had each of its keys read. A missing or mistyped key ends in the same
 * ContentError as malformed JSON. GetSettings returns the instance that the engine shares.
 */
#include "game/core/Settings.h"

#include "engine/base/ContentError.h"
#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"

#include <nlohmann/json.hpp>

namespace game {

Settings::Settings()
{
    const std::string path = "settings.json";
    const auto text = engine::GetPlatform().package.Read(path);
    if (!text)
        throw engine::ContentError({path}, "is not in the package");

    try {
        const auto json = nlohmann::json::parse(*text);
        json.at("version").get_to(version);
        json.at("languages").get_to(languages);
        json.at("resetPreferences").get_to(resetPreferences);
        json.at("development").get_to(development);

        // The ids and pass phrases are required like the rest: at() throws for an absent key, even
        // when development is false.
        const auto& ids = json.at("developmentIds");
        googleId = ids.at("GoogleID");
        facebookId = ids.at("FacebookID");
        gameCenterId = ids.at("GameCenterID");

        const auto& phrases = json.at("passPhrases");
        passPhrases = {phrases.at("tables"), phrases.at("envelope"), phrases.at("config")};
    } catch (const nlohmann::json::exception& error) {
        throw engine::ContentError({path}, error.what());
    }
}

const Settings& GetSettings()
{
    return engine::Engine::Current().Shared<Settings>();
}

}  // namespace game
