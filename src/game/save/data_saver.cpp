#include "game/save/data_saver.h"

#include <atomic>
#include <exception>
#include <new>
#include <string_view>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "game/environment/environment.h"
#include "game/orders/orders_manager.h"
#include "game/save/save_database.h"
#include "game/save/save_format.h"
#include "game/save/save_slots.h"

namespace game {
namespace {

struct SaveStatics {
    base::Event<> dataLoaded;
    base::Event<const std::string&> loadRefused;
    base::Event<bool> saveFailingChanged;
    std::optional<std::string> refusal;
    RefusalKeys refusalKeys;
    bool cleared = false;
    std::atomic<bool> folderTaken = false;
};

/// What stopped the load, in words for the player, and what to do about it.
struct Failure {
    std::string reason;
    RefusalKeys keys;
    std::string_view remedy;  ///< For the log.
};

Failure FailureOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return {"there was not enough memory for it", SaveWithoutMemory,
                "free some memory, or move the save files out of the folder to begin a new game, then start "
                "again."};
    } catch (...) {
        return {base::Describe(failure), SaveLoadFailed,
                "start again, or move the save files out of the folder to begin a new game."};
    }
}

/// Says why the load stopped, and keeps that as the refusal.
void RefuseFor(const std::exception_ptr& failure) {
    const auto [reason, keys, remedy] = FailureOf(failure);
    const std::string problem =
        base::Format("Cannot load the saved game from {0}: {1}", base::Folders().data, reason);
    // Memory that ran out, or any other failure, says nothing of the saves: a new game over them would lose
    // them, and without a loaded one there is nothing to play.
    base::LogError("{0}. Nothing was changed: {1}", problem, remedy);
    DataSaver::RefuseLoad(problem, keys);
}

/// Whether the data folder or the preferences refuse the start, which is then decided.
bool RefusedBeforeTheSaves() {
    if (DataSaver::RefusedLoad()) return true;
    const auto& problem = engine::Preferences().Unreadable();
    if (!problem) return false;
    const bool tooLarge = engine::Preferences().TooLarge();
    base::LogError(
        "The preferences could not be read. {0}. Nothing was changed: {1} them out of {2} to go back to the "
        "usual settings, then start the game again.",
        *problem,
        tooLarge ? "they are larger than the game ever writes them, so move"
                 : "let this user read them, or move",
        base::Folders().data);
    DataSaver::RefuseLoad(*problem, tooLarge ? PreferencesTooLarge : PreferencesUnreadable);
    return true;
}

}  // namespace

base::Event<>& DataSaver::OnDataLoaded() {
    return base::Static<SaveStatics>().dataLoaded;
}

base::Event<const std::string&>& DataSaver::OnLoadRefused() {
    return base::Static<SaveStatics>().loadRefused;
}

const std::optional<std::string>& DataSaver::RefusedLoad() {
    return base::Static<SaveStatics>().refusal;
}

void DataSaver::RefuseLoad(std::string problems, RefusalKeys keys) {
    auto& statics = base::Static<SaveStatics>();
    statics.refusal = std::move(problems);
    statics.refusalKeys = std::move(keys);
}

const RefusalKeys& DataSaver::RefusedLoadKeys() {
    return base::Static<SaveStatics>().refusalKeys;
}

void DataSaver::SetFolderTaken() {
    base::Static<SaveStatics>().folderTaken = true;
}

bool DataSaver::IsFolderTaken() {
    return base::Static<SaveStatics>().folderTaken;
}

base::Event<bool>& DataSaver::OnSaveFailingChanged() {
    return base::Static<SaveStatics>().saveFailingChanged;
}

void DataSaver::ClearLocalSave() {
    base::Static<SaveStatics>().cleared = true;
    save_slots::DeleteAll();
}

DataSaver::DataSaver() : data(std::make_unique<SaveDatabase>()) {}

DataSaver::~DataSaver() = default;

bool DataSaver::ReadAndMendSaves() {
    if (RefusedBeforeTheSaves()) return false;
    const auto saver = Instance();
    if (saver) saver->ReadSaves();
    return !RefusedLoad() && !(saver && saver->readStopped);
}

void DataSaver::ReadSaves() {
    if (std::exchange(savesRead, true)) return;
    try {
        // A quit while a large save is read ends the start at once, as one during the load of the world does.
        *data = save_slots::LoadNewest([] { return engine::App().IsQuitRequested(); });
    } catch (const ReadStopped&) {
        base::LogInfo("The game was closed before its save was read: nothing was changed.");
        *data = {};
        readStopped = true;
    } catch (const SavesUnreadable& refusal) {
        base::LogError(refusal.Message());
        RefuseLoad(refusal.Problems(), refusal.TooLargeOnly() ? SavesTooLarge : RefusalKeys{});
    } catch (...) {
        *data = {};
        RefuseFor(std::current_exception());
    }
}

void DataSaver::LoadData(bool forceNew) {
    if (readStopped) return;
    if (forceNew ? RefusedBeforeTheSaves() : !ReadAndMendSaves())
        return OnLoadRefused().Raise(*RefusedLoad());
    try {
        if (forceNew) *data = save_slots::CreateInitialSave();
        base::LogInfo("[DataSaver] OnDatabaseLoaded DataReady");
        dataLoaded = true;
        // What the game makes of the save belongs to the load: it may run out of memory there too.
        OnDataLoaded().Raise();
    } catch (...) {
        AbandonLoad(std::current_exception());
    }
}

void DataSaver::AbandonLoad(const std::exception_ptr& failure) {
    dataLoaded = false;
    *data = {};
    RefuseFor(failure);
    OnLoadRefused().Raise(*RefusedLoad());
}

void DataSaver::SaveData() {
    if (!dataLoaded || base::Static<SaveStatics>().cleared) return;
    if (holds > 0) {
        heldSave = needSave = true;
        return;
    }
    // Each attempt would only fail again, slot by slot.
    needSave = IsFolderTaken() || !save_slots::WriteNext(*data);
    if (std::exchange(saveFailing, needSave) != needSave) OnSaveFailingChanged().Raise(needSave);
}

const std::vector<std::string>& DataSaver::DamagedCopies() const {
    return save_slots::KeptAside();
}

const std::vector<std::string>& DataSaver::DamagedLeftInPlace() const {
    return save_slots::LeftInPlace();
}

const std::vector<std::string>& DataSaver::PassedOverSaves() const {
    return save_slots::PassedOver();
}

void DataSaver::PassedOverSavesTold() {
    save_slots::PassedOverTold();
}

void DataSaver::SaveOrMarkPending(bool force) {
    if (force) {
        SaveData();
    } else {
        needSave = true;
    }
}

void DataSaver::ReleaseSaves() {
    if (holds > 0 && --holds > 0) return;
    if (std::exchange(heldSave, false)) SaveData();
}

SavesHeld::SavesHeld() : saver(DataSaver::Instance()) {
    if (saver) saver->HoldSaves();
}

SavesHeld::~SavesHeld() {
    base::Guarded([this] {
        if (saver) saver->ReleaseSaves();
    });
}

void DataSaver::OnFrame() {
    if (std::exchange(timedWriteDue, false)) {
        // Unless a save since has written it already.
        if (needSave) SaveData();
    } else if (holds == 0 && needSave && engine::Time().now - lastSaveTime >= saveTimeout) {
        PerformTimedSave();
    }
}

// With a thousand boxes on the lot, gathering them and writing them are each a good part of a frame, so the
// write follows in the next one. Whatever changes in between is in the record already, and goes with it.
void DataSaver::PerformTimedSave() {
    lastSaveTime = engine::Time().now;
    if (const auto orders = OrdersManager::Instance()) orders->SaveData(false);
    if (const auto environment = Environment::Instance()) environment->SaveData(false);
    timedWriteDue = true;
}

}  // namespace game
