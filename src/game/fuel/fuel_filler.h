#pragma once

#include <vector>

#include "engine/render/material.h"
#include "game/interaction/interactable.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
}  // namespace engine

namespace game {

class ClientCar;
class FuelType;

/// A car's filler cap. With the pistol in hand, one tap opens the flap and the next starts fueling.
class FuelFiller final : public Interactable {
public:
    /// A material slot of the flap that takes the car's paint.
    struct RendererToMaterialPair {
        engine::Ref<engine::MeshRenderer> MeshRenderer;
        int MaterialIndex = 0;
    };

    /// A pistol as it looks plugged in.
    struct Pistol {
        std::vector<FuelType*> AcceptableFuelTypes;
        engine::Ref<engine::Node> PistolSceneNode;
        engine::Ref<engine::Node> End;
        engine::Ref<engine::LineRenderer> Line;
    };

    std::vector<RendererToMaterialPair> pairs;
    engine::Ref<engine::Node> flap;  ///< Hinged on its z axis.
    engine::Ref<engine::Node> arrow;
    std::vector<Pistol> pistols;
    engine::Ref<engine::Node> camera;  ///< The close-up view while fueling.

    /// `hoseAnchor` is empty for a car that comes to be washed.
    void Initialize(ClientCar& car, const engine::MaterialPtr& paint,
                    engine::Ref<engine::Node> hoseAnchor = {});
    void SetFuelType(FuelType* fuel) { fuelType = fuel; }

    void OnPickupFuelingPistol();
    void OnPickdownFuelingPistol();
    void OnFuelingFinish();
    void OnInteractionAction(InteractionSystem&) override;

    bool IsOpen() const { return isOpen; }

private:
    void SetAllPistolsInactive();
    void SetBodyMaterial(const engine::MaterialPtr& paint);
    void SetIsOpen(bool open, bool instant);
    void SetAwaitingPistol(bool awaiting);
    void SetPistolActive(bool active);
    void PlugPistolIn();

    engine::Ref<ClientCar> clientCar;
    engine::Ref<engine::Node> lineEndPoint;
    FuelType* fuelType = nullptr;
    bool isOpen = false;
};

}  // namespace game
