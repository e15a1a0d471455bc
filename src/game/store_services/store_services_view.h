#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Image;
class Label;
class View;
}  // namespace engine

namespace game {

class StoreService;

/// One service's card on the services tab.
class StoreServiceView final : public engine::Component {
public:
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::Label> _requiredLevelText;
    engine::Ref<engine::Label> _serviceStatusText;
    engine::Ref<engine::Label> _ownedText;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::Node> _purchaser;  ///< Holds the buy button.
    engine::Color _requiredLevelTextColorAvailable = engine::colors::Green;
    engine::Color _requiredLevelTextColorBlocked = engine::colors::Red;
    engine::Ref<engine::Image> _icon;

    void Setup(StoreService& service);
    void UpdateTexts();
    void SetOwnedState();
    /// Opens the hire screen for a worker; buys any other service at once if it can run and is affordable.
    void Buy();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    engine::Routine UpdateTextsNextFrame();
    engine::Routine ShowRemainingTime();

    StoreService* _storeService = nullptr;
    engine::RoutineHandle remainingTime;
    base::Lifetime listening;
};

/// The services tab of the shop screen. Its cards are active only while it shows.
class StoreServicesView final : public engine::Component {
public:
    engine::Ref<engine::Node> _content;
    engine::Template _serviceViewTemplate;
    engine::Ref<engine::View> _uiContainer;

    void PopulateWithServices(const std::vector<StoreService*>& services);

private:
    void OnEnable() override;
    void OnDisable() override { listening.RenewLifetime(); }
    void SetViewsActive(bool active);

    std::vector<engine::Ref<StoreServiceView>> _views;
    base::Lifetime listening;
};

}  // namespace game
