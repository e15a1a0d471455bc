#include "game/save/save_slots.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ranges>

#include "base/log.h"
#include "base/runtime.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"

namespace game::save_slots {
namespace {

constexpr int SlotCount = saveNames.size();
constexpr std::string_view InitialSaveResource = "supermarket_save";

void LogFailure(const std::exception& error) {
    base::LogError("Exception catch: {0}", base::Describe(error));
}

template <class T>
bool IsAbsentOr(const SaveDatabase::Entry& entry, std::string_view key) {
    const SaveValue* value = entry.Find(key);
    return !value || std::holds_alternative<T>(*value);
}

bool HasRequiredDataForValidSave(const SaveDatabase& database) {
    const SaveDatabase::Entry* player = database.FindEntry(keys::Player);
    return player && IsAbsentOr<float>(*player, keys::Dollars) && IsAbsentOr<int>(*player, keys::Premium) &&
           IsAbsentOr<int>(*player, keys::Checkouts) && IsAbsentOr<int>(*player, keys::StoreLevel) &&
           IsAbsentOr<int>(*player, keys::DayNumber);
}

std::optional<SaveDatabase> TryStartLoadDatabase(int index) {
    try {
        const auto text = engine::ReadFile(GetPath(index));
        if (!text) return std::nullopt;
        SaveDatabase database = ReadSave(*text);
        if (HasRequiredDataForValidSave(database)) return database;
    } catch (const base::Error& error) {
        LogFailure(error);
    }
    base::LogWarning("The save {0} is unusable: trying the one before it", saveNames[index]);
    return std::nullopt;
}

bool TryWrite(int index, std::string_view text) {
    try {
        engine::WriteFileDurably(GetPath(index), text);
        // The index names this slot next, so its new content must be there for good first.
        engine::SyncFolderOf(GetPath(index));
    } catch (const engine::IoError& error) {
        base::LogError("The game could not be saved: {0}", error.Message());
        return false;
    }
    return true;
}

bool SetLastSaveIndex(int index) {
    engine::Preferences().SetInt(std::string(LastSaveIndexKey), index);
    return engine::Preferences().Save();
}

SaveDatabase EmptySave() {
    SaveDatabase database;
    database.OpenEntry(keys::Player);
    return database;
}

}  // namespace

std::string GetPath(int index) {
    return base::Folders().data + "/" + std::string(saveNames.at(index));
}

int GetLastSaveIndex() {
    const int index = engine::Preferences().GetInt(LastSaveIndexKey);
    return index >= 0 && index < SlotCount ? index : 0;
}

SaveDatabase LoadNewest() {
    const auto exists = [](int index) {
        std::error_code unreadable;
        return std::filesystem::exists(GetPath(index), unreadable) || unreadable;
    };
    // A first start is not a fallback.
    if (std::ranges::none_of(std::views::iota(0, SlotCount), exists)) return CreateInitialSave();
    const int newest = GetLastSaveIndex();
    for (int age = 0; age < SlotCount; ++age) {
        if (auto database = TryStartLoadDatabase((newest - age + SlotCount) % SlotCount))
            return std::move(*database);
    }
    return CreateInitialSave();
}

SaveDatabase CreateInitialSave() {
    SetLastSaveIndex(0);
    try {
        const auto text = engine::LoadTextResource(InitialSaveResource);
        if (!text) throw engine::AssetError("The initial save is missing from the game's files.");
        SaveDatabase database = ReadSave(*text);
        TryWrite(0, *text);
        return database;
    } catch (const base::Error& error) {
        LogFailure(error);
        return EmptySave();
    }
}

bool WriteNext(const SaveDatabase& database) {
    const int index = (GetLastSaveIndex() + 1) % SlotCount;
    base::LogInfo("Saving data : {0} at index: {1}, fileName: {2}", static_cast<float>(engine::Time().now),
                  index, saveNames[index]);
    return TryWrite(index, WriteSave(database)) && SetLastSaveIndex(index);
}

void DeleteAll() {
    for (int index = 0; index < SlotCount; ++index) {
        const std::string path = GetPath(index);
        if (std::remove(path.c_str()) != 0 && errno != ENOENT)
            LogFailure(engine::IoError("delete", path, errno));
    }
}

}  // namespace game::save_slots
