#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "base/event.h"

namespace base {

class Clock;
class RandomGenerator;

/// Absolute folders, without a final slash.
struct Paths {
    std::string data;    ///< Saves and preferences.
    std::string cache;   ///< What may be deleted between runs.
    std::string assets;  ///< The read-only files that ship with the game.
};

struct RuntimeSettings {
    Paths paths;
    std::uint64_t seed = 0;
    std::shared_ptr<Clock> clock;  ///< The system's when left empty.
};

/// One run of the program. It owns all state that looks global, so a new runtime over the same data folder
/// is a restart. Only one exists at a time, and the thread that made it is the main thread.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings);
    /// Raises `Stopping`, joins the workers, drops waiting tasks, then destroys the statics, newest first.
    ~Runtime();

    /// Throws when there is none.
    static Runtime& Current();
    static bool Exists();

    const Paths& Folders() const;
    Clock& RealClock() const;
    RandomGenerator& Generator() const;

    /// The last moment at which everything still works.
    Event<> Stopping;

private:
    template <class T>
    friend T& Static();

    struct State;
    using Factory = std::shared_ptr<void> (*)();
    static constexpr std::size_t MaxStatics = 512;

    static std::size_t NewStaticIndex();
    void* CreateStatic(std::size_t index, Factory create);

    std::unique_ptr<State> state;
    std::atomic<void*> statics[MaxStatics] = {};
};

/// The current runtime's one `T`, default-constructed at first use. Safe from any thread.
template <class T>
T& Static() {
    static const std::size_t index = Runtime::NewStaticIndex();
    Runtime& runtime = Runtime::Current();
    void* object = runtime.statics[index].load(std::memory_order_acquire);
    if (!object)
        object = runtime.CreateStatic(index, []() -> std::shared_ptr<void> { return std::make_shared<T>(); });
    return *static_cast<T*>(object);
}

inline const Paths& Folders() {
    return Runtime::Current().Folders();
}

inline Clock& RealClock() {
    return Runtime::Current().RealClock();
}

}  // namespace base
