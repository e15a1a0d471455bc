/*
 * Each display swaps its ad in a routine: it drops the old icon, hides its group, waits for the
 * new icon and then shows its texture. Displays that load at start share one queue, which a single
 * routine drains once an icon is available, so that priority and not start order decides.
 * Visibility changes pass through one method that raises an event, and a container listens to
 * these events to show or hide its own group.
 */
#include "framework/cross_promo/ui/single_display.h"

#include <utility>

#include "base/runtime.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/scene/node.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/icons/interactive_icon.h"

namespace Quorvel::CrossPromo::InteractiveIconsUI {
namespace {

/// The displays that wait for their first icon.
struct FirstLoads {
    base::SimplePriorityQueue<engine::Ref<InteractiveIconsUiSingleDisplay>> initQueue;
    bool alreadyStartedInit = false;
};

void SetShown(engine::CanvasGroup& group, bool shown) {
    // Alpha alone would leave an unseen group taking taps, so input is switched with it.
    group.alpha = shown ? 1 : 0;
    group.interactable = group.blocksPointer = shown;
}

}  // namespace

void InteractiveIconsUiSingleDisplay::OnCreate() {
    // The flag is shared by all displays and stays set once a routine was launched. Clearing it
    // here lets a later batch launch its own.
    base::Static<FirstLoads>().alreadyStartedInit = false;
}

void InteractiveIconsUiSingleDisplay::OnStart() {
    ChangeVisibility(false);
    if (!loadAdAtStart) return;
    FirstLoads& loads = base::Static<FirstLoads>();
    loads.initQueue.Enqueue(this, static_cast<float>(priority));
    if (!std::exchange(loads.alreadyStartedInit, true)) StartRoutine(RunFirstLoads());
}

engine::Routine InteractiveIconsUiSingleDisplay::RunFirstLoads() {
    co_await engine::Until(IsIconAvailable);
    auto& waiting = base::Static<FirstLoads>().initQueue;
    while (waiting.Count() > 0) {
        // A display may be gone by its turn, hence the check. `NextAd` only starts a routine, so
        // the loop does not wait for one icon before it serves the next display.
        if (const auto display = waiting.Dequeue()) display->NextAd();
    }
}

engine::Routine InteractiveIconsUiSingleDisplay::GetNextAd() {
    // Taken while the old icon still lives, so that it promotes another app.
    const CrossPromoService* service = CrossPromoService::Find();
    const auto next = service ? service->GetAd<InteractiveIcon>() : nullptr;
    if (const auto old = std::exchange(ad, next)) old->Destroy();
    ChangeVisibility(false);
    if (!next) co_return;

    next->Show();
    // An icon unloaded before it was ready would otherwise keep the routine waiting for ever. The
    // lambda holds its own pointer, because `ad` may be replaced meanwhile.
    co_await engine::Until([next] { return next->IsReady() || next->IsUnloaded(); });
    if (next->IsUnloaded()) co_return;
    image->sprite = {next->Tex()};
    ChangeVisibility(true);
}

void InteractiveIconsUiSingleDisplay::OnFrame() {
    if (ad && ad->IsReady()) image->sprite = {ad->Tex()};
}

void InteractiveIconsUiSingleDisplay::OnPointerClick(const engine::PointerEvent&) {
    // The click must come first, as `NextAd` destroys this ad.
    if (ad) ad->Click();
    NextAd();
}

void InteractiveIconsUiSingleDisplay::Show() {
    // Cleared first, or `ChangeVisibility` would still keep the group hidden.
    forceHide = false;
    if (!ad || !ad->IsVisible()) return NextAd();
    image->sprite = {ad->Tex()};
    ChangeVisibility(true);
}

void InteractiveIconsUiSingleDisplay::Hide() {
    forceHide = true;
    ChangeVisibility(false);
}

void InteractiveIconsUiSingleDisplay::Unload() {
    // Stopped first, so that a routine waiting for an icon cannot show the display after its ad is
    // gone.
    StopAllRoutines();
    if (const auto old = std::exchange(ad, nullptr)) old->Destroy();
    if (image) image->sprite = {};
}

void InteractiveIconsUiSingleDisplay::ChangeVisibility(bool visible) {
    // After `Hide`, a call with true still ends as false and raises `Hidden`.
    isVisible = visible && !forceHide;
    SetShown(*canvasGroup, isVisible);
    (isVisible ? Shown : Hidden).Raise(*this);
}

void IconContainer::OnCreate() {
    icons = GetNode().GetAllInChildren<InteractiveIconsUiSingleDisplay>();
}

void IconContainer::OnEnable() {
    for (const auto& icon : icons) {
        if (!icon) continue;
        // Tied to `listening`, which is renewed on disable, so a container enabled again does not
        // hear each event twice.
        icon->Shown.Subscribe(&listening, [this](auto&) { FollowIcons(); });
        icon->Hidden.Subscribe(&listening, [this](auto&) { FollowIcons(); });
    }
}

// Asks all displays afresh, since one being hidden says nothing about the others.
void IconContainer::FollowIcons() {
    SetShown(*canvasGroup,
             std::ranges::any_of(icons, [](const auto& icon) { return icon && icon->IsVisible(); }));
}

}  // namespace Quorvel::CrossPromo::InteractiveIconsUI
