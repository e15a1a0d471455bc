/*
 * Checks an AudioSource in two ways: by the pitch of what a recorder captures, and by how long a
 * clip counts as playing when no device is open. Tone makes a clip of known pitch, and
 * RecordedHertz pulls sound from the recorder and counts waves. Recording moves the sound on in
 * the first test and RunSeconds moves the clock on in the second.
 */
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/device.h"
#include "engine/math/vector.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AudioTest : public tests::EngineTest {
protected:
    /// One second long.
    static std::shared_ptr<const AudioClip> Tone(float hertz) {
        // As many samples as the rate has per second. A whole number of hertz fills them with
        // whole waves, so the tone loops without a break.
        AudioClip clip{.sampleRate = 22'050};
        for (int i = 0; i < clip.sampleRate; ++i)
            clip.samples.push_back(0.5f * std::sin(2 * Pi * hertz * i / clip.sampleRate));
        return std::make_shared<const AudioClip>(std::move(clip));
    }

    /// Of a tenth of a second of sound, once the device has faded to it; 0 for silence.
    static int RecordedHertz() {
        // The first tenth is thrown away, as the fade to a new state falls into it.
        audio::Record(audio::RecordingRate / 10);
        const std::vector<float> samples = audio::Record(audio::RecordingRate / 10);
        constexpr float Audible = 0.01f;
        int rises = 0;
        // A wave counts once, where it rises past the threshold. 440 hertz give 44 rises in a
        // tenth of a second, and one rise more or less changes the result by 10.
        for (std::size_t i = 1; i < samples.size(); ++i)
            rises += samples[i - 1] < Audible && samples[i] >= Audible;
        return rises * 10;
    }

    // The scene holds the component, so the fixture keeps just a reference.
    AudioSource& source = CreateNode("speaker").Add<AudioSource>();
};

TEST_F(AudioTest, TheSamplesCarryTheClipAtItsPitch) {
    ASSERT_TRUE(audio::OpenRecorder());
    source.SetLoop(true);
    source.Play(Tone(440));
    EXPECT_NEAR(RecordedHertz(), 440, 10);
    // Takes hold of the clip that is already playing: 440 times 1.5 is 660.
    source.SetPitch(1.5f);
    EXPECT_NEAR(RecordedHertz(), 660, 10);
    // A clip that has no samples yet, only its length of 1 second and a function that makes them.
    // The pitch of 1.5 stays with the source, so its 200 hertz sound as 300.
    const AudioClip::Recipe recipe{1, [] { return Tone(200)->samples; }};
    source.Play(std::make_shared<const AudioClip>(AudioClip{.sampleRate = 22'050, .recipe = recipe}));
    // Six readings take 1.2 seconds, or 1.8 seconds of the clip at this pitch, so they run across
    // the loop's seam.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(RecordedHertz(), 300, 10);

    source.Pause();
    EXPECT_EQ(RecordedHertz(), 0);
    source.Resume();
    EXPECT_NEAR(RecordedHertz(), 300, 10);
    // A pause of the scene silences a source that was not paused itself, and the end of that pause
    // brings it back.
    Scene::Current().NotifyPause(true);
    EXPECT_EQ(RecordedHertz(), 0);
    Scene::Current().NotifyPause(false);
    EXPECT_NEAR(RecordedHertz(), 300, 10);
    source.Stop();
    EXPECT_EQ(RecordedHertz(), 0);
}

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthInRealTime) {
    // Stops the game's time, so only real time can bring the clip to its end.
    Time().scale = 0;
    // At half the pitch, the clip of 1 second lasts 2.
    source.SetPitch(0.5f);
    source.Play(Tone(440));
    RunSeconds(1.5);
    // The 5 seconds of pause do not count: 1.5 and 0.4 make 1.9, still playing, and 0.2 more goes
    // past the end.
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunSeconds(5);
    source.Resume();
    RunSeconds(0.4);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    // Looping does not by itself revive a clip that has ended. Resume does, and it then outlasts
    // the 2 seconds by far.
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    RunSeconds(7);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
