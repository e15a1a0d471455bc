#pragma once

#include "base/event.h"
#include "engine/canvas/event_system.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Quorvel::CrossPromo {
class InteractiveIcon;
}

namespace Quorvel::CrossPromo::InteractiveIconsUI {

/// Plays one icon in an image of a canvas. A tap clicks the icon and replaces it with another app's.
class InteractiveIconsUiSingleDisplay final : public engine::Component, public engine::IPointerHandler {
public:
    bool loadAdAtStart = true;
    int priority = 1;  ///< Displays that start together take their icons lowest first.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    /// One of the two at every `ChangeVisibility`.
    base::Event<InteractiveIconsUiSingleDisplay&> Shown;
    base::Event<InteractiveIconsUiSingleDisplay&> Hidden;

    bool IsVisible() const { return isVisible; }
    /// Null when it holds none.
    const InteractiveIcon* Ad() const { return ad.get(); }

    void Show();
    /// Nothing makes it visible again but `Show`.
    void Hide();
    void NextAd() { StartRoutine(GetNextAd()); }
    void Unload();
    void ChangeVisibility(bool visible);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { Unload(); }

    static engine::Routine RunFirstLoads();
    engine::Routine GetNextAd();

    std::shared_ptr<InteractiveIcon> ad;
    bool forceHide = false;
    bool isVisible = false;
};

/// Shows its canvas group while any of the displays under it is visible.
class IconContainer final : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    /// Those that were active when it was created.
    const std::vector<engine::Ref<InteractiveIconsUiSingleDisplay>>& Icons() const { return icons; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { listening.RenewLifetime(); }

    void FollowIcons();

    std::vector<engine::Ref<InteractiveIconsUiSingleDisplay>> icons;
    base::Lifetime listening;
};

}  // namespace Quorvel::CrossPromo::InteractiveIconsUI
