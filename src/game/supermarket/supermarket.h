#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/save/savable.h"

namespace engine {
class Label;
class MeshRenderer;
class NavSurface;
}  // namespace engine

namespace game {

class Checkout;
class Cupboard;
class Furniture;
class GymBandTable;
class GymMachine;
class OpenShop;
class ProductData;
class SectionData;
class ShelvesList;
class StoreClient;
struct GymMachineTypeData;

/// The shop building: what stands in it, how large it is, how it looks and whether it is open.
class Supermarket final : public engine::Component, public ISavable {
public:
    using Renderers = std::vector<engine::Ref<engine::MeshRenderer>>;

    engine::Ref<engine::Node> CupboardsParent, CheckoutsParent, GymMachinesParent;
    engine::Ref<engine::NavSurface> NavMesh;
    std::vector<SectionData*> AllSections;
    engine::Ref<engine::Node> MovableWall;
    engine::Ref<engine::Node> BaseWallPos, NextMovePos;  ///< The wall's place with no section and with one.
    engine::Ref<OpenShop> OpenBadge;
    engine::Ref<game::GymBandTable> GymBandTable;
    engine::Ref<engine::Node> DoorPoint;
    Renderers _buildingWalls, _buildingFloors, _buildingCellings;
    engine::Ref<engine::MeshRenderer> _buildingBillboard, _buildingExteriorWall;
    engine::Ref<engine::Label> shopNameText;

    base::Event<> OnNewSectionBought;

    bool IsOpen() const { return opened; }
    /// Leaves the sign as it is.
    void SetOpen(bool flag);
    /// Turns the sign too.
    void Close();
    /// Shows the saved name.
    void UpdateShopText();
    /// A name too wide for the sign even at the sign's smallest size ends in an ellipsis.
    void UpdateShopText(const std::string& name);

    /// Moves the back wall to suit the saved sections. Unless `immediate`, this is a purchase: the old wall
    /// sinks away, after which the navigation mesh is always rebuilt.
    void UpdateSize(bool immediate, bool updateNavMesh);
    void UpdateNavmesh();

    const std::vector<engine::Ref<Cupboard>>& GetCupboards() const { return cupboards; }
    const std::vector<engine::Ref<Checkout>>& GetCheckouts() const { return checkouts; }
    const std::vector<engine::Ref<GymMachine>>& GetGymMachines() const { return gymMachines; }
    /// The first with the shortest queue; empty when that one is full.
    engine::Ref<Checkout> GetBestCheckout() const;
    void RemoveFromCheckout(const StoreClient& client);
    /// What is on a shelf at an acceptable price, each product once.
    std::vector<ProductData*> GetAvailableProducts() const;
    /// The shelf groups that hold anything.
    std::vector<engine::Ref<ShelvesList>> GetFullCupboardParts() const;
    std::vector<engine::Ref<GymMachine>> GetAvailableGymMachines() const;
    std::vector<const GymMachineTypeData*> GetGymMachinesTypes() const;
    engine::Ref<Cupboard> FindShelfById(int furnitureId) const;

    void AddNewFurnitureIfNeeded(Furniture& furniture);
    /// Only takes a cupboard off the list.
    void RemoveFurniture(const Furniture& furniture);
    void SaveData(bool force) override;

    void ChangeWall(const engine::MaterialPtr& material, bool areInteriorWalls);
    void ChangeFloor(const engine::MaterialPtr& material);
    void ChangeCellings(const engine::MaterialPtr& material, bool areInteriorCeilings);
    void ChangeExterior(const engine::MaterialPtr& material);

private:
    void OnCreate() override;
    void OnDataLoaded();
    engine::Routine LowerOldWall(engine::Ref<engine::Node> oldWall);

    std::vector<engine::Ref<Cupboard>> cupboards;
    std::vector<engine::Ref<Checkout>> checkouts;
    std::vector<engine::Ref<GymMachine>> gymMachines;
    bool opened = false;
};

/// The environment's supermarket. Throws before there is an environment.
Supermarket& TheShop();

}  // namespace game
