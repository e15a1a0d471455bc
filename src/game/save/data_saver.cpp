#include "game/save/data_saver.h"

#include "base/log.h"
#include "engine/scene/time.h"
#include "game/environment/environment.h"
#include "game/orders/orders_manager.h"
#include "game/save/save_database.h"
#include "game/save/save_slots.h"

namespace game {
namespace {

struct SaveStatics {
    base::Event<> dataLoaded;
    bool cleared = false;
};

}  // namespace

base::Event<>& DataSaver::OnDataLoaded() {
    return base::Static<SaveStatics>().dataLoaded;
}

void DataSaver::ClearLocalSave() {
    base::Static<SaveStatics>().cleared = true;
    save_slots::DeleteAll();
}

DataSaver::DataSaver() : data(std::make_unique<SaveDatabase>()) {}

DataSaver::~DataSaver() = default;

void DataSaver::LoadData(bool forceNew) {
    *data = forceNew ? save_slots::CreateInitialSave() : save_slots::LoadNewest();
    base::LogInfo("[DataSaver] OnDatabaseLoaded DataReady");
    dataLoaded = true;
    OnDataLoaded().Raise();
}

void DataSaver::SaveData() {
    if (!dataLoaded || base::Static<SaveStatics>().cleared) return;
    needSave = !save_slots::WriteNext(*data);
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
