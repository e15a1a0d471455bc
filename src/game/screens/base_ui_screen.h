#pragma once

#include "game/screens/widget_types.h"

namespace game {

/// The animated view that every screen's node carries.
using GameUIView = engine::View;

/// A screen or overlay, shown and hidden through the view on its own node.
class BaseUIScreen : public engine::Component {
public:
    /// Also activates the node.
    virtual void Show();
    /// The node stays active.
    virtual void Hide();
    bool IsVisible() const;

protected:
    void OnCreate() override;

private:
    engine::Ref<GameUIView> view;
};

/// The full screen between one day and the next.
class DayEndScreen final : public BaseUIScreen {};

}  // namespace game
