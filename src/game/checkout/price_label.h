#pragma once

#include <functional>

#include "engine/render/material.h"
#include "game/interaction/interactable.h"

namespace engine {
class Label;
class MeshRenderer;
}  // namespace engine

namespace game {

class Shelf;

/// "$" and the amount with two decimals.
std::string DollarText(float amount);

/// The price tag of a shelf, a fuel or the car wash. A tap opens the price editor.
class PriceLabel final : public Interactable {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::MaterialPtr standardMat, noPriceMat;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Collider> collid;
    std::function<void()> OverridenOnInteractionAction;  ///< For a tag that is on no shelf.

    void Init(Shelf& shelf);
    /// With `requireChange` the tag shows that nobody will pay this.
    void UpdatePrice(float value, bool requireChange);
    void SetColliderEnabled(bool flag);

    void OnInteractionAction(InteractionSystem& system) override;

private:
    engine::Ref<Shelf> currentShelf;
};

}  // namespace game
