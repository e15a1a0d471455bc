/*
 * Keeps single values as text in the engine's preferences and hands them back as bool, float or
 * text. Both parameter classes write through TextOf and read through Parse, so the two must agree
 * on each format. PrefsParam answers Value from memory, while PrefsParamPrefs asks the store
 * first. SetValue in either class saves before it raises onChanged, so a listener finds the new
 * value already in place.
 */
#include "framework/foundation/tester/prefs_param.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::VazezaDID::Configuration {
namespace {

// Parse reads this back through base::ParseBool, so the spelling must stay one that it takes. A
// string literal would also choose this overload, since a pointer converts to bool before
// std::string.
std::string TextOf(bool value) {
    return value ? "True" : "False";
}

std::string TextOf(float value) {
    return base::ExactText(value);
}

std::string TextOf(const std::string& value) {
    return value;
}

template <class T>
std::optional<T> Parse(const std::string& text) {
    if constexpr (std::same_as<T, bool>) {
        return base::ParseBool(text);
    } else if constexpr (std::same_as<T, float>) {
        const auto number = base::ParseDouble(text);
        return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
    } else {
        return text;
    }
}

}  // namespace

template <class T>
PrefsParam<T>::PrefsParam(const std::string& name, T defaultValue)
    : key(GetKey(name)), lastValue(defaultValue) {
    hasLastValue = true;
    if (!HasValue()) return;
    if (const auto stored = ReadValue()) {
        lastValue = *stored;
        hasLastValue = true;
        return;
    }
    Log::ErrorFormat(
        "[VazezaDID:PrefsParam] Failed to parse stored value for key {0}={1} with exception '{2}'. This "
        "issue "
        "should be transient - will dissapear when new values are serialized",
        key, engine::Preferences().GetString(key), "the text does not convert");
}

template <class T>
PrefsParam<T>::PrefsParam(const std::string& name) : PrefsParam(name, T{}) {
    // Only text with nothing stored counts as unset, so a first SetValue("") is still written. A
    // bool starts at false here, and a first SetValue(false) writes nothing.
    if (std::same_as<T, std::string> && !HasValue()) hasLastValue = false;
}

template <class T>
void PrefsParam<T>::SetValue(T value) {
    if (hasLastValue && value == lastValue) return;
    // SaveValue is virtual, so a derived class can change how a value is stored. Calling it
    // directly skips both the comparison and the event.
    SaveValue(std::move(value));
    onChanged.Raise();
}

template <class T>
bool PrefsParam<T>::HasValue() const {
    return engine::Preferences().HasKey(key);
}

template <class T>
void PrefsParam<T>::SaveValue(T value) {
    lastValue = std::move(value);
    hasLastValue = true;
    // Reads `lastValue` because `value` has been moved from.
    engine::Preferences().SetString(key, TextOf(lastValue));
    engine::Preferences().Save();
}

template <class T>
std::optional<T> PrefsParam<T>::ReadValue() const {
    if (!HasValue()) return std::nullopt;
    return Parse<T>(engine::Preferences().GetString(key));
}

// The header declares these extern, so another type needs a line here, a TextOf overload and a
// branch in Parse.
template class PrefsParam<bool>;
template class PrefsParam<float>;
template class PrefsParam<std::string>;

template <class T>
bool PrefsParamPrefs<T>::HasValue() const {
    return engine::Preferences().HasKey(key);
}

template <class T>
const T& PrefsParamPrefs<T>::Value() {
    if (HasValue()) {
        // Stored text that does not convert leaves `value` as it was.
        if (const auto stored = Parse<T>(engine::Preferences().GetString(key))) value = *stored;
    }
    base::LogInfo("returning Value {0}", TextOf(value));
    return value;
}

template <class T>
void PrefsParamPrefs<T>::SetValue(T next) {
    base::LogInfo("Writing {0} = {1}", key, TextOf(next));
    value = std::move(next);
    engine::Preferences().SetString(key, TextOf(value));
    engine::Preferences().Save();
    onChanged.Raise();
}

template class PrefsParamPrefs<bool>;
template class PrefsParamPrefs<float>;
template class PrefsParamPrefs<std::string>;

PrefsToggle::PrefsToggle(std::string label, bool defaultValue) : Toggle(label), prefs(label, defaultValue) {
    // Set before subscribing and without notifying, so that showing the stored value does not
    // write it back.
    SetValueWithoutNotify(prefs.Value());
    ValueChanged.Subscribe(this, [this](bool value) { prefs.SetValue(value); });
}

}  // namespace Quorvel::VazezaDID::Configuration
