/*
 * Takes the `config` part out of the settings, writes it enciphered under the pass phrase found in
 * the same document, and writes the rest as readable JSON.
 */
#include "pack/settings/SettingsStep.h"

#include "pack/Context.h"
#include "wire/CryptUtil.h"

#include <nlohmann/json.hpp>

namespace pack {

namespace {

const std::string SettingsFile = "content/settings.json";

void PackSettings(Context& context)
{
    // Broken JSON, a missing key and a value of the wrong type all surface as a ContentError
    // naming the settings file.
    try {
        auto settings = nlohmann::json::parse(context.Read(SettingsFile));
        const std::string passPhrase = settings.at("passPhrases").at("config");
        context.Write("Config.txt", wire::CryptUtil::AESEncryptString(settings.at("config").dump(), passPhrase));
        // Must follow the enciphering, which still reads `config`.
        settings.erase("config");
        context.Write("settings.json", settings.dump(2));
    } catch (const nlohmann::json::exception& error) {
        throw ContentError({SettingsFile}, error.what());
    }
}

}  // namespace

Step SettingsStep()
{
    return {.name = "settings", .inputs = {SettingsFile, "tools/pack/settings"}, .run = PackSettings};
}

}  // namespace pack
