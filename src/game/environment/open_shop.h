#pragma once

#include "game/interaction/interactable.h"

namespace game {

/// One face of the sign at the door.
class PlateModel final : public engine::Component {
public:
    engine::Ref<engine::Node> toOutline;

    void Show();
    void Hide();
};

/// The sign at the door, which opens and closes the shop.
class OpenShop final : public Interactable {
public:
    engine::Ref<PlateModel> innerModelOpened, innerModelClosed;
    const ActionData* closeAction = nullptr;

    base::Event<> OnOpen, OnClose;

    /// Turns the sign, and with it the shop.
    void ShowOpened(bool flag);

    const ActionData* GetDefaultAction(InteractionSystem& system) override;
    void OnInteractionAction(InteractionSystem& system) override;

private:
    bool shopOpen = false;
};

}  // namespace game
