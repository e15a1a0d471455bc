#include "game/save/data_saver.h"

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

void DataSaver::LoadData(bool forceNew) {
    if (const auto& refusal = RefusedLoad()) return OnLoadRefused().Raise(*refusal);
    if (const auto& problem = engine::Preferences().Unreadable()) {
        base::LogError(
            "The preferences could not be read. {0}. Nothing was changed: let this user read them, or move "
            "them out of {1} to go back to the usual settings, then start the game again.",
            *problem, base::Folders().data);
        RefuseLoad(*problem, PreferencesUnreadable);
        return OnLoadRefused().Raise(*problem);
    }
    try {
        *data = forceNew ? save_slots::CreateInitialSave() : save_slots::LoadNewest();
    } catch (const SavesUnreadable& refusal) {
        base::LogError(refusal.Message());
        base::Static<SaveStatics>().refusal = refusal.Problems();
        OnLoadRefused().Raise(refusal.Problems());
        return;
    }
    base::LogInfo("[DataSaver] OnDatabaseLoaded DataReady");
    dataLoaded = true;
    OnDataLoaded().Raise();
}

void DataSaver::SaveData() {
    if (!dataLoaded || base::Static<SaveStatics>().cleared) return;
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

void DataSaver::SaveOrMarkPending(bool force) {
    if (force) {
        SaveData();
    } else {
        needSave = true;
    }
}

void DataSaver::OnFrame() {
    if (needSave && engine::Time().now - lastSaveTime >= saveTimeout) PerformTimedSave();
}

void DataSaver::PerformTimedSave() {
    lastSaveTime = engine::Time().now;
    if (const auto orders = OrdersManager::Instance()) orders->SaveData(false);
    if (const auto environment = Environment::Instance()) environment->SaveData(false);
    SaveData();
}

}  // namespace game
