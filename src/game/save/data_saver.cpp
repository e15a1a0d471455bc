#include "game/save/data_saver.h"

#include <exception>
#include <new>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "game/environment/environment.h"
#include "game/orders/orders_manager.h"
#include "game/save/save_database.h"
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
};

/// What stopped the load, in words for the player.
std::string ReasonOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return "there was not enough memory for it";
    } catch (...) {
        return base::Describe(failure);
    }
}

/// Ends the load with the refusal that the window shows, for saves that exist but cannot be loaded.
void Refuse(const std::string& problems) {
    base::Static<SaveStatics>().refusal = problems;
    base::Static<SaveStatics>().refusalKeys = {};
    DataSaver::OnLoadRefused().Raise(problems);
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

base::Event<bool>& DataSaver::OnSaveFailingChanged() {
    return base::Static<SaveStatics>().saveFailingChanged;
}

void DataSaver::ClearLocalSave() {
    base::Static<SaveStatics>().cleared = true;
    save_slots::DeleteAll();
}

DataSaver::DataSaver() : data(std::make_unique<SaveDatabase>()) {}

DataSaver::~DataSaver() = default;

bool DataSaver::MayStart() {
    if (RefusedLoad()) return false;
    if (const auto& problem = engine::Preferences().Unreadable()) {
        base::LogError(
            "The preferences could not be read. {0}. Nothing was changed: let this user read them, or move "
            "them out of {1} to go back to the usual settings, then start the game again.",
            *problem, base::Folders().data);
        RefuseLoad(*problem, PreferencesUnreadable);
        return false;
    }
    return true;
}

void DataSaver::LoadData(bool forceNew) {
    if (!MayStart()) return OnLoadRefused().Raise(*RefusedLoad());
    try {
        *data = forceNew ? save_slots::CreateInitialSave() : save_slots::LoadNewest();
        base::LogInfo("[DataSaver] OnDatabaseLoaded DataReady");
        dataLoaded = true;
        // What the game makes of the save belongs to the load: it may run out of memory there too.
        OnDataLoaded().Raise();
    } catch (const SavesUnreadable& refusal) {
        base::LogError(refusal.Message());
        return Refuse(refusal.Problems());
    } catch (...) {
        AbandonLoad(std::current_exception());
    }
}

void DataSaver::AbandonLoad(const std::exception_ptr& failure) {
    // Memory that ran out, or any other failure, says nothing of the saves: a new game over them would lose
    // them, and without a loaded one there is nothing to play.
    dataLoaded = false;
    *data = {};
    const std::string problem =
        base::Format("Cannot load the saved game from {0}: {1}", base::Folders().data, ReasonOf(failure));
    base::LogError(
        "{0}. Nothing was changed: free some memory, or move the save files out of the folder to begin a new "
        "game, then start again.",
        problem);
    Refuse(problem);
}

void DataSaver::SaveData() {
    if (!dataLoaded || base::Static<SaveStatics>().cleared) return;
    if (holding) {
        heldSave = needSave = true;
        return;
    }
    needSave = !save_slots::WriteNext(*data);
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
    holding = false;
    if (std::exchange(heldSave, false)) SaveData();
}

void DataSaver::OnFrame() {
    if (!holding && needSave && engine::Time().now - lastSaveTime >= saveTimeout) PerformTimedSave();
}

void DataSaver::PerformTimedSave() {
    lastSaveTime = engine::Time().now;
    if (const auto orders = OrdersManager::Instance()) orders->SaveData(false);
    if (const auto environment = Environment::Instance()) environment->SaveData(false);
    SaveData();
}

}  // namespace game
