/*
 * Keeps preferences in memory as typed values and mirrors them to a JSON file. The constructor
 * loads the file, the getters read memory alone, and Set and DeleteAll save at once. A failed
 * write leaves the values in memory as they are.
 */
#include "engine/device/PrefsStore.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

PrefsStore::PrefsStore(std::string path) : m_Path(std::move(path))
{
    const auto text = ReadFile(m_Path);
    if (!text)
        return;

    // With exceptions turned off, broken JSON gives a discarded value, which is no object and so
    // takes the branch below.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        LogWarning(m_Path + " is damaged; starting with the default preferences");
        return;
    }
    // Values of other kinds, such as booleans and lists, are skipped, so the next save leaves them
    // out.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer())
            m_Values[key] = value.get<int>();
        else if (value.is_number_float())
            m_Values[key] = value.get<float>();
        else if (value.is_string())
            m_Values[key] = value.get<std::string>();
    }
}

template <class T>
T PrefsStore::Get(std::string_view key, T fallback) const
{
    const auto found = m_Values.find(key);
    // The type has to match: an int 3 read with GetFloat gives the fallback.
    const T* value = found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int PrefsStore::GetInt(std::string_view key, int fallback) const
{
    return Get(key, fallback);
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const
{
    return Get(key, fallback);
}

std::string PrefsStore::GetText(std::string_view key, std::string_view fallback) const
{
    return Get(key, std::string(fallback));
}

void PrefsStore::DeleteAll()
{
    m_Values.clear();
    Save();
}

void PrefsStore::Set(std::string_view key, Value value)
{
    const auto found = m_Values.find(key);
    // An unchanged value costs no write to disk.
    if (found != m_Values.end() && found->second == value)
        return;
    m_Values[std::string(key)] = std::move(value);
    Save();
}

void PrefsStore::Save() const
{
    auto stored = nlohmann::json::object();
    for (const auto& entry : m_Values)
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    // The replace handler puts a replacement character where text is not valid UTF-8; the default
    // handler would throw.
    if (!WriteFileAtomically(m_Path, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)))
        LogWarning(m_Path + " cannot be written; the preferences last only until the game ends");
}

}  // namespace engine
