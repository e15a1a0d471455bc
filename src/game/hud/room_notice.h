#pragma once

#include "engine/scene/routine.h"
#include "game/screens/widget_types.h"

namespace engine {
class LocalizedLabel;
}

namespace game {

/// A card in the HUD that tells, for a while once the game is under way, how many saved boxes the load
/// found no room for on the lot and put into the warehouse. Nothing when it found room for all.
class RoomNotice final : public engine::Component {
public:
    engine::Ref<engine::Node> card;               ///< Hidden until told.
    engine::Ref<engine::LocalizedLabel> message;  ///< Says how many.

private:
    void OnCreate() override;
    void Tell();
    engine::Routine ShowAWhile();
};

}  // namespace game
