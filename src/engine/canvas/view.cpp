/*
 * Runs the fades of views and keeps a group of tabs on one page. A view's change sets a moving
 * state and starts from the present presence; the frame hook then carries presence to 0 or 1 and
 * settles the state. Layout and painting only read presence, for scale and opacity. The tab group
 * hides pages at once but lets the chosen one fade in.
 */
#include "engine/canvas/view.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float PopStartScale = 0.88f;

}  // namespace

ViewState View::State() const {
    return state.value_or(startsVisible ? ViewState::Visible : ViewState::Hidden);
}

bool View::IsShowingOrVisible() const {
    return State() == ViewState::Showing || State() == ViewState::Visible;
}

void View::Show() {
    if (!IsShowingOrVisible()) BeginChange(ViewState::Showing, ShowStarted);
}

void View::Hide() {
    if (IsShowingOrVisible()) BeginChange(ViewState::Hiding, HideStarted);
}

void View::InstantShow() {
    Show();
    // Tested afresh because a handler of `ShowStarted` may have hidden the view again. A fade-in
    // already under way is finished here too.
    if (State() == ViewState::Showing) FinishChange();
}

void View::InstantHide() {
    Hide();
    if (State() == ViewState::Hiding) FinishChange();
}

void View::Arrange() {
    if (!popped) return;
    const float missing = 1 - Presence();
    // Squaring slows the growth towards the end: at presence 0.5 the scale is already 0.97.
    const Vec3 scale(Lerp(1, PopStartScale, missing * missing));
    if (popped->LocalScale() != scale) popped->SetLocalScale(scale);
}

void View::Affect(CanvasState& canvasState, const Rect&) const {
    canvasState.opacity *= Presence();
    canvasState.catchesPointer &= IsShowingOrVisible();
}

void View::BeginChange(ViewState moving, const base::Event<>& started) {
    // Must come before the state is set: while that is unset, presence follows `startsVisible`,
    // and a view that starts visible would otherwise fade out from 0.
    presence = Presence();
    state = moving;
    started.Raise();
}

void View::FinishChange() {
    const bool shown = state == ViewState::Showing;
    state = shown ? ViewState::Visible : ViewState::Hidden;
    presence = shown;
    (shown ? Shown : Hidden).Raise();
}

void View::OnFrame() {
    if (state != ViewState::Showing && state != ViewState::Hiding) return;
    const float goal = state == ViewState::Showing;
    presence = seconds > 0 ? MoveTowards(presence, goal, Time().unscaledDelta / seconds) : goal;
    if (presence == goal) FinishChange();
}

float View::Presence() const {
    return state ? presence : startsVisible;
}

int TabGroup::SelectedIndex() const {
    return selected;
}

void TabGroup::ForceTab(int index) {
    if (index < 0 || index >= std::ssize(tabs)) return;
    const bool changed = std::exchange(selected, index) != index;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        const Tab& tab = *tabs[i];
        if (tab.whenSelected) tab.whenSelected->SetActive(i == index);
        if (tab.whenNotSelected) tab.whenNotSelected->SetActive(i != index);
        if (tab.page && i != index) tab.page->InstantHide();
    }
    if (tabs[index]->page) tabs[index]->page->Show();
    // Choosing the selected tab again reapplies everything above but raises nothing.
    if (changed) Selected.Raise(index);
}

void TabGroup::OnCreate() {
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->Clicked.Subscribe(this, [this, i] { ForceTab(i); });
}

void TabGroup::OnStart() {
    ForceTab(selected);
}

}  // namespace engine
