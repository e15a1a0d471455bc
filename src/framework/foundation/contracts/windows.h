#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "framework/foundation/service/core_service.h"

namespace engine {
class Node;
}

// The windows of the optional interface service. No implementation ships with the game.
namespace Quorvel::UI {

/// Something that is shown and hidden, with or without a transition.
class IUIElement : public virtual base::Lifetime {
public:
    virtual ~IUIElement() = default;

    base::Event<> Initialized;
    base::Event<> Deinitialized;
    base::Event<> Shown;
    base::Event<> Hidden;
    base::Event<> Enabled;
    base::Event<> Disabled;
    base::Event<> WillShow;
    base::Event<> WillHide;

    virtual bool IsEnabled() const = 0;
    virtual bool IsShowing() const = 0;
    virtual bool IsHiding() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsHidden() const = 0;
    virtual bool IsRegisteredInShowQueue() const = 0;
    virtual bool IsRegisteredInHideQueue() const = 0;
    virtual int HierarchyPower() const = 0;
    bool IsDisabled() const { return !IsEnabled(); }
    bool IsInTransition() const { return IsShowing() || IsHiding(); }

    virtual void Show(Callback success = {}, Callback fail = {}) = 0;
    virtual void ShowWithoutTransition(Callback success = {}, Callback fail = {}) = 0;
    virtual void Hide(Callback success = {}, Callback fail = {}) = 0;
    virtual void HideWithoutTransition(Callback success = {}, Callback fail = {}) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// An element with a canvas of its own, known by its key.
class IWindow : public virtual IUIElement {
public:
    base::Event<> KeyChanged;

    virtual std::string Key() const = 0;
    virtual std::string SourceScene() const = 0;
    virtual int RenderLayer() const = 0;
    virtual int RenderOffset() const = 0;
    virtual engine::Ref<engine::Node> Canvas() const = 0;
    virtual std::string Group() const = 0;
    virtual void Drop() = 0;
};

/// A window that can hold the focus.
class IFocusable : public virtual IWindow {
public:
    base::Event<> Focused;
    base::Event<> Unfocused;

    virtual bool IsFocused() const = 0;
    virtual void Focus() = 0;
    virtual void Unfocus() = 0;
};

/// A window that takes part in the history of windows.
class IHistoryTrigger : public virtual IWindow {
public:
    virtual bool ReactOnShowCall() const = 0;
    virtual bool ReactOnHideCall() const = 0;
    virtual bool SupportsSimultaneousTransition() const = 0;
    virtual bool HidesWhenNextWindowShows() const = 0;
};

/// For a window that answers the "back" press itself.
class IBackRequestHandler {
public:
    virtual ~IBackRequestHandler() = default;

    virtual void ProcessBackRequest() = 0;
};

/// For a window that hears of clicks on its buttons.
class IButtonWasClickedMethodHandler {
public:
    virtual ~IButtonWasClickedMethodHandler() = default;

    virtual void ButtonWasClicked(const std::string& button) = 0;
};

namespace Internal {

/// A text with numbered parameters.
class ILabel {
public:
    virtual ~ILabel() = default;

    virtual void SetText(const std::string& key) = 0;
    virtual void SetTextDirectly(const std::string& text) = 0;
    virtual void SetParameter(int index, const std::string& value) = 0;
    virtual void SetParameters(const std::vector<std::string>& values) = 0;
};

}  // namespace Internal

namespace PredefinedWindows {

struct MessageDialogContent;

/// Covers the interface while the application is busy.
class IActivityWindow : public virtual IWindow {};

/// Covers the interface while a state loads.
class ILoadingWindow : public virtual IWindow {
public:
    virtual float LoadingProgress() const = 0;
};

/// A message with a row of buttons.
class IMessageDialogWindow : public virtual IWindow {
public:
    base::Event<int> ButtonPressed;

    using IWindow::Show;
    virtual void Show(const MessageDialogContent& content) = 0;
};

using IMessageDialog = IMessageDialogWindow;

/// The windows that the framework itself uses; each may be null.
class IPredefinedWindows {
public:
    virtual ~IPredefinedWindows() = default;

    virtual ILoadingWindow* LoadingWindow() const = 0;
    virtual IMessageDialogWindow* MessageDialogWindow() const = 0;
    virtual IActivityWindow* ActivityWindow() const = 0;
};

}  // namespace PredefinedWindows

}  // namespace Quorvel::UI
