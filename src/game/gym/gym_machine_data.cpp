/*
 * Gives a gym machine's producer and its price per use, which is read from and written to the save
 * by product id, and passes a licence's unlocking on to GymMachineManager.
 */
#include "game/gym/gym_machine_data.h"

#include "base/error.h"
#include "game/catalogue/product_data.h"
#include "game/gym/gym_machine_manager.h"
#include "game/save/data_saver.h"

namespace game {

std::string GymMachineData::GetProducerName() const {
    if (!producerData) throw base::NullReferenceException("The gym machine has no producer.");
    return producerData->ProductProducerName();
}

float GymMachineData::MyStorePrice() const {
    const float saved = DataSaver::Instance()->GetGymMachineUsePrice(productId);
    // A saved 0 counts as no price set: with usePrice 5, a saved 0 gives 5 and a saved 7 gives 7.
    return saved != 0 ? saved : usePrice;
}

void GymMachineData::SetMyStorePrice(float price) {
    DataSaver::Instance()->SetGymMachineUsePrice(productId, price);
}

void GymMachineLicenseData::Unlock() {
    GymMachineManager::Instance()->UnlockLicense(this);
}

}  // namespace game
