#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace base {
class Error;
}

namespace engine {

/// Small values of this device, in one file of the data folder. They are written by `Save`, on losing focus
/// and at the end. A damaged file, or what is no file at all, is kept aside and reported. A file that is
/// there but cannot be read or is too large (or a damaged one that cannot be kept aside) is never written:
/// the store starts empty and says why in `Unreadable`. Too large is also what could not be written back
/// with room for the values that the game sets. A value of another type reads as the fallback.
class PreferenceStore {
public:
    PreferenceStore();
    ~PreferenceStore();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = "") const;

    void SetInt(std::string key, int value) { Set(std::move(key), value); }
    void SetFloat(std::string key, float value) { Set(std::move(key), value); }
    void SetString(std::string key, std::string value) { Set(std::move(key), std::move(value)); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the file if anything has changed. A failure is logged, answers false and is tried again later.
    /// Answers false, writing nothing, while the file is unreadable.
    bool Save();
    /// The file, and why it could not be read, when it is there but could not be.
    const std::optional<std::string>& Unreadable() const { return unreadable; }
    /// Whether that is because the file is larger than it could be written back.
    bool TooLarge() const { return tooLarge; }
    /// Why what is set now could not be kept: the file is unreadable, or the data folder may not be written.
    /// Nothing when `Save` may write.
    std::optional<std::string> Unkeepable() const;

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string key, Value value);
    void Load();
    /// The file as `Save` writes it.
    std::string Serialized() const;
    void SetAside(const base::Error& damage);

    std::string path;
    mutable std::recursive_mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    std::optional<std::string> unreadable;
    bool tooLarge = false;
};

PreferenceStore& Preferences();

}  // namespace engine
