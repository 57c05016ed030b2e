#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The build configuration that ships enciphered with the game, and what the server list adds to it.
class ConfigMgr final : public SingleTon<ConfigMgr> {
public:
    // Throws ContentError if it is missing, cannot be deciphered or lacks a key.
    void LoadConfig();

    const std::string& GetCopylight() const { return m_Copylight; }
    int GetVIP() const { return m_VIP; }
    int GetMarketType() const { return m_MarketType; }
    const std::string& GetAppID() const { return m_AppID; }
    const std::string& GetPlacementID() const { return m_PlacementID; }
    const std::string& GetTestCheck() const { return m_TestCheck; }
    const std::string& GetStore() const { return m_Store; }

    const std::string& GetIP() const { return m_IP; }
    void SetIP(std::string address) { m_IP = std::move(address); }
    int GetChannel() const { return m_Channel; }
    void SetChannel(int count) { m_Channel = count; }

private:
    std::string m_Copylight;
    int m_VIP = 0;
    int m_MarketType = 0;
    std::string m_AppID;
    std::string m_PlacementID;
    std::string m_TestCheck;
    std::string m_Store;

    std::string m_IP;
    int m_Channel = 0;
};

inline ConfigMgr& Config()
{
    return *ConfigMgr::Instance();
}

}  // namespace game
