/*
 * Synthesizes the banks of sound effects and the music, and checks the samples by arithmetic
 * instead of by ear. Levels turns a clip into a loudness per short window and Peak finds the
 * largest swing in such a list or in the raw samples. Effects are checked for length, loudness,
 * headroom and clean ends, while the music is rendered first and then also checked for silence and
 * for its loop seam.
 */
#include "content/sounds/sounds.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"

namespace content {
namespace {

using game::ClipType;

/// The root mean square of each twentieth of a second.
std::vector<float> Levels(const engine::AudioClip& clip) {
    // In whole samples: 1102 at a rate of 22050. A rate below 20 would give 0 and a division by
    // zero.
    const std::size_t window = clip.sampleRate / 20;
    // One more window takes the remainder. It is divided by a full window as well, so the last
    // level reads too low, or 0 when nothing is left over.
    std::vector<float> energies(clip.samples.size() / window + 1);
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        energies[i / window] += clip.samples[i] * clip.samples[i];
    for (float& energy : energies) energy = std::sqrt(energy / window);
    return energies;
}

// The largest distance from zero on either side: -0.6 and 0.4 give 0.6. The list must not be
// empty.
float Peak(const std::vector<float>& values) {
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    return std::max(-*lowest, *highest);
}

TEST(SoundsTest, EveryEffectHasAClipOfItsOwnThatIsLevelWithTheOthersAndFreeOfClicks) {
    // The number of the last clip in each bank. Numbering starts at 0, so a bank has one clip more
    // than the number says.
    const std::pair<ClipType, int> lastOfBank[] = {
        {ClipType::WALK, 1},
        {ClipType::PLAYER, static_cast<int>(game::PlayerEffect::TERMINAL_START)},
        {ClipType::GAMEPLAY, static_cast<int>(game::GameplayEffect::TUTORIAL_DONE)},
        {ClipType::UI_EFFECT, static_cast<int>(game::UIClipType::WRONG)}};
    // Shared by all the banks, so a clip that repeats one from another bank is caught too.
    std::set<std::vector<float>> heard;
    for (const auto& [bank, last] : lastOfBank) {
        const auto clips = SynthesizeClips(bank);
        // Stops the test before a bank that is too short is indexed past its end.
        ASSERT_EQ(std::ssize(clips), last + 1);
        for (int i = 0; i <= last; ++i) {
            SCOPED_TRACE(testing::Message() << "bank " << static_cast<int>(bank) << ", clip " << i);
            const std::vector<float>& samples = clips[i]->samples;
            EXPECT_TRUE(heard.insert(samples).second);
            // The loudest window has to lie between -25 and -16 decibels, which is a level of
            // about 0.056 to 0.158.
            EXPECT_NEAR(20 * std::log10(Peak(Levels(*clips[i]))), -20.5, 4.5) << "decibels";
            EXPECT_LT(Peak(samples), 0.75f) << "leaves no room for the music";
            // A mean away from zero would shift the whole wave to one side. The sum starts from a
            // double to keep its precision over many samples.
            EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.) / samples.size(), 0, 0.01);
            // A clip that starts or ends away from zero makes the output jump, which is heard as a
            // click.
            EXPECT_NEAR(samples.front(), 0, 1e-3);
            EXPECT_NEAR(samples.back(), 0, 1e-3);
            EXPECT_LT(clips[i]->Length(), 2);
        }
    }
}

TEST(SoundsTest, TheMusicStaysUnderTheEffectsAndLoopsWithoutAClickOrAGap) {
    const auto tracks = SynthesizeClips(ClipType::MUSIC);
    ASSERT_EQ(tracks.size(), 2u);
    for (const auto& track : tracks) {
        // A track is rendered on request, so the samples are put into a clip of their own for
        // Levels to read.
        const engine::AudioClip made{track->sampleRate, track->Render()};
        const std::vector<float>& samples = made.samples;
        // The length that the track gives has to match what it renders, to a millisecond.
        EXPECT_NEAR(made.Length(), track->Length(), 1e-3);
        EXPECT_GT(made.Length(), 30);
        // Together with the 0.75 allowed to an effect, this keeps one effect over the music below
        // full scale.
        EXPECT_LT(Peak(samples), 0.25f);

        const std::vector<float> levels = Levels(made);
        EXPECT_LT(Peak(levels), 0.1f);
        // The last window is left out because it may be partly or wholly empty without the music
        // being silent.
        EXPECT_GT(*std::min_element(levels.begin(), levels.end() - 1), 0.002f) << "falls silent";

        // The step over the seam is no larger than the steps just before it.
        std::vector<float> steps;
        // Takes the 200 steps between the last 201 samples as the measure of how fast the wave
        // moves there.
        for (auto sample = samples.end() - 200; sample != samples.end(); ++sample)
            steps.push_back(sample[0] - sample[-1]);
        // When the track loops, the first sample follows the last, so this step is heard like any
        // other.
        EXPECT_LE(std::abs(samples.front() - samples.back()), Peak(steps));
    }
}

}  // namespace
}  // namespace content
