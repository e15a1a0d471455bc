#pragma once

#include <vector>

#include "engine/math/color.h"
#include "game/screens/localized_widget.h"
#include "game/screens/shop/store_view.h"

namespace game {

class GasPumpUpgrade;

/// The row that sells one pump upgrade and lists what it requires.
class GasPumpUpgradeEntry final : public LocalizedWidget, public IUpdatable {
public:
    engine::Ref<engine::Label> Name;
    std::vector<engine::Ref<engine::Label>> Desc;  ///< All get the same text.
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> RequiredLicense;  ///< A line for each; its node is off when there is none.
    engine::Ref<engine::Label> RequiredStoreLevel;
    engine::Ref<engine::Label> RequiredGasPumpUpgrade;  ///< Like `RequiredLicense`.
    engine::Color goodColor = engine::colors::Green;
    engine::Color badColor = engine::colors::Red;
    engine::Ref<engine::Node> ownedLicenseGroup;  ///< On when the requirements are met. Holds the two below.
    engine::Ref<engine::Node> buyButton;
    engine::Ref<engine::Node> ownedLabel;
    engine::Ref<engine::Node> notOwnedLicenseGroup;

    void Init(IBuyable& item) override;
    void UpdateState() override { UpdateAvailable(); }
    void Render();
    void UpdateData();
    void UpdateAvailable();
    void OnBuyClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LocaleChanged() override { UpdateData(); }
    template <class Requirement>
    void ListRequirements(engine::Label& label, const std::vector<Requirement*>& requirements) const;

    GasPumpUpgrade* gasPumpUpgrade = nullptr;
    base::Lifetime whileEnabled;
};

}  // namespace game
