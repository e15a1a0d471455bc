#pragma once

#include <string>

#include "base/event.h"
#include "game/catalogue/product_data.h"

namespace game {

/// One car wash as a product. Its price is saved among the shop's, so its id must differ from theirs.
class WashingData final : public ProductData {
public:
    static base::Event<>& PriceChanged();

    void SetMyStorePrice(float price) override;
    std::string GetName() const override { return {}; }
};

}  // namespace game
