/*
 * Turns the sign at the door and the shop with it. An interaction plays a sound and passes the
 * opposite of shopOpen to ShowOpened. That swaps the plates, moves the outline and tells
 * Environment before it raises OnOpen or OnClose, so listeners find the new state in place.
 */
#include "game/environment/open_shop.h"

#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/environment/environment.h"
#include "game/sound/sound_engine.h"

namespace game {
namespace {

constexpr float FlipSeconds = 0.3f;

void Flip(engine::Node& plate, engine::Vec3 scale) {
    // Without this, a quick second turn would leave two tweens pulling one plate to different
    // sizes.
    engine::tween::Kill(plate);
    engine::tween::Scale(plate, scale, FlipSeconds);
}

}  // namespace

void PlateModel::Show() {
    Flip(GetNode(), engine::Vec3(1));
}

void PlateModel::Hide() {
    Flip(GetNode(), engine::axis::Up);
}

void OpenShop::ShowOpened(bool flag) {
    shopOpen = flag;
    PlateModel& shown = flag ? *innerModelOpened : *innerModelClosed;
    PlateModel& hidden = flag ? *innerModelClosed : *innerModelOpened;
    shown.Show();
    hidden.Hide();
    ToOutline = shown.toOutline;
    Environment::Instance()->SetSupermarketOpen(flag);
    (flag ? OnOpen : OnClose).Raise();
}

const ActionData* OpenShop::GetDefaultAction(InteractionSystem& system) {
    base::LogInfo("Get action {0}", engine::Time().now);
    return shopOpen ? closeAction : Interactable::GetDefaultAction(system);
}

void OpenShop::OnInteractionAction(InteractionSystem&) {
    base::LogInfo("Open interaction {0}", engine::Time().now);
    SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::OPEN);
    ShowOpened(!shopOpen);
}

}  // namespace game
