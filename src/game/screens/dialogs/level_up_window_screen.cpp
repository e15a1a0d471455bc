/*
 * Plays the level-up reveal as a chain of tweens, each stage started when the one before
 * completes: the old number folds away and the icon appears, then the new number and the rays,
 * then the rewards. `ResetReveal` first puts every part back to its starting state, so the window
 * can be shown repeatedly. All tweens run in real time.
 */
#include "game/screens/dialogs/level_up_window_screen.h"

#include "base/format.h"
#include "engine/canvas/graphics.h"
#include "engine/tween/tween.h"
#include "game/ads/advertising_manager.h"
#include "game/screens/screen_support.h"

namespace game {

namespace {

using engine::Ease;

// Folds in x and y only; z stays 1.
const engine::Vec3 Folded{0, 0, 1};
const engine::Vec3 Unfolded{1, 1, 1};
constexpr float OpeningPause = 1;
constexpr float Beat = 0.5f;
constexpr float ShortBeat = 0.2f;

/// In real time, because the rating dialog may stop the game while the window is open.
engine::Tween ScaleTo(engine::Node& node, engine::Vec3 scale, float seconds, Ease ease) {
    return engine::tween::Scale(node, scale, seconds).SetEase(ease).SetUnscaled();
}

// The running tween is killed first, or its next step would overwrite the scale set here.
void SnapScale(engine::Node& node, engine::Vec3 scale) {
    engine::tween::Kill(node);
    node.SetLocalScale(scale);
}

}  // namespace

void LevelUpWindowScreen::Show(int level, int dollarReward, int premiumReward) {
    Show();
    ResetReveal(level, dollarReward, premiumReward);
    // After the pause of 1 second the old number folds in 0.2 seconds and the icon unfolds in 0.5.
    // The number has thus folded away by 1.2 seconds, before `RevealLevel` changes its text at
    // 1.5.
    ScaleTo(_levelText->GetNode(), Folded, ShortBeat, Ease::InOutElastic).SetDelay(OpeningPause);
    ScaleTo(*_levelUpIcon, Unfolded, Beat, Ease::InElastic).SetDelay(OpeningPause).OnComplete([=, this] {
        // A saved level of 4 shows 4 at first and 5 from here on.
        RevealLevel(level + 1, dollarReward, premiumReward);
    });
}

void LevelUpWindowScreen::ResetReveal(int level, int dollarReward, int premiumReward) {
    // A fade left from an earlier reveal would otherwise raise the alpha again after it is
    // cleared.
    engine::tween::Kill(*_levelUpRays);
    _levelUpRays->color.a = 0;
    _levelText->SetText(base::ToText(level));
    _scText->SetText(base::Format("${0}", dollarReward));
    _hcText->SetText(base::ToText(premiumReward));
    SnapScale(_levelText->GetNode(), Unfolded);
    for (const auto& node : {_scGroup, _hcGroup, _levelUpIcon}) SnapScale(*node, Folded);
}

void LevelUpWindowScreen::RevealLevel(int level, int dollarReward, int premiumReward) {
    _levelText->SetText(base::ToText(level));
    ScaleTo(*_levelUpIcon, Folded, Beat, Ease::InOutElastic);
    // An elastic ease overshoots its end values, so the alpha is clamped to the range from 0 to 1.
    const auto fadeRays = [rays = _levelUpRays](float alpha) { rays->color.a = engine::Clamp01(alpha); };
    engine::tween::Value(
        *_levelUpRays, [] { return 0.f; }, fadeRays, 1, Beat)
        .SetEase(Ease::InOutElastic)
        .SetUnscaled();
    ScaleTo(_levelText->GetNode(), Unfolded, Beat, Ease::InOutElastic).OnComplete([=, this] {
        RevealRewards(dollarReward, premiumReward);
    });
}

void LevelUpWindowScreen::RevealRewards(int dollarReward, int premiumReward) {
    // A reward of 0 keeps its group folded, as `ResetReveal` left it, and so out of sight.
    if (dollarReward > 0) ScaleTo(*_scGroup, Unfolded, Beat, Ease::InOutElastic);
    if (premiumReward > 0) ScaleTo(*_hcGroup, Unfolded, Beat, Ease::InElastic).SetDelay(ShortBeat);
}

void LevelUpWindowScreen::OnClaim() {
    Hide();
}

void LevelUpWindowScreen::OnClaimWithAd() {
    AdvertisingManager::Instance()->ShowReawardedVideo(RewardedType::LEVEL_UP_EXTRA_REWARDS, 0);
    Hide();
}

}  // namespace game
