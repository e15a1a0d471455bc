#pragma once

#include <set>

#include "game/singleton/singleton.h"

namespace game {

/// Keeps the waiting cover up while at least one caller wants it.
class WaitingScreenSystem final : public Singleton<WaitingScreenSystem> {
public:
    /// `caller` only identifies the request.
    void Show(const void* caller);
    void Hide(const void* caller);

private:
    std::set<const void*> callers;
};

}  // namespace game
