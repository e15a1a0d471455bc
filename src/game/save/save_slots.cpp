#include "game/save/save_slots.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ranges>
#include <tuple>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "base/runtime.h"
#include "base/text.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/storage/keep_aside.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_left.h"
#include "game/save/save_told.h"

namespace game::save_slots {
namespace {

constexpr int SlotCount = saveNames.size();
constexpr std::string_view InitialSaveResource = "supermarket_save";

/// What the load found out about the slots, and how saving has gone since, for the rest of the run.
struct SlotState {
    /// Slots that exist but could not be read, and damaged ones that could not be kept aside. Nothing
    /// writes, renames or removes them.
    std::array<bool, SlotCount> untouchable{};
    /// Damaged slots that are kept aside before a save goes over them.
    std::array<bool, SlotCount> damaged{};
    std::vector<std::string> keptAside;
    std::vector<std::string> leftInPlace;
    std::vector<std::string> passedOver;
    /// What the record of the unreadable slots told is to name once the player has been told of them.
    std::optional<std::string> toldRecord;
    /// The slot of the last good save: the one loaded, then the last one written for good.
    int newest = 0;
    /// Asked during the load whether to give it up.
    std::function<bool()> stopped;
    /// Slots whose last write failed.
    std::array<bool, SlotCount> failing{};
    /// Saves that found every slot but the newest failing, so that those take turns at one attempt a save.
    int turnsWhileFailing = 0;
    /// Every save is written by it, so that the boxes at rest cost a sale's save nothing.
    SaveWriter writer;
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
    std::string problem;  ///< Why it is unreadable, or too large to be read.
    int code = 0;         ///< The `errno` of that.
    std::optional<SaveDatabase> database;
};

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
        Remember(index, slot.text);
    } catch (const engine::IoError& error) {
        LogFailure(error);
        RememberFailure(index, error.Code());
        slot.condition = engine::ReadFailureOf(error) == engine::ReadFailure::NotAFile
                             ? Condition::Damaged
                             : Condition::Unreadable;
        slot.problem = error.Message();
        slot.code = error.Code();
    }
    return slot;
}

/// Whether the slot holds a whole and valid save, which it then keeps.
bool TryStartLoadDatabase(Slot& slot) {
    if (slot.condition != Condition::Unchecked) return slot.condition == Condition::Good;
    try {
        SaveDatabase database = ReadSave(*slot.text, State().stopped);
        if (HasRequiredDataForValidSave(database)) slot.database = std::move(database);
    } catch (const base::Error& error) {
        // Only what the text holds makes the slot damaged. Anything else, such as memory that ran out, says
        // nothing of it and ends the whole load.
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

std::optional<int> StoredIndex() {
    const int index = engine::Preferences().GetInt(LastSaveIndexKey, -1);
    return index >= 0 && index < SlotCount ? std::optional(index) : std::nullopt;
}

/// How far a write of one slot got.
enum class Outcome {
    Durable,
    /// The file is in place, but may not survive a power cut until its folder is synced.
    InPlace,
    Failed,
};

struct Attempt {
    Outcome outcome = Outcome::Durable;
    std::string failure;  ///< Names the failed path.
};

Attempt TryWrite(int index, std::string_view text) {
    Outcome reached = Outcome::Failed;
    try {
        engine::WriteFileDurably(GetPath(index), text);
        reached = Outcome::InPlace;
        Remember(index, text);
        // The index names this slot next, so its new content must be there for good first.
        engine::SyncFolderOf(GetPath(index));
    } catch (const engine::IoError& error) {
        return {reached, error.Message()};
    }
    return {};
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

/// What became of a damaged slot that was to be kept aside.
struct SetAside {
    bool stays = false;               ///< It could not be moved, and so is never written.
    std::optional<std::string> copy;  ///< Where it went; nothing when it was gone already.
};

/// Moves the damaged slot's file to a name of its own beside it.
SetAside KeepAside(int index) {
    State().damaged[index] = false;
    try {
        SetAside aside{.copy = engine::KeepAside(GetPath(index))};
        Remember(index, std::nullopt);
        return aside;
    } catch (const engine::IoError& error) {
        // Nothing is left to keep, and nothing stands in the way of a save.
        if (error.Code() == ENOENT) {
            Remember(index, std::nullopt);
            return {};
        }
        base::LogError("The damaged save could not be kept aside, so it stays as it is: {0}",
                       error.Message());
        State().untouchable[index] = true;
        return {.stays = true};
    }
}

std::filesystem::file_time_type WrittenAt(int index) {
    std::error_code unknown;
    return std::filesystem::last_write_time(GetPath(index), unknown);
}

/// The whole and valid slots, newest first: by save number. Saves of earlier builds have none, and of those
/// alike the one the stored index names comes first and then those before it, or without an index the
/// newest file, and the lower slot before the higher.
std::vector<int> LoadOrder(std::array<Slot, SlotCount>& slots, std::optional<int> stored) {
    struct Age {
        int number;
        int sinceStored;
        std::filesystem::file_time_type written;
        int index;
    };
    std::vector<Age> ages;
    for (Slot& slot : slots) {
        if (!TryStartLoadDatabase(slot)) continue;
        const int sinceStored = stored ? (*stored - slot.index + SlotCount) % SlotCount : 0;
        ages.push_back({SaveNumberOf(*slot.database), sinceStored, WrittenAt(slot.index), slot.index});
    }
    std::ranges::sort(ages, [](const Age& a, const Age& b) {
        return std::tie(b.number, a.sinceStored, b.written, a.index) <
               std::tie(a.number, b.sinceStored, a.written, b.index);
    });
    std::vector<int> order;
    for (const Age& age : ages) order.push_back(age.index);
    return order;
}

/// Before a new game. A slot that stays where it is is never written.
void KeepAllAside(const std::array<Slot, SlotCount>& slots) {
    for (const Slot& slot : slots) {
        if (slot.condition == Condition::Missing) continue;
        SetAside aside = KeepAside(slot.index);
        if (aside.copy) State().keptAside.push_back(std::move(*aside.copy));
        if (aside.stays) State().leftInPlace.push_back(GetPath(slot.index));
    }
}

/// The unreadable slots, a line each.
std::vector<std::string> ProblemsOf(const std::array<Slot, SlotCount>& slots) {
    std::vector<std::string> problems;
    for (const Slot& slot : slots) {
        if (slot.condition == Condition::Unreadable) problems.push_back(slot.problem);
    }
    return problems;
}

/// The slots that exist but could not be read.
std::vector<UnreadableSlot> UnreadableOf(const std::array<Slot, SlotCount>& slots) {
    std::vector<UnreadableSlot> unreadable;
    for (const Slot& slot : slots) {
        if (slot.condition == Condition::Unreadable)
            unreadable.push_back({slot.index, slot.problem, slot.code});
    }
    return unreadable;
}

/// Goes on from `loaded`, the newest save that could be read. The index follows it when the index was lost
/// or names an older save; one that names a damaged slot stays, so that slot is the last to be written.
void GoOnFrom(const std::array<Slot, SlotCount>& slots, int loaded, std::optional<int> stored) {
    if (!stored || (*stored != loaded && slots[*stored].condition == Condition::Good)) {
        base::LogWarning("The index of the newest save was lost or is behind: going on from {0}",
                         saveNames[loaded]);
        engine::Preferences().SetInt(std::string(LastSaveIndexKey), loaded);
    }
    State().newest = loaded;
    for (const Slot& slot : slots) State().damaged[slot.index] = slot.condition == Condition::Damaged;
    // Whatever their files' times say, which a clock set back or a backup put back makes wrong.
    State().passedOver = NotToldYet(UnreadableOf(slots), State().toldRecord);
}

/// The slots other than the newest that a save may go to, in turn after the one the index names.
std::vector<int> OthersInTurn(int last) {
    std::vector<int> slots;
    for (int turn = 1; turn <= SlotCount; ++turn) {
        const int index = (last + turn) % SlotCount;
        if (!State().untouchable[index] && index != State().newest) slots.push_back(index);
    }
    return slots;
}

bool AllFailing(const std::vector<int>& slots) {
    return std::ranges::all_of(slots, [](int index) { return State().failing[index]; });
}

/// Keeps a damaged slot aside first. Logs what failed.
Outcome SaveTo(int index, std::string_view text, std::optional<std::string>& firstFailure) {
    if (State().damaged[index]) {
        const SetAside aside = KeepAside(index);
        if (aside.stays) return Outcome::Failed;
        if (aside.copy)
            base::LogWarning("The damaged save {0} is kept aside as {1}", saveNames[index], *aside.copy);
    }
    base::LogInfo("Saving data : {0} at index: {1}, fileName: {2}", static_cast<float>(engine::Time().now),
                  index, saveNames[index]);
    const Attempt attempt = TryWrite(index, text);
    State().failing[index] = attempt.outcome != Outcome::Durable;
    if (attempt.outcome != Outcome::Durable && !firstFailure) firstFailure = attempt.failure;
    if (attempt.outcome == Outcome::Failed)
        base::LogWarning("{0}: trying the next save file", attempt.failure);
    return attempt.outcome;
}

/// Where the save went, or nothing. A save tries the slots other than the newest in turn after the one the
/// index names, the oldest save first, and passes over those that fail; the index moves only with a write
/// that is complete, so the next save starts from the same slot again. While every one of them is failing,
/// each save tries only one of them, each in its turn, and then the newest: two writes, where a save that
/// works costs one. Once every other slot has failed since the last complete write, the newest slot takes
/// the save: the durable write keeps the last good save there until the new one is whole.
std::optional<int> SaveInTurn(std::string_view text, std::optional<std::string>& firstFailure) {
    const std::vector<int> others = OthersInTurn(GetLastSaveIndex());
    std::vector<int> tried = others;
    if (!others.empty() && AllFailing(others)) tried = {others[State().turnsWhileFailing++ % others.size()]};
    for (const int index : tried) {
        const Outcome outcome = SaveTo(index, text, firstFailure);
        if (outcome == Outcome::Durable) return index;
        // The slot holds this save already, so another would only hold a second copy of it.
        if (outcome == Outcome::InPlace) return std::nullopt;
    }
    // Again, as a damaged slot that stays where it is has left the turns.
    const int newest = State().newest;
    if (!AllFailing(OthersInTurn(GetLastSaveIndex())) || State().untouchable[newest]) return std::nullopt;
    if (SaveTo(newest, text, firstFailure) == Outcome::Durable) return newest;
    return std::nullopt;
}

}  // namespace

}  // namespace game::save_slots

namespace game {

SavesUnreadable::SavesUnreadable(std::string problems, bool tooLargeOnly)
    : Error(base::Format(
          "The saved game could not be read. {0}. Nothing was changed: {1}",
          base::ReplaceAll(problems, "\n", "; "),
          base::Format(tooLargeOnly ? "the save files in {0} are larger than the game ever writes "
                                      "one, so move them out of it to begin a new game, then "
                                      "start again."
                                    : "let this user read the save files in {0}, or move them "
                                      "out of it to begin a new game, then start again.",
                       base::Folders().data))),
      problems(std::move(problems)),
      tooLargeOnly(tooLargeOnly) {}

}  // namespace game

namespace game::save_slots {

std::string GetPath(int index) {
    return base::Folders().data + "/" + std::string(saveNames.at(index));
}

int GetLastSaveIndex() {
    return StoredIndex().value_or(0);
}

SaveDatabase LoadNewest(std::function<bool()> stopped) {
    State() = {.stopped = std::move(stopped)};
    KeepTrack();
    std::array<Slot, SlotCount> slots;
    for (int index = 0; index < SlotCount; ++index) slots[index] = ReadSlot(index);
    // A first start is not a fallback.
    if (std::ranges::all_of(slots, [](const Slot& slot) { return slot.condition == Condition::Missing; }))
        return CreateInitialSave();
    for (const Slot& slot : slots) State().untouchable[slot.index] = slot.condition == Condition::Unreadable;

    const std::optional<int> stored = StoredIndex();
    if (const std::vector<int> order = LoadOrder(slots, stored); !order.empty()) {
        GoOnFrom(slots, order.front(), stored);
        return std::move(*slots[order.front()].database);
    }

    if (const std::vector<std::string> problems = ProblemsOf(slots); !problems.empty()) {
        const bool tooLargeOnly = std::ranges::all_of(slots, [](const Slot& slot) {
            return slot.condition != Condition::Unreadable || slot.code == EFBIG;
        });
        throw SavesUnreadable(base::Join(problems, "\n"), tooLargeOnly);
    }
    KeepAllAside(slots);
    return CreateInitialSave();
}

SaveDatabase CreateInitialSave() {
    SetLastSaveIndex(0);
    State().newest = 0;
    try {
        const auto text = engine::LoadTextResource(InitialSaveResource);
        if (!text) throw engine::AssetError("The initial save is missing from the game's files.");
        SaveDatabase database = ReadSave(*text);
        if (!State().untouchable[0]) {
            const Attempt attempt = TryWrite(0, *text);
            if (attempt.outcome != Outcome::Durable)
                base::LogError("The game could not be saved: {0}", attempt.failure);
        }
        return database;
    } catch (const base::Error& error) {
        LogFailure(error);
        return EmptySave();
    }
}

bool WriteNext(SaveDatabase& database) {
    const int number = SaveNumberOf(database);
    database.Set(keys::SaveCount, keys::SaveNumber, number < INT_MAX ? std::max(number, 0) + 1 : number);
    const std::string text = State().writer.Write(database);

    std::optional<std::string> firstFailure;
    if (const std::optional<int> index = SaveInTurn(text, firstFailure)) {
        State().newest = *index;
        return SetLastSaveIndex(*index);
    }
    base::LogError("The game could not be saved: {0}", firstFailure.value_or("no save file may be written"));
    return false;
}

void DeleteAll() {
    for (int index = 0; index < SlotCount; ++index) {
        const std::string path = GetPath(index);
        try {
            engine::CheckWrite(path);
            if (std::remove(path.c_str()) != 0 && errno != ENOENT)
                throw engine::IoError("delete", path, errno);
            Remember(index, std::nullopt);
        } catch (const engine::IoError& error) {
            LogFailure(error);
        }
    }
}

const std::vector<std::string>& KeptAside() {
    return State().keptAside;
}

const std::vector<std::string>& LeftInPlace() {
    return State().leftInPlace;
}

const std::vector<std::string>& PassedOver() {
    return State().passedOver;
}

void PassedOverTold() {
    if (auto record = std::exchange(State().toldRecord, std::nullopt)) RecordTold(*record);
}

}  // namespace game::save_slots
