/*
 * Checks how an event treats its subscriptions when they are removed, when a handler destroys
 * things during a raise, and when an owner renews its lifetime. Handlers write into lists, so the
 * expected lists show both who was called and in what order.
 */
#include "base/event.h"

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;

struct Listener : Lifetime {
    void Add(int value) { heard.push_back(value); }
    void Mark() { heard.push_back(-1); }
    std::vector<int> heard;
};

TEST(Event, RemovesOneMethodOfOneOwnerAndKeepsTheOrderOfTheRest) {
    Event<int> event;
    Listener first, second;
    event.Subscribe(&first, &Listener::Add);
    event.Subscribe(&first, &Listener::Mark);
    event.Subscribe(&first, &Listener::Add);
    event.Subscribe(&second, &Listener::Add);

    // The first listener holds Add, Mark, Add. Hearing 7 and then -1 shows that one Add went and
    // that it was the later one; removing the earlier would give -1, 7.
    event.Unsubscribe(&first, &Listener::Add);
    // The second listener never subscribed Mark, so this must change nothing.
    event.Unsubscribe(&second, &Listener::Mark);
    event.Raise(7);

    EXPECT_THAT(first.heard, ElementsAre(7, -1));
    EXPECT_THAT(second.heard, ElementsAre(7));
}

TEST(Event, AHandlerMayDestroyALaterOwnerAndTheEventItself) {
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Listener>();
    std::vector<int> calls;
    // During the raise this adds a handler, ends the owner of the next one and destroys the event.
    // The new handler and the one of the dead owner must stay silent, yet the last must still run,
    // which leaves just 2.
    event->Subscribe(nullptr, [&] {
        event->Subscribe(nullptr, [&] { calls.push_back(0); });
        doomed.reset();
        event.reset();
    });
    event->Subscribe(doomed.get(), [&] { calls.push_back(1); });
    event->Subscribe(nullptr, [&] { calls.push_back(2); });

    event->Raise();

    EXPECT_THAT(calls, ElementsAre(2));
}

TEST(Event, RenewingALifetimeEndsOnlyItsEarlierSubscriptions) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Mark);
    // Ends the Mark subscription although the listener lives on. Add, subscribed afterwards,
    // belongs to the new lifetime, so 3 is heard without a -1.
    listener.RenewLifetime();
    EXPECT_FALSE(event.HasSubscribers());

    event.Subscribe(&listener, &Listener::Add);
    event.Raise(3);
    EXPECT_THAT(listener.heard, ElementsAre(3));
}

}  // namespace
}  // namespace base
