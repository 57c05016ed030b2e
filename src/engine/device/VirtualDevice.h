#pragma once

#include "engine/device/Device.h"

namespace engine {

// A device that exists only in memory, with a clock that moves when it is told to. It lives in UTC.
class VirtualDevice final : public Device {
public:
    static constexpr double DefaultStart = 1'767'603'600;  // Monday, 5 January 2026, 09:00

    std::string Identifier() const override { return identifier; }
    double Timestamp() const override { return now; }
    CalendarDate LocalDate() const override;
    // In the form of the classic locale, as "12/31/26 23:59:59".
    std::string DateTimeText(const std::tm& when) const override;
    std::string Language() const override { return language; }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrl = url; }
    void KeepScreenAwake() override {}

    std::string identifier = "virtual-device";
    double now = DefaultStart;
    std::string language = "English";
    std::string clipboard;
    std::string openedUrl;
};

}  // namespace engine
