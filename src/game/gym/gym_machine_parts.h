#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class StoreClient;

enum class GymMachineEffectType { Dirty, Broke };

/// What shows that a machine is dirty or broken. It sits on the machine's own node.
class GymMachineEffect final : public engine::Component {
public:
    GymMachineEffectType Type = GymMachineEffectType::Dirty;
    std::vector<engine::Ref<engine::Node>> gameObjects;
    std::vector<engine::Ref<engine::ParticleEmitter>> particleSystems;

    void SetEffectActive(bool active);
};

/// A place on a customer that can hold a machine's accessory.
class StoreClientGymMachineAccessoryJoint final : public engine::Component {
public:
    std::string Id;
    engine::Ref<engine::Node> Transform;
};

/// A part of a machine, such as a weight, that the customer holds while training.
class GymMachineAdditionalAccessory final : public engine::Component {
public:
    engine::Ref<engine::Node> accessory;
    std::string requiredJointId;
    engine::Vec3 positionOffset, rotationOffset;

    /// False when the customer has no such joint.
    bool TryEquipOnClient(StoreClient& client);
    void EquipOnJoint(const StoreClientGymMachineAccessoryJoint& joint);
    void Unequip();

private:
    void OnStart() override;
    void Attach(engine::Node& parent, engine::Vec3 position, engine::Vec3 eulerAngles);

    engine::Ref<engine::Node> defaultParent;
    engine::Vec3 defaultPosition, defaultRotation;
};

}  // namespace game
