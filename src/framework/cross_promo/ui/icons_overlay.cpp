/*
 * Fills the icon slots of a layout document with interactive ads and keeps a layout element clear
 * of the screen's unsafe edges. OnEnable finds the slots, PrepareAds obtains the ads, and
 * ShowWhenReady waits for them, fills the slots and reveals the overlay. Slots and ads are paired
 * by index, and a non-empty ad list marks that ads have already been obtained.
 */
#include "framework/cross_promo/ui/icons_overlay.h"

#include <utility>

#include "base/runtime.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/icons/interactive_icon.h"

namespace Quorvel::CrossPromo::InteractiveIconsUI {
namespace {

namespace doc = engine::document;

constexpr float MmInInch = 25.4f;

struct Overlays {
    engine::Ref<InteractiveIconsUiOverlay> instance;
    base::Event<> init;
};

}  // namespace

engine::Ref<InteractiveIconsUiOverlay> InteractiveIconsUiOverlay::Instance() {
    return base::Static<Overlays>().instance;
}

base::Event<>& InteractiveIconsUiOverlay::Init() {
    return base::Static<Overlays>().init;
}

void InteractiveIconsUiOverlay::OnCreate() {
    // The overlay created last becomes the shared one.
    base::Static<Overlays>().instance = this;
}

void InteractiveIconsUiOverlay::OnEnable() {
    if (!iconLayoutDocument) iconLayoutDocument = GetNode().Get<doc::Document>();
    const doc::ElementPtr root = iconLayoutDocument->Root();
    // The slots are looked up anew at each enabling, and a document without a root yields none.
    icons = root ? root->FindAll({}, IconClassname) : std::vector<doc::ElementPtr>();
    if (overrideIconSizeInLayout) SizeIcons();
    HideAll();
    Init().Raise();
    // Ads kept from an earlier enabling go into the new slots without a new request.
    if (!ads.empty()) StartRoutine(ShowWhenReady());
}

void InteractiveIconsUiOverlay::OnStart() {
    if (showIconsOnStart && ads.empty()) StartRoutine(PrepareAds());
}

void InteractiveIconsUiOverlay::SizeIcons() const {
    // Converts millimetres to panel units: at a reference of 160 dpi, 12.7 mm is half an inch and
    // gives 80.
    const float edge = iconLayoutDocument->panelSettings->referenceDpi * iconSizeInMm / MmInInch;
    for (const auto& icon : icons) icon->style.width = icon->style.height = edge;
}

engine::Routine InteractiveIconsUiOverlay::PrepareAds() {
    co_await engine::Until(IsIconAvailable);
    // Another call may have been waiting too.
    if (!ads.empty()) co_return;
    ads = CrossPromoService::Find()->GetAdsInBulk<InteractiveIcon>(IconCount());
    for (const auto& ad : ads) {
        if (ad) ad->Show();
    }
    co_await ShowWhenReady();
}

engine::Routine InteractiveIconsUiOverlay::ShowWhenReady() {
    co_await engine::Until(
        [this] { return std::ranges::all_of(ads, [](const auto& ad) { return !ad || ad->IsReady(); }); });
    ToggleVisibility(FillSlots());
}

bool InteractiveIconsUiOverlay::FillSlots() {
    // Drops the handlers of an earlier filling; otherwise one tap after a second enabling would
    // click twice.
    taps.RenewLifetime();
    bool anyFilled = false;
    // Surplus slots or ads are left alone. With four slots and three ads of which the second is
    // missing, slots 0 and 2 are filled.
    for (std::size_t slot = 0; slot < std::min(icons.size(), ads.size()); ++slot) {
        if (!ads[slot]) continue;
        icons[slot]->style.backgroundImage = engine::Sprite{ads[slot]->Tex()};
        // The handler holds a plain pointer, valid only while the list owns the ad.
        icons[slot]->Clicked.Subscribe(&taps, [ad = ads[slot].get()] { ad->Click(); });
        anyFilled = true;
    }
    return anyFilled;
}

void InteractiveIconsUiOverlay::ToggleVisibility(bool visible) const {
    const auto visibility = visible ? doc::Visibility::Visible : doc::Visibility::Hidden;
    if (const doc::ElementPtr& root = iconLayoutDocument->Root()) root->style.visibility = visibility;
    for (const auto& icon : icons) icon->style.visibility = visibility;
}

void InteractiveIconsUiOverlay::UnloadAll() {
    DestroyAds();
    HideAll();
    for (const auto& icon : icons) icon->style.backgroundImage.reset();
}

void InteractiveIconsUiOverlay::DestroyAds() {
    // The tap handlers go first, since they point at the ads about to be destroyed. The list is
    // emptied before the first Destroy, so code run from there finds no ads.
    taps.RenewLifetime();
    for (const auto& ad : std::exchange(ads, {})) {
        if (ad) ad->Destroy();
    }
}

SafeArea::SafeArea(std::shared_ptr<const doc::PanelSettings> panel) : panel(std::move(panel)) {
    style.flexGrow = style.flexShrink = 1;
    pickable = false;
    // The margins are set only from this event, not in the constructor.
    GeometryChanged.Subscribe(this, &SafeArea::FitMargins);
}

void SafeArea::FitMargins() {
    const engine::ScreenInfo& screen = engine::Screen();
    // Turns screen pixels into panel units: with a reference of 160 on a 320 dpi screen the factor
    // is 0.5, so an 88 pixel notch becomes a margin of 44.
    const float unitsPerPixel = panel->referenceDpi / screen.dpi;
    const auto [left, right, top, bottom] = screen.unsafeMargins;
    style.margin = {left * unitsPerPixel, right * unitsPerPixel, top * unitsPerPixel, bottom * unitsPerPixel};
}

}  // namespace Quorvel::CrossPromo::InteractiveIconsUI
