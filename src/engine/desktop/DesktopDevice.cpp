/*
 * Answers for the player's computer through SDL, the C library and the environment. The
 * constructor settles the identifier and proves that the data folder can be written, so both hold
 * before anything else uses the device. The other calls change no member; a clipboard or link that
 * fails is logged and the game goes on.
 */
#include "engine/desktop/DesktopDevice.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <iomanip>
#include <locale>
#include <random>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string NewIdentifier()
{
    std::random_device entropy;
    // Each draw is 32 bits padded to 8 digits, so the result has 32 hex digits: a draw of 255
    // becomes 000000ff.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

std::string UserDataFolder(const std::string& name)
{
    if (const auto data = Environment("XDG_DATA_HOME"); !data.empty())
        return fmt::format("{}/{}", data, name);
    return fmt::format("{}/.local/share/{}", Environment("HOME"), name);
}

DesktopDevice::DesktopDevice(const std::string& dataFolder)
{
    const std::string path = dataFolder + "/device-id";
    m_Identifier = Trim(ReadFile(path).value_or(""));
    // A blank file counts as none at all and gets a new identifier.
    const bool isNew = m_Identifier.empty();
    if (isNew)
        m_Identifier = NewIdentifier();

    // The identifier is the key to the guest account, so once it is there it is left alone.
    const std::string probe = isNew ? path : dataFolder + "/writable";
    // A new identifier is itself the trial write; otherwise an empty file is written beside the
    // old one and removed again below.
    if (!WriteFileAtomically(probe, isNew ? m_Identifier : ""))
        throw std::runtime_error("cannot save in " + dataFolder +
                                 "; set XDG_DATA_HOME to a folder that can be written");
    if (!isNew)
        std::remove(probe.c_str());
}

double DesktopDevice::Timestamp() const
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

CalendarDate DesktopDevice::LocalDate() const
{
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    return CalendarDate::From(date);
}

std::string DesktopDevice::DateTimeText(const std::tm& when) const
{
    std::ostringstream text;
    try {
        // The date and time form of the user's own settings.
        text.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        // An environment that names a locale the system does not have keeps the classic form.
    }
    text << std::put_time(&when, "%x %X");
    return text.str();
}

std::string DesktopDevice::Language() const
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const std::string code = locales && locales->language ? locales->language : "";
    // SDL gives the whole list in one block, so one free is enough, but the code has to be copied
    // out first.
    SDL_free(locales);
    // SDL keeps the country apart from the language, so zh_CN and zh_TW both arrive as "zh".
    if (code == "zh")
        return "Chinese";
    return code == "en" ? "English" : "Unknown";
}

void DesktopDevice::CopyToClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        LogWarning(fmt::format("cannot copy to the clipboard: {}", SDL_GetError()));
}

void DesktopDevice::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        LogWarning(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

void DesktopDevice::KeepScreenAwake()
{
    SDL_DisableScreenSaver();
}

}  // namespace engine
