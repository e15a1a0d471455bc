#pragma once

#include <string>

#include "game/singleton/singleton.h"

namespace game {

/// Decides when the player is asked for a rating, and runs the store's review flow.
class RateMyApp final : public Singleton<RateMyApp> {
public:
    std::string supportAddress;

    /// Does nothing once the game is rated, or within the cooldown.
    void ShowRateMyAppPopup();
    void SetRateCooldownDays(int days);
    void ShowRateApp();
    void OpenSupportEmail() const;

private:
    engine::Routine ShowRating();
};

}  // namespace game
