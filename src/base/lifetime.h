#pragma once

#include <atomic>
#include <memory>

namespace base {

/// Tells whether the `Lifetime` it came from still runs. An empty token has ended.
class LifeToken {
public:
    LifeToken() = default;

    bool IsAlive() const { return flag && flag->load(std::memory_order_acquire); }
    bool IsEmpty() const { return !flag; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Lifetime;
    std::shared_ptr<std::atomic<bool>> flag;
};

/// What subscriptions and weak handles hang on. Derive from it (virtually, in a diamond), or hold one as a
/// member for a group of subscriptions that end together. A copy starts a lifetime of its own.
class Lifetime {
public:
    Lifetime() { Begin(); }
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { EndLifetime(); }

    const LifeToken& Life() const { return token; }

    /// Ends everything tied to this lifetime so far and starts afresh.
    void RenewLifetime() {
        EndLifetime();
        Begin();
    }

protected:
    void EndLifetime() { token.flag->store(false, std::memory_order_release); }

private:
    void Begin() { token.flag = std::make_shared<std::atomic<bool>>(true); }

    LifeToken token;
};

}  // namespace base
