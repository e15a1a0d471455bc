/*
 * Announces a new wash price only after the base class has taken it, so that listeners read the
 * new value.
 */
#include "game/wash/washing_data.h"

#include "base/runtime.h"

namespace game {

base::Event<>& WashingData::PriceChanged() {
    struct Changed : base::Event<> {};
    return base::Static<Changed>();
}

void WashingData::SetMyStorePrice(float price) {
    ProductData::SetMyStorePrice(price);
    PriceChanged().Raise();
}

}  // namespace game
