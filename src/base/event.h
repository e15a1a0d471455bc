#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/lifetime.h"

namespace base {

/// Names one subscription of one event. The default names none.
enum class SubscriptionId : unsigned {};

/// The part of `Event` that does not depend on the arguments.
class EventBase {
public:
    /// Removing what is not subscribed does nothing.
    void Unsubscribe(SubscriptionId id);
    /// Removes every subscription of `owner`.
    void Unsubscribe(const Lifetime* owner);

    /// Removes the latest subscription of this method of `owner`.
    template <class Method>
    void Unsubscribe(const Lifetime* owner, Method method) {
        RemoveLatest(owner->Life(), KeyOf(method));
    }

    void Clear();
    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Slot {
        SubscriptionId id;
        LifeToken owner;
        MethodKey method;
        std::shared_ptr<const void> handler;

        bool IsLive() const { return owner.IsEmpty() || owner.IsAlive(); }
    };
    using Slots = std::vector<Slot>;

    EventBase();
    ~EventBase();

    SubscriptionId Add(const Lifetime* owner, MethodKey method, std::shared_ptr<const void> handler);
    std::shared_ptr<const Slots> Snapshot() const;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

private:
    void RemoveLatest(const LifeToken& owner, MethodKey method);
    template <class Change>
    void Edit(Change change);

    mutable std::mutex mutex;
    std::shared_ptr<const Slots> slots;
    unsigned lastId = 0;
};

/// Handlers called in the order they subscribed. A raise works on a snapshot, so a handler may subscribe,
/// unsubscribe or destroy the event; only handlers whose owner has ended are skipped. An error thrown by a
/// handler leaves `Raise`. Subscribing and raising are safe from any thread.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    /// The subscription ends with `owner`; with a null owner it lasts as long as the event.
    SubscriptionId Subscribe(const Lifetime* owner, Handler handler) {
        return Add(owner, {}, std::make_shared<const Handler>(std::move(handler)));
    }

    /// `method` takes the event's arguments, or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    SubscriptionId Subscribe(Owner* owner, Method method) {
        Handler call = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        };
        return Add(owner, KeyOf(method), std::make_shared<const Handler>(std::move(call)));
    }

    void Raise(Args... args) const {
        const auto snapshot = Snapshot();
        if (!snapshot) return;
        for (const Slot& slot : *snapshot) {
            if (slot.IsLive()) (*static_cast<const Handler*>(slot.handler.get()))(args...);
        }
    }
};

}  // namespace base
