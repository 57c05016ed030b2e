#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Small values that outlive a launch. Every change is on disk before the call returns. A key that is
// absent, or holds another kind of value, reads as the fallback; a damaged file reads as an empty one.
class PrefsStore {
public:
    explicit PrefsStore(std::string path);

    bool Has(std::string_view key) const { return m_Values.contains(key); }
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetText(std::string_view key, std::string_view fallback) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteAll();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Save() const;

    std::string m_Path;
    std::map<std::string, Value, std::less<>> m_Values;
};

}  // namespace engine
