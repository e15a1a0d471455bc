/*
 * Declares a shop row whose texts come from `UpdateData` and whose colours and visible group come
 * from `UpdateState`, both reading the section bound by `Init`.
 */
#pragma once

#include "engine/math/color.h"
#include "game/screens/localized_widget.h"
#include "game/screens/shop/store_view.h"

namespace game {

class SectionData;

/// The row that sells one enlargement of the shop.
class SectionBuyEntry final : public LocalizedWidget, public IUpdatable {
public:
    engine::Ref<engine::Label> SectionName;
    engine::Ref<engine::Label> RequiredLevel;
    engine::Ref<engine::Label> RequiredSection;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Node> owned;
    engine::Ref<engine::Node> notOwned;  ///< Holds the buy button.
    // Colours a requirement that is met; `notOwnedColor` marks one that is not.
    engine::Color ownedColor = engine::colors::Green;
    engine::Color notOwnedColor = engine::colors::Red;

    void Init(IBuyable& item) override;
    void UpdateData();
    void UpdateState() override;
    void BuySection();

private:
    void LocaleChanged() override { UpdateData(); }

    // Null until `Init`; not owned by the row.
    SectionData* currentSection = nullptr;
};

}  // namespace game
