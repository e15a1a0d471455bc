#include "engine/storage/preferences.h"

#include <cerrno>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "base/log.h"
#include "base/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/keep_aside.h"

namespace engine {
namespace {

/// Kept free below the largest file that is read, for the few values that the game sets itself, so that
/// preferences that load can always be written back.
constexpr std::int64_t RoomForOwnValues = std::int64_t{64} << 10;

}  // namespace

PreferenceStore& Preferences() {
    return base::Static<PreferenceStore>();
}

PreferenceStore::PreferenceStore() : path(base::Folders().data + "/preferences.json") {
    try {
        Load();
    } catch (const IoError& error) {
        values.clear();
        if (ReadFailureOf(error) == ReadFailure::NotAFile) {
            SetAside(error);
        } else {
            unreadable = error.Message();
            tooLarge = ReadFailureOf(error) == ReadFailure::TooLarge;
        }
    } catch (const base::Error& damage) {
        values.clear();
        SetAside(damage);
    }
}

void PreferenceStore::SetAside(const base::Error& damage) {
    try {
        const std::string aside = KeepAside(path);
        base::LogError("The preferences were damaged and are set aside as {0}: {1}", aside, damage.Message());
    } catch (const IoError& error) {
        unreadable = base::Format("{0} (it is damaged: {1})", error.Message(), damage.Message());
    }
}

PreferenceStore::~PreferenceStore() {
    Save();
}

void PreferenceStore::Load() {
    const auto text = ReadFile(path);
    if (!text) return;
    const nlohmann::json stored = ParseJson(*text);
    if (!stored.is_object()) throw base::FormatException("Not a JSON object.");
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    if (std::ssize(Serialized()) > MaxReadBytes - RoomForOwnValues) {
        throw IoError("read", path, EFBIG,
                      base::Format("it would be larger than {0} MB once written back", MaxReadBytes >> 20));
    }
}

std::string PreferenceStore::Serialized() const {
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { stored[key] = held; }, value);
    return stored.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

bool PreferenceStore::Save() {
    const std::lock_guard lock(mutex);
    if (unreadable) return false;
    if (!changed) return true;
    try {
        WriteFileDurably(path, Serialized());
    } catch (const IoError& error) {
        base::LogError(error.Message());
        return false;
    }
    changed = false;
    return true;
}

std::optional<std::string> PreferenceStore::Unkeepable() const {
    const std::lock_guard lock(mutex);
    if (unreadable) return unreadable;
    try {
        CheckWrite(path);
    } catch (const IoError& refusal) {
        return refusal.Message();
    }
    return std::nullopt;
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    const std::lock_guard lock(mutex);
    return values.contains(key);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}
float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}
std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void PreferenceStore::Set(std::string key, Value value) {
    const std::lock_guard lock(mutex);
    const auto [entry, added] = values.try_emplace(std::move(key), value);
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    const std::lock_guard lock(mutex);
    changed |= values.erase(key) > 0;
}

void PreferenceStore::DeleteAll() {
    const std::lock_guard lock(mutex);
    changed |= !values.empty();
    values.clear();
}

}  // namespace engine
