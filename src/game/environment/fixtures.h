#pragma once

#include "game/interaction/interactable.h"

namespace game {

/// The computer on which the player orders everything.
class Computer final : public Interactable {
public:
    void OnInteractionAction(InteractionSystem& system) override;
};

/// A trigger that shows or hides an object whenever anything enters it.
class ObjectSwitch final : public engine::Component {
public:
    engine::Ref<engine::Node> ObjectToSwitch;
    bool TurnObject = false;

    void OnTriggerEnter(engine::Collider&) override { ObjectToSwitch->SetActive(TurnObject); }
};

}  // namespace game
