#pragma once

#include <vector>

#include "game/tutorial/player_objective.h"

namespace game {

class FuelType;
enum class ActionType;
enum class StorageType;

/// Perform an action some number of times.
class ActioneDoneObjective final : public PlayerObjective {
public:
    game::ActionType ActionType{};
    int ActionsNumber = 1;

private:
    void Watch() override;

    int actionsDoneCounter = 0;
};

/// Reach a number of checkouts. It is only tested at a checkout.
class CheckoutObjective final : public PlayerObjective {
public:
    int CheckoutsNumber = 20;

    std::string GetDesctiption() const override;

private:
    void Watch() override;
};

/// Place a piece of furniture of one of some kinds.
class NewFurnitureObjective final : public PlayerObjective {
public:
    std::vector<StorageType> AlloweFurnitures;

private:
    void Watch() override;
    bool IsAlreadyMet() const override;
};

/// Buy a second product licence.
class NewLicenseObjective final : public PlayerObjective {
private:
    void Watch() override;
    bool IsAlreadyMet() const override;
};

/// Enlarge the shop.
class NewSectionObjective final : public PlayerObjective {
private:
    void Watch() override;
    bool IsAlreadyMet() const override;
};

/// Buy a second fuel licence.
class NewFuelSupplyLicenseObjective final : public PlayerObjective {
private:
    void Watch() override;
    bool IsAlreadyMet() const override;
};

/// Buy a pump upgrade.
class NewGasPumpUpgradeObjective final : public PlayerObjective {
private:
    void Watch() override;
    bool IsAlreadyMet() const override;
};

/// Get cleaning fluid into the car wash.
class BuyCleaningFluidsAndWaitForDeliveryObjective final : public PlayerObjective {
private:
    void Watch() override;
    bool IsAlreadyMet() const override;
};

/// Get fuel into a cistern.
class WaitForFuelCisternFillingEnd final : public PlayerObjective {
public:
    const FuelType* cisternFuelType = nullptr;

private:
    void Watch() override;
    bool IsAlreadyMet() const override;
};

}  // namespace game
