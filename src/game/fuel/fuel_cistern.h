#pragma once

#include "base/event.h"
#include "game/interaction/interactable.h"

namespace engine {
class Image;
class Spline;
}  // namespace engine

namespace game {

class FuelOrderData;
class FuelType;
class Tanker;

/// The tank that holds the stock of one fuel. Tapping it opens the fuel orders.
class FuelCistern final : public Interactable {
public:
    game::FuelType* FuelType = nullptr;
    engine::Ref<engine::Spline> InTankerPath;
    engine::Ref<engine::Spline> OutTankerPath;
    float capacity = 500;
    float fillDuration = 10;  ///< Seconds for which a tanker unloads.
    engine::Ref<engine::Node> worldCanvas;
    engine::Ref<engine::Image> progressBar;  ///< The fill; while a tanker unloads, its progress.

    static base::Event<game::FuelType*>& FillAmountChanged();
    static base::Event<game::FuelType*>& FillingEnd();

    float FillAmount() const { return fillAmount; }
    float Capacity() const { return capacity; }
    float FillRatio() const { return fillAmount / capacity; }
    /// Whether the signs and lamps should warn.
    bool IsLow() const { return fillAmount <= 1; }
    bool IsFilling() const { return static_cast<bool>(tanker); }

    /// Clamped to what the cistern can hold.
    void SetFillAmount(float amount, bool save);
    /// Takes fuel out, as far as there is any, and saves.
    void Draw(float amount) { SetFillAmount(fillAmount - amount, true); }
    void StartFilling(Tanker& source, const FuelOrderData& order);

    void OnInteractionAction(InteractionSystem&) override;

private:
    void EndFilling(float delivered);
    void Hold(float amount);
    void ShowProgress(float share);

    float fillAmount = 0;
    engine::Ref<Tanker> tanker;
};

}  // namespace game
