/*
 * Keeps the subscriptions as an immutable list that each change replaces with an edited copy under
 * the mutex. Readers take a shared pointer to the current list and walk it without the lock, so a
 * change made meanwhile shows only in later snapshots. Every change goes through `Edit`, which
 * also sweeps out handlers whose owner has ended.
 */
#include "base/event.h"

#include <algorithm>

namespace base {

EventBase::EventBase() = default;
EventBase::~EventBase() = default;

template <class Change>
void EventBase::Edit(Change change) {
    // Declared before the lock: a dropped handler's captures may use this event as they die.
    std::shared_ptr<const Slots> previous;
    const std::lock_guard lock(mutex);
    Slots edited = slots ? *slots : Slots();
    std::erase_if(edited, [](const Slot& slot) { return !slot.IsLive(); });
    // `change` runs with the mutex held, so it must not call back into this event.
    change(edited);
    previous = std::move(slots);
    // The move above left `slots` null, which stands for an empty list.
    if (!edited.empty()) slots = std::make_shared<const Slots>(std::move(edited));
}

SubscriptionId EventBase::Add(const Lifetime* owner, MethodKey method, std::shared_ptr<const void> handler) {
    SubscriptionId id{};
    Edit([&](Slots& list) {
        // Counting starts at 1 because 0, the default id, names no subscription.
        id = SubscriptionId{++lastId};
        list.push_back({id, owner ? owner->Life() : LifeToken(), method, std::move(handler)});
    });
    return id;
}

void EventBase::Unsubscribe(SubscriptionId id) {
    Edit([&](Slots& list) { std::erase_if(list, [&](const Slot& slot) { return slot.id == id; }); });
}

void EventBase::Unsubscribe(const Lifetime* owner) {
    Edit([&](Slots& list) {
        std::erase_if(list, [&](const Slot& slot) { return slot.owner == owner->Life(); });
    });
}

void EventBase::RemoveLatest(const LifeToken& owner, MethodKey method) {
    Edit([&](Slots& list) {
        const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Slot& slot) {
            return slot.owner == owner && slot.method == method;
        });
        // `base()` of a reverse iterator points one element further on, so step first to erase the
        // one found.
        if (found != list.rend()) list.erase(std::next(found).base());
    });
}

void EventBase::Clear() {
    Edit([](Slots& list) { list.clear(); });
}

bool EventBase::HasSubscribers() const {
    const auto snapshot = Snapshot();
    return snapshot && std::ranges::any_of(*snapshot, &Slot::IsLive);
}

std::shared_ptr<const EventBase::Slots> EventBase::Snapshot() const {
    const std::lock_guard lock(mutex);
    return slots;
}

}  // namespace base
