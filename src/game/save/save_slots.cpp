#include "game/save/save_slots.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ranges>
#include <tuple>

#include <fcntl.h>

#include "base/format.h"
#include "base/log.h"
#include "base/runtime.h"
#include "base/text.h"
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
/// Copies of one slot kept aside, after which a further damaged one stays where it is.
constexpr int MostCopies = 100;

/// What the load found out about the slots, for the rest of the run.
struct SlotState {
    /// Slots that exist but could not be read, and damaged ones that could not be kept aside. Nothing
    /// writes, renames or removes them.
    std::array<bool, SlotCount> untouchable{};
    std::vector<std::string> keptAside;
};

SlotState& State() {
    return base::Static<SlotState>();
}

void LogFailure(const std::exception& error) {
    base::LogError("Exception catch: {0}", base::Describe(error));
}

enum class Condition { Missing, Unchecked, Good, Damaged, Unreadable };

/// One slot file as the load found it.
struct Slot {
    int index = 0;
    Condition condition = Condition::Missing;
    std::optional<std::string> text;
    std::string problem;  ///< Why it is unreadable.
    std::optional<SaveDatabase> database;
};

/// Not a file of ours at all, or far too large to be one: damaged content rather than a read that failed.
bool IsUnusable(int code) {
    return code == EINVAL || code == EFBIG || code == EISDIR;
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

Slot ReadSlot(int index) {
    Slot slot{.index = index};
    try {
        slot.text = engine::ReadFile(GetPath(index));
        if (slot.text) slot.condition = Condition::Unchecked;
    } catch (const engine::IoError& error) {
        LogFailure(error);
        slot.condition = IsUnusable(error.Code()) ? Condition::Damaged : Condition::Unreadable;
        slot.problem = error.Message();
    }
    return slot;
}

/// Whether the slot holds a whole and valid save, which it then keeps.
bool TryStartLoadDatabase(Slot& slot) {
    if (slot.condition != Condition::Unchecked) return slot.condition == Condition::Good;
    try {
        SaveDatabase database = ReadSave(*slot.text);
        if (HasRequiredDataForValidSave(database)) slot.database = std::move(database);
    } catch (const base::Error& error) {
        LogFailure(error);
    }
    slot.condition = slot.database ? Condition::Good : Condition::Damaged;
    if (!slot.database)
        base::LogWarning("The save {0} is unusable: trying the one before it", saveNames[slot.index]);
    return slot.database.has_value();
}

int SaveNumberOf(const SaveDatabase& database) {
    const int* number = database.Find<int>(keys::SaveCount, keys::SaveNumber);
    return number ? *number : 0;
}

/// Newest first: by save number, then by the file's time, as saves of earlier builds have no number. Of two
/// alike, the lower slot comes first.
std::vector<int> NewestFirst(std::array<Slot, SlotCount>& slots) {
    struct Age {
        int number;
        std::filesystem::file_time_type written;
        int index;
    };
    std::vector<Age> ages;
    for (Slot& slot : slots) {
        if (!TryStartLoadDatabase(slot)) continue;
        std::error_code unknown;
        const auto written = std::filesystem::last_write_time(GetPath(slot.index), unknown);
        ages.push_back({SaveNumberOf(*slot.database), written, slot.index});
    }
    std::ranges::sort(ages, [](const Age& a, const Age& b) {
        return std::tie(b.number, b.written, a.index) < std::tie(a.number, a.written, b.index);
    });
    std::vector<int> order;
    for (const Age& age : ages) order.push_back(age.index);
    return order;
}

std::optional<int> StoredIndex() {
    const int index = engine::Preferences().GetInt(LastSaveIndexKey, -1);
    return index >= 0 && index < SlotCount ? std::optional(index) : std::nullopt;
}

/// The message names a failed path; empty when the file is written and will stay so.
std::optional<std::string> TryWrite(int index, std::string_view text) {
    try {
        engine::WriteFileDurably(GetPath(index), text);
        // The index names this slot next, so its new content must be there for good first.
        engine::SyncFolderOf(GetPath(index));
    } catch (const engine::IoError& error) {
        return error.Message();
    }
    return std::nullopt;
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

/// Moves the slot's file to a name of its own beside it. Nothing when it stays where it is.
std::optional<std::string> KeepAside(int index) {
    const std::string path = GetPath(index);
    int failure = EEXIST;
    for (int copy = 1; copy <= MostCopies && failure == EEXIST; ++copy) {
        const std::string aside =
            path + std::string(DamagedSuffix) + (copy > 1 ? "-" + std::to_string(copy) : "");
        // Never over an earlier copy.
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        failure = errno;
    }
    base::LogError("The damaged save {0} could not be kept aside, so it stays as it is: {1}", path,
                   std::generic_category().message(failure));
    return std::nullopt;
}

/// Newest first: from the stored index back, or without one by the saves' own age.
std::vector<int> LoadOrder(std::array<Slot, SlotCount>& slots, std::optional<int> stored) {
    if (!stored) return NewestFirst(slots);
    std::vector<int> order;
    for (int age = 0; age < SlotCount; ++age) order.push_back((*stored - age + SlotCount) % SlotCount);
    return order;
}

/// Before a new game: the paths of the copies kept aside. A slot that stays where it is is never written.
std::vector<std::string> KeepAllAside(const std::array<Slot, SlotCount>& slots) {
    std::vector<std::string> keptAside;
    for (const Slot& slot : slots) {
        if (slot.condition == Condition::Missing) continue;
        if (auto aside = KeepAside(slot.index)) {
            keptAside.push_back(std::move(*aside));
        } else {
            State().untouchable[slot.index] = true;
        }
    }
    return keptAside;
}

[[noreturn]] void RefuseToStart(const std::array<Slot, SlotCount>& slots) {
    std::string problems;
    for (const Slot& slot : slots) {
        if (slot.condition == Condition::Unreadable)
            problems += (problems.empty() ? "" : "; ") + slot.problem;
    }
    throw SavesUnreadable(problems);
}

}  // namespace

}  // namespace game::save_slots

namespace game {

SavesUnreadable::SavesUnreadable(std::string problems)
    : Error(base::Format("The saved game could not be read. {0}. Nothing was changed: let this user read the "
                         "save files in {1}, or move them out of it to begin a new game, then start again.",
                         base::ReplaceAll(problems, "\n", "; "), base::Folders().data)),
      problems(std::move(problems)) {}

}  // namespace game

namespace game::save_slots {

std::string GetPath(int index) {
    return base::Folders().data + "/" + std::string(saveNames.at(index));
}

int GetLastSaveIndex() {
    return StoredIndex().value_or(0);
}

SaveDatabase LoadNewest() {
    State() = {};
    std::array<Slot, SlotCount> slots;
    for (int index = 0; index < SlotCount; ++index) slots[index] = ReadSlot(index);
    // A first start is not a fallback.
    if (std::ranges::all_of(slots, [](const Slot& slot) { return slot.condition == Condition::Missing; }))
        return CreateInitialSave();
    for (const Slot& slot : slots) State().untouchable[slot.index] = slot.condition == Condition::Unreadable;

    const std::optional<int> stored = StoredIndex();
    for (const int index : LoadOrder(slots, stored)) {
        if (!TryStartLoadDatabase(slots[index])) continue;
        if (!stored) {
            base::LogWarning("The index of the newest save was lost: going on from {0}", saveNames[index]);
            engine::Preferences().SetInt(std::string(LastSaveIndexKey), index);
        }
        return std::move(*slots[index].database);
    }

    if (std::ranges::any_of(slots, [](const Slot& slot) { return slot.condition == Condition::Unreadable; }))
        RefuseToStart(slots);
    std::vector<std::string> keptAside = KeepAllAside(slots);
    SaveDatabase database = CreateInitialSave();
    State().keptAside = std::move(keptAside);
    return database;
}

SaveDatabase CreateInitialSave() {
    SetLastSaveIndex(0);
    try {
        const auto text = engine::LoadTextResource(InitialSaveResource);
        if (!text) throw engine::AssetError("The initial save is missing from the game's files.");
        SaveDatabase database = ReadSave(*text);
        const auto failure = State().untouchable[0] ? std::nullopt : TryWrite(0, *text);
        if (failure) base::LogError("The game could not be saved: {0}", *failure);
        return database;
    } catch (const base::Error& error) {
        LogFailure(error);
        return EmptySave();
    }
}

bool WriteNext(SaveDatabase& database) {
    const int number = SaveNumberOf(database);
    database.Set(keys::SaveCount, keys::SaveNumber, number < INT_MAX ? std::max(number, 0) + 1 : number);
    const std::string text = WriteSave(database);

    const int last = GetLastSaveIndex();
    std::optional<std::string> firstFailure;
    // A slot that fails is passed over for now and tried again when its turn comes round.
    for (int turn = 1; turn <= SlotCount; ++turn) {
        const int index = (last + turn) % SlotCount;
        if (State().untouchable[index]) continue;
        base::LogInfo("Saving data : {0} at index: {1}, fileName: {2}",
                      static_cast<float>(engine::Time().now), index, saveNames[index]);
        const auto failure = TryWrite(index, text);
        if (!failure) return SetLastSaveIndex(index);
        base::LogWarning("{0}: trying the next save file", *failure);
        if (!firstFailure) firstFailure = failure;
    }
    base::LogError("The game could not be saved: {0}", firstFailure.value_or("no save file may be written"));
    return false;
}

void DeleteAll() {
    for (int index = 0; index < SlotCount; ++index) {
        const std::string path = GetPath(index);
        if (std::remove(path.c_str()) != 0 && errno != ENOENT)
            LogFailure(engine::IoError("delete", path, errno));
    }
}

const std::vector<std::string>& KeptAside() {
    return State().keptAside;
}

}  // namespace game::save_slots
