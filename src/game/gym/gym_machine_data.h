#pragma once

#include "game/catalogue/furniture_data.h"
#include "game/catalogue/license_data.h"

namespace game {

struct ProductProducerData;

/// A kind of machine. Machines of one kind point at the same object.
struct GymMachineTypeData {};

/// One exercise.
struct GymMachineTrainingTypeData {
    int npcAnimationIndex = 0;
    float trainingTime = 0;  ///< Seconds.
};

/// A gym machine: furniture that customers pay to use.
class GymMachineData final : public FurnitureData {
public:
    /// Times the market price: the top of the price editor.
    static constexpr float MaxPriceFactor = 1.5f;

    const GymMachineTypeData* gymMachineType = nullptr;
    std::vector<const GymMachineTrainingTypeData*> trainingTypesData;
    const ProductProducerData* producerData = nullptr;
    float usePrice = 2;
    float marketUsePrice = 2.99f;
    float premiumPriceFactor = 1.01f;
    float extraPremiumPriceChangePriceMultiplier = 1;

    const GymMachineTypeData* GymMachineType() const { return gymMachineType; }
    const std::vector<const GymMachineTrainingTypeData*>& TrainingTypesData() const {
        return trainingTypesData;
    }
    /// Throws when the definition has no producer.
    std::string GetProducerName() const;
    float UsePrice() const { return usePrice; }
    float MarketUsePrice() const { return marketUsePrice; }
    float RefundRatio() const { return marketUsePrice / usePrice; }
    float RefundInUses() const { return unitPrice / marketUsePrice; }

    LicenseData* License() const { return license; }
    void SetLicense(LicenseData* value) { license = value; }
    bool IsUnlocked() const override { return !license || license->IsUnlocked(); }

    /// The price the player has set for one use, or `usePrice` until then.
    float MyStorePrice() const;
    void SetMyStorePrice(float price);

private:
    LicenseData* license = nullptr;
};

/// A licence for gym machines. The save has no place for it, so it never counts as owned.
class GymMachineLicenseData final : public LicenseData {
public:
    std::string GetName() const override { return "UI_EQUIPMENT_LICENSE"; }
    void Unlock() override;
};

}  // namespace game
