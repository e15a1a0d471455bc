#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "engine/document/widgets.h"

namespace Quorvel::VazezaDID::Configuration {

/// One remembered choice of the tester, kept as text in the preferences under "VazezaDidPrefs_" and its key.
/// It reads the store only when it is made, so two on one key do not see each other's later writes.
template <class T>
class PrefsParam {
public:
    static constexpr std::string_view KeyPrefix = "VazezaDidPrefs_";

    /// Without a stored value a text parameter holds no text, which differs from every text.
    explicit PrefsParam(const std::string& key);
    PrefsParam(const std::string& key, T defaultValue);
    virtual ~PrefsParam() = default;

    static std::string GetKey(const std::string& key) { return std::string(KeyPrefix) + key; }

    base::Event<> onChanged;

    const T& Value() const { return lastValue; }
    /// Stores and notifies only a value that differs from the last.
    void SetValue(T value);
    bool HasValue() const;
    /// Stores at once.
    virtual void SaveValue(T value);
    /// Nothing when there is no stored value or it does not convert.
    std::optional<T> ReadValue() const;

private:
    std::string key;
    T lastValue{};
    bool hasLastValue = true;
};

extern template class PrefsParam<bool>;
extern template class PrefsParam<float>;
extern template class PrefsParam<std::string>;

using BoolParam = PrefsParam<bool>;
using FloatParam = PrefsParam<float>;
using StringParam = PrefsParam<std::string>;

/// An older kind of remembered value, under "PrefsParam_" and its key, that reads the store at every read and
/// logs each read and write.
template <class T>
class PrefsParamPrefs {
public:
    static constexpr std::string_view KeyPrefix = "PrefsParam_";

    explicit PrefsParamPrefs(const std::string& key) : key(std::string(KeyPrefix) + key) {}
    PrefsParamPrefs(const std::string& key, T defaultValue) : PrefsParamPrefs(key) {
        value = std::move(defaultValue);
    }

    base::Event<> onChanged;

    bool HasValue() const;
    bool IsSet() const { return HasValue(); }
    /// The stored value when there is one that reads, else the last one.
    const T& Value();
    void SetValue(T next);

private:
    std::string key;
    T value{};
};

extern template class PrefsParamPrefs<bool>;
extern template class PrefsParamPrefs<float>;
extern template class PrefsParamPrefs<std::string>;

/// A toggle that keeps its value under "VazezaDidPrefs_" and its label.
class PrefsToggle : public engine::document::Toggle {
public:
    PrefsToggle(std::string label, bool defaultValue);

    BoolParam prefs;
};

}  // namespace Quorvel::VazezaDID::Configuration
