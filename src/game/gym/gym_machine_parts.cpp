/*
 * Switches the nodes and particles of a machine's effect together, and moves an accessory between
 * its place on the machine and a joint on a customer. The accessory's home pose is recorded at
 * start, and unequipping puts it back there.
 */
#include "game/gym/gym_machine_parts.h"

#include "engine/render/effects.h"
#include "game/shoppers/store_client.h"

namespace game {

void GymMachineEffect::SetEffectActive(bool active) {
    for (const auto& node : gameObjects) node->SetActive(active);
    for (const auto& particles : particleSystems) {
        if (active) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

// Must run before the first `Unequip`, which dereferences the recorded parent.
void GymMachineAdditionalAccessory::OnStart() {
    defaultParent = accessory->Parent();
    defaultPosition = accessory->LocalPosition();
    defaultRotation = accessory->LocalEulerAngles();
}

// The first joint with the required id wins. Without a match the accessory stays where it is.
bool GymMachineAdditionalAccessory::TryEquipOnClient(StoreClient& client) {
    for (const auto& joint : client.GymMachineAccessoryJoints) {
        if (joint->Id != requiredJointId) continue;
        EquipOnJoint(*joint);
        return true;
    }
    return false;
}

void GymMachineAdditionalAccessory::EquipOnJoint(const StoreClientGymMachineAccessoryJoint& joint) {
    Attach(*joint.Transform, positionOffset, rotationOffset);
}

void GymMachineAdditionalAccessory::Unequip() {
    Attach(*defaultParent, defaultPosition, defaultRotation);
}

void GymMachineAdditionalAccessory::Attach(engine::Node& parent, engine::Vec3 position,
                                           engine::Vec3 eulerAngles) {
    // The position and angles are local to the new parent, so they are written after it is set.
    accessory->SetParent(&parent);
    accessory->SetLocalPosition(position);
    accessory->SetLocalEulerAngles(eulerAngles);
}

}  // namespace game
