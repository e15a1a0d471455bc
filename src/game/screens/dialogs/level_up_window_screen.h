#pragma once

#include "game/screens/base_ui_screen.h"

namespace game {

/// Reveals a new store level and its rewards, and offers to pay them again for a video.
class LevelUpWindowScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Node> _levelUpIcon;
    engine::Ref<engine::Image> _levelUpRays;
    engine::Ref<engine::Node> _scGroup;  ///< The dollar reward.
    engine::Ref<engine::Label> _scText;
    engine::Ref<engine::Node> _hcGroup;  ///< The premium reward.
    engine::Ref<engine::Label> _hcText;

    using BaseUIScreen::Show;
    /// `level` is the saved, 0-based one: the number that the player is leaving.
    void Show(int level, int dollarReward, int premiumReward);
    void OnClaim();
    void OnClaimWithAd();

private:
    void ResetReveal(int level, int dollarReward, int premiumReward);
    void RevealLevel(int level, int dollarReward, int premiumReward);
    void RevealRewards(int dollarReward, int premiumReward);
};

}  // namespace game
