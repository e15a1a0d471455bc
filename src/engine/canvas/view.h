#pragma once

#include <vector>

#include "base/event.h"
#include "engine/canvas/controls.h"

namespace engine {

enum class ViewState { Hidden, Showing, Visible, Hiding };

/// A part of the interface that fades in and out in real time. Its node stays active while hidden, and it
/// takes no input from the moment it starts to hide.
class View final : public Widget {
public:
    bool startsVisible = false;
    float seconds = 0.15f;
    Ref<Node> popped;  ///< Grows into place while showing, when set.

    base::Event<> ShowStarted, Shown, HideStarted, Hidden;

    ViewState State() const;
    bool IsShowingOrVisible() const;
    void Show();
    void Hide();
    void InstantShow();
    void InstantHide();

    bool Conceals() const override { return State() == ViewState::Hidden; }
    void Arrange() override;
    void Affect(CanvasState& state, const Rect& rect) const override;

private:
    void BeginChange(ViewState moving, const base::Event<>& started);
    void FinishChange();
    void OnFrame() override;
    float Presence() const;

    std::optional<ViewState> state;  ///< Unset until it is first shown or hidden.
    float presence = 0;              ///< From 0, hidden, to 1.
};

/// One of the buttons of a `TabGroup`; `Clicked` tells of the player's clicks only.
class Tab final : public Button {
public:
    Ref<View> page;
    Ref<Node> whenSelected;  ///< Active while this is the selected tab.
    Ref<Node> whenNotSelected;
};

/// Shows the page of one tab and hides the others.
class TabGroup final : public Component {
public:
    std::vector<Ref<Tab>> tabs;
    /// On a change of the selected tab, by a click or by code.
    base::Event<int> Selected;

    int SelectedIndex() const;
    void ForceTab(int index);

private:
    void OnCreate() override;
    void OnStart() override;

    int selected = 0;
};

}  // namespace engine
