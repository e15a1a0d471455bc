/*
 * Publishes the one live runtime through an atomic pointer and builds one object per static type
 * on demand. A type draws its index once per process, while the object in that slot belongs to the
 * runtime and is made anew under the next one. The pointer is set before the constructor makes the
 * first statics, because Static finds its runtime through Current.
 */
#include "base/runtime.h"

#include "base/clock.h"
#include "base/error.h"
#include "base/log.h"
#include "base/random.h"
#include "base/scheduler.h"

namespace base {
namespace {

std::atomic<Runtime*> current = nullptr;
std::atomic<std::size_t> staticTypeCount = 0;

}  // namespace

struct Runtime::State {
    struct OwnedStatic {
        std::size_t index;
        std::shared_ptr<void> object;
    };

    RuntimeSettings settings;
    RandomGenerator random{settings.seed};
    // Recursive, because a static's constructor may ask for another static while CreateStatic
    // holds the lock.
    std::recursive_mutex staticsMutex;
    std::vector<OwnedStatic> owned;
};

Runtime::Runtime(RuntimeSettings settings) : state(new State{std::move(settings)}) {
    // A throw here skips the destructor, so `current` still points to the other runtime.
    if (Exists()) throw InvalidOperationException("Another runtime is still alive.");
    if (!state->settings.clock) state->settings.clock = std::make_shared<SystemClock>();
    current = this;
    // Made first so that they go last.
    Static<Scheduler>();
    Static<LogStream>();
}

Runtime::~Runtime() {
    Guarded([this] { Stopping.Raise(); });
    Static<Scheduler>().Close();
    while (!state->owned.empty()) {
        // The list is read afresh each round, so a static created by a destructor is destroyed
        // too. The slot is cleared only after the object's destructor has run.
        auto [index, object] = std::move(state->owned.back());
        state->owned.pop_back();
        object.reset();
        statics[index] = nullptr;
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    Runtime* runtime = current;
    if (!runtime) throw InvalidOperationException("There is no runtime.");
    return *runtime;
}

bool Runtime::Exists() {
    return current != nullptr;
}
const Paths& Runtime::Folders() const {
    return state->settings.paths;
}
Clock& Runtime::RealClock() const {
    return *state->settings.clock;
}
RandomGenerator& Runtime::Generator() const {
    return state->random;
}

std::size_t Runtime::NewStaticIndex() {
    const std::size_t index = staticTypeCount++;
    if (index >= MaxStatics) throw InvalidOperationException("Too many static types: raise MaxStatics.");
    return index;
}

void* Runtime::CreateStatic(std::size_t index, Factory create) {
    const std::lock_guard lock(state->staticsMutex);
    // Checked again under the lock, as another thread may have filled the slot since Static read
    // null.
    if (!statics[index]) {
        auto object = create();
        statics[index] = object.get();
        // Added after construction, so a static that this constructor asked for stands earlier in
        // the list and outlives it.
        state->owned.push_back({index, std::move(object)});
    }
    return statics[index];
}

}  // namespace base
