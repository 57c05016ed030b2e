#pragma once

#include "engine/device/Device.h"

namespace engine {

// The named folder under XDG_DATA_HOME, or else under ~/.local/share.
std::string UserDataFolder(const std::string& name);

// The player's computer. Its identifier is a random number kept in the data folder, so it says nothing
// about the machine.
class DesktopDevice final : public Device {
public:
    // Throws std::runtime_error if the folder cannot be written.
    explicit DesktopDevice(const std::string& dataFolder);

    std::string Identifier() const override { return m_Identifier; }
    double Timestamp() const override;
    CalendarDate LocalDate() const override;
    std::string DateTimeText(const std::tm& when) const override;
    std::string Language() const override;
    void CopyToClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    void KeepScreenAwake() override;

private:
    std::string m_Identifier;
};

}  // namespace engine
