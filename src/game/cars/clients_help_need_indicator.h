#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/cars/help_types.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// A lamp that blinks while a driver waits for help, or else, in another colour, while a supply is low.
class ClientsHelpNeedIndicator final : public engine::Component {
public:
    enum class BlinkingTypes { ForClientHelp, ForSupply };

    HelpTypes helpType = HelpTypes::WithFueling;
    engine::Ref<engine::MeshRenderer> renderer;
    engine::MaterialPtr material;
    engine::Color enabledColor;
    engine::Color suppliesLeftColor;
    engine::Color disabledColor;

private:
    void OnStart() override;
    void OnHelpNeededClientsChanged(HelpTypes type);
    bool TryStartBlinkingForClientHelp();
    void CheckStartSupplyLeftBlinking();
    bool IsSupplyLow() const;
    void StartBlinking(BlinkingTypes type);
    void StopBlinking();
    void SetColor(engine::Color color);

    engine::Tween blinkingSequence;
};

}  // namespace game
