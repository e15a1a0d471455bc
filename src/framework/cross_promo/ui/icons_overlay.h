#pragma once

#include "engine/document/document.h"

namespace Quorvel::CrossPromo {
class InteractiveIcon;
}

namespace Quorvel::CrossPromo::InteractiveIconsUI {

/// Fills the elements of class "icon" in a document with icon ads. They appear together, and do not animate.
class InteractiveIconsUiOverlay final : public engine::Component {
public:
    static constexpr const char* IconClassname = "icon";

    /// The one that was created last.
    static engine::Ref<InteractiveIconsUiOverlay> Instance();
    /// Raised each time an overlay is enabled.
    static base::Event<>& Init();

    bool showIconsOnStart = false;
    bool overrideIconSizeInLayout = false;
    float iconSizeInMm = 15;
    /// By default that of the same node, where it must have been added first.
    engine::Ref<engine::document::Document> iconLayoutDocument;

    int IconCount() const { return static_cast<int>(icons.size()); }

    /// Takes the ads first when it holds none.
    void ShowAll() { StartRoutine(ads.empty() ? PrepareAds() : ShowWhenReady()); }
    void HideAll() const { ToggleVisibility(false); }
    void UnloadAll();
    void ToggleVisibility(bool visible) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override { DestroyAds(); }

    engine::Routine PrepareAds();
    engine::Routine ShowWhenReady();
    void SizeIcons() const;
    /// Answers whether any slot has an ad.
    bool FillSlots();
    void DestroyAds();

    std::vector<engine::document::ElementPtr> icons;
    std::vector<std::shared_ptr<InteractiveIcon>> ads;  ///< By slot; null where none was left.
    base::Lifetime taps;
};

/// An element whose margins keep its content inside the part of the screen that nothing covers.
class SafeArea final : public engine::document::Element {
public:
    explicit SafeArea(std::shared_ptr<const engine::document::PanelSettings> panel);

private:
    void FitMargins();

    std::shared_ptr<const engine::document::PanelSettings> panel;
};

}  // namespace Quorvel::CrossPromo::InteractiveIconsUI
