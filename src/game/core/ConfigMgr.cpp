/*
 * Loads the configuration in one pass: the packaged file is read, its first line deciphered and
 * parsed as JSON, and each key copied into its field. A failure at any of these steps is thrown as
 * a ContentError that names the file.
 */
#include "game/core/ConfigMgr.h"

#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"
#include "engine/device/Platform.h"
#include "game/core/Settings.h"
#include "wire/CryptUtil.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

const std::string ConfigPath = "Config.txt";

nlohmann::json ReadConfig()
{
    const auto file = GetPlatform().package.Read(ConfigPath);
    if (!file)
        throw ContentError({ConfigPath}, "is not in the package");

    const auto text =
        wire::CryptUtil::AESDecryptString(Trim(Split(*file, '\n').front()), GetSettings().passPhrases.config);
    // A failed decryption becomes empty text, and parsing with exceptions off yields a discarded
    // value, so both failures end in the test below.
    auto config = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!config.is_object())
        throw ContentError({ConfigPath}, "cannot be deciphered");
    return config;
}

std::string ReadText(const nlohmann::json& config, const std::string& key)
{
    if (!config.contains(key))
        throw ContentError({ConfigPath}, "lacks " + key);
    // Values that are not strings are written out as JSON, so ReadInt accepts both 3 and a quoted
    // 3.
    return config[key].is_string() ? config[key].get<std::string>() : config[key].dump();
}

int ReadInt(const nlohmann::json& config, const std::string& key)
{
    const auto number = ParseInt(ReadText(config, key));
    if (!number)
        throw ContentError({ConfigPath}, key + " is not a whole number");
    return *number;
}

}  // namespace

void ConfigMgr::LoadConfig()
{
    const nlohmann::json config = ReadConfig();
    m_Copylight = ReadText(config, "Copylight");
    m_VIP = ReadInt(config, "VIP");
    m_MarketType = ReadInt(config, "MarketType");
    m_AppID = ReadText(config, "AppID");
    m_PlacementID = ReadText(config, "PlacementID");
    m_TestCheck = ReadText(config, "TestCheck");
    m_Store = ReadText(config, "Store");
}

}  // namespace game
