/*
 * Manages windows that are registered, shown, hidden and kept in a history, and pools of reusable
 * copies of them. Most calls name a window by its key or pass it by reference, and changes are
 * announced by events that carry the window. `GetWindow` is the one method implemented here; it
 * builds on the virtual `GetWindows`, so it works with whatever list an implementation returns.
 * `IWindow` and the service base come in through `windows.h`.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/contracts/windows.h"

namespace Quorvel::UI {

/// Reusable copies of one window.
class IWindowPool {
public:
    virtual ~IWindowPool() = default;

    virtual int InstancesInUse() const = 0;
    // Returns a reference, so it cannot answer that no copy is free. `ReleaseInstance` is the
    // counterpart that hands the copy back.
    virtual IWindow& GetInstance() = 0;
    virtual void RemovePool() = 0;
    virtual void ReleaseInstance(IWindow& window) = 0;
    virtual void Populate(int size) = 0;
};

/// The pools of all pooled windows, by key.
class IWindowsPools {
public:
    virtual ~IWindowsPools() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual IWindow* GetPooledWindowInstance(const std::string& key) = 0;
    // Gets the window without its key, so the pool it belongs to has to be found from the window
    // itself.
    virtual void ReleasePooledWindow(IWindow& window) = 0;
    // A pointer leaves room for null when the key has no pool; `GetOrCreateWindowPool` returns a
    // reference because it makes one instead.
    virtual IWindowPool* GetWindowPool(const std::string& key) = 0;
    virtual IWindowPool& GetOrCreateWindowPool(const std::string& key) = 0;
};

/// The optional manager of windows. No implementation ships with the game.
class IUIService : public virtual IAsyncCoreService {
public:
    base::Event<IWindow&> WindowHidden;
    base::Event<IWindow&> WindowShown;
    base::Event<IWindow&> WindowDisabled;
    base::Event<IWindow&> WindowEnabled;
    base::Event<IWindow&> WindowWillShow;
    base::Event<IWindow&> WindowWillHide;
    base::Event<IWindow&> WindowFocused;
    base::Event<IWindow&> WindowUnfocused;
    base::Event<> TransitionWillStart;
    base::Event<> TransitionEnded;
    base::Event<> HistoryTransitionWillStart;
    base::Event<> HistoryTransitionEnded;
    base::Event<> ButtonClicked;

    virtual engine::Ref<engine::Node> Camera() const = 0;
    virtual int Layer() const = 0;
    virtual bool IsShrankToSafeArea() const = 0;
    virtual bool IsHistoryInTransition() const = 0;
    virtual bool IsFocusInTransition() const = 0;
    virtual PredefinedWindows::IPredefinedWindows* PredefinedWindows() const = 0;
    virtual IWindowsPools* WindowsPools() const = 0;

    virtual void RegisterWindow(IWindow& window) = 0;
    virtual void UnregisterWindow(IWindow& window) = 0;
    virtual IWindow* LoadAndRegisterWindow(const std::string& key) = 0;
    virtual void UnloadAndUnregisterWindow(const std::string& key) = 0;
    virtual void UnloadRegisteredWindow(const std::string& key) = 0;
    virtual IWindow* GetCurrentFocusedWindow() const = 0;
    virtual IWindow* GetTopHistoryWindow() const = 0;
    virtual std::vector<IWindow*> GetWindowsHistory() const = 0;
    virtual void HideCurrentFocusedWindow() = 0;
    virtual void DropWindowsFromGroup(const std::string& group) = 0;
    virtual void PushWindowToHistory(IWindow& window) = 0;
    virtual void RemoveWindowFromHistory(IWindow& window) = 0;
    virtual std::vector<IWindow*> GetWindows() const = 0;
    virtual void ShowWindow(const std::string& key) = 0;
    virtual void HideWindow(const std::string& key) = 0;
    virtual void CleanUpCanvases() = 0;
    virtual void LookForNewWindows() = 0;

    /// The first window that is a `T` and has the key, if one is given; null when there is none.
    template <class T = IWindow>
    T* GetWindow(const std::string& key = {}) const {
        // `GetWindows` returns the list by value, so the loop runs over its own copy, in that
        // list's order.
        for (IWindow* window : GetWindows()) {
            // The cast yields null for a window of another type and also for a null entry, so both
            // are passed over.
            T* match = dynamic_cast<T*>(window);
            // `match` is tested first, which keeps `Key` from being called on a null window. With
            // windows keyed "shop" and "menu" in that order, `GetWindow("menu")` skips the first
            // and returns the second, while `GetWindow()` has an empty key and returns the first.
            if (match && (key.empty() || window->Key() == key)) return match;
        }
        // Nothing is loaded on a miss; `LoadAndRegisterWindow` is the separate call for that.
        return nullptr;
    }
};

using IUIModule = IUIService;

}  // namespace Quorvel::UI
