/*
 * Renders two tunes from tables of notes into looping samples. Band splits each Bar into bass,
 * chord and melody and mixes them into one loop as long as the tune; what rings beyond the end
 * wraps round to the start, so that the loop has no seam. ClipOf gives the clip a length and a
 * recipe that makes the samples when it is called.
 */
#include "content/sounds/music.h"

#include <map>
#include <span>
#include <string>

#include "base/text.h"

namespace content::sound {
namespace {

/// Of the loudest moment: well under the effects.
constexpr float Loudness = 0.085f;
constexpr int StepsInBar = 8;
/// How late the off-beats come, as a share of a step.
constexpr float Swing = 0.14f;
/// Seconds between the notes of a chord.
constexpr float Strum = 0.014f;

/// Notes are set apart by spaces, and a dot is a rest.
struct Bar {
    std::string_view bass;  ///< The root and the note that answers it.
    std::string_view chord;
    std::string_view melody;  ///< One for each step.
};

// Each bar needs two bass notes, which are read unchecked, and eight marks of melody, where a
// missing one makes at() throw. A chord may have any number of notes.
constexpr Bar Morning[] = {
    {"C3 G2", "G3 B3 E4", "E5 . G5 . . E5 D5 C5"}, {"A2 E2", "G3 C4 E4", "E5 . . . . . A4 C5"},
    {"D3 A2", "A3 C4 F4", "D5 . F5 . . D5 C5 A4"}, {"G2 D3", "G3 B3 F4", "D5 . . . . . . ."},
    {"C3 G2", "G3 B3 E4", "E5 . G5 . . A5 G5 E5"}, {"A2 E2", "G3 C4 E4", "C5 . . . . . D5 E5"},
    {"F2 C3", "A3 C4 E4", "A4 . C5 . E5 . . D5"},  {"G2 D3", "G3 B3 D4", ". . . . . . . ."},
    {"F2 C3", "A3 C4 E4", "A5 . . G5 E5 . C5 ."},  {"E2 B2", "G3 B3 D4", "G5 . . E5 D5 . B4 ."},
    {"D3 A2", "A3 C4 F4", "F5 . . E5 D5 . A4 C5"}, {"C3 G2", "G3 B3 E4", "E5 . . . . . . ."},
    {"F2 C3", "A3 C4 E4", ". . A4 C5 E5 . G5 ."},  {"E2 B2", "G3 B3 D4", "E5 . . D5 B4 . . ."},
    {"D3 A2", "A3 C4 F4", "A4 . C5 . D5 . F5 E5"}, {"G2 D3", "G3 C4 F4", "D5 . . . . . . ."},
};

// B2 stands twice in some bars because both places of the bass must be filled.
constexpr Bar Evening[] = {
    {"G2 D3", "B3 D4 F#4", "B4 . . D5 F#5 . . ."}, {"E2 B2", "G3 B3 D4", "E5 . . D5 B4 . . ."},
    {"C3 G2", "G3 B3 E4", ". . G4 B4 E5 . D5 ."},  {"D3 A2", "A3 D4 F#4", "A4 . . . . . . ."},
    {"B2 B2", "A3 D4 F#4", "D5 . . F#5 A5 . . ."}, {"E2 B2", "G3 B3 D4", "G5 . . E5 D5 . B4 ."},
    {"A2 E2", "G3 C4 E4", "C5 . E5 . . B4 A4 ."},  {"D3 A2", "G3 C4 E4", ". . . . . . . ."},
    {"C3 G2", "G3 B3 E4", "E5 . G5 . . . E5 ."},   {"B2 B2", "A3 D4 F#4", "D5 . F#5 . . . D5 ."},
    {"A2 E2", "G3 C4 E4", "C5 . B4 . A4 . G4 ."},  {"D3 A2", "A3 C4 F#4", "A4 . . . . . . ."},
};

Wave Bass(float frequency) {
    return Struck(frequency, {{1, 1, 0.33f}, {2, 0.45f, 0.22f}, {3, 0.15f, 0.12f}}, 0.008f);
}

// The second partial is a shade off the octave, which makes the tone waver slowly; the highest
// dies so soon that it colours little but the attack.
Wave ElectricPiano(float frequency) {
    return Struck(frequency, {{1, 1, 0.5f}, {2.002f, 0.3f, 0.3f}, {3, 0.08f, 0.15f}, {7, 0.02f, 0.04f}},
                  0.006f);
}

Wave Vibes(float frequency) {
    return Struck(frequency, {{1, 1, 0.4f}, {2, 0.05f, 0.2f}, {4, 0.12f, 0.07f}}, 0.003f);
}

// The span does not own its bars, and the clip's recipe keeps a copy of the tune, so the bars must
// live as long as the clip, as the tables above do.
struct Tune {
    std::span<const Bar> bars;
    float beatsPerMinute;

    // Two steps to a beat, hence 30 and not 60: at 92 beats a minute a step lasts 0.326 seconds,
    // and the 16 bars of Morning last 41.7.
    float StepSeconds() const { return 30 / beatsPerMinute; }
    float Length() const { return static_cast<float>(bars.size() * StepsInBar) * StepSeconds(); }
};

/// Sounds each note only once, however often the music asks for it.
class Instrument {
public:
    explicit Instrument(Wave (*sound)(float)) : sound(sound) {}

    const Wave& Note(const std::string& name) {
        // A name not seen before gives an empty wave, which marks it as still to be sounded. The
        // returned reference stays good because a map does not move its entries when it grows.
        Wave& wave = played[name];
        if (wave.samples.empty()) wave = sound(Pitch(name));
        return wave;
    }

private:
    Wave (*sound)(float);
    std::map<std::string, Wave> played;
};

/// Plays a tune once round into a loop.
class Band {
public:
    explicit Band(Tune tune) : tune(tune), loop(tune.Length()) {}

    // Works on a temporary only, as it gives the samples away and leaves firstStep at the tune's
    // end.
    std::vector<float> Play() && {
        for (const Bar& bar : tune.bars) {
            PlayAccompaniment(bar);
            PlayMelody(bar);
            firstStep += StepsInBar;
        }
        // Comes after all bars, so the gains used in the parts matter only relative to one
        // another.
        loop.Level(Loudness);
        return std::move(loop.samples);
    }

private:
    void PlayAccompaniment(const Bar& bar) {
        const auto bassNotes = base::Split(bar.bass, ' ');
        loop.AddWrapped(TimeOf(0), bass.Note(bassNotes[0]), 0.55f);
        loop.AddWrapped(TimeOf(3), bass.Note(bassNotes[0]), 0.25f);
        loop.AddWrapped(TimeOf(4), bass.Note(bassNotes[1]), 0.45f);

        float delay = 0;
        for (const std::string& note : base::Split(bar.chord, ' ')) {
            // The chord falls on steps 0, 3 and 6, softer each time; through the strum its third
            // note comes 0.028 seconds after the first.
            loop.AddWrapped(TimeOf(0) + delay, piano.Note(note), 0.2f);
            loop.AddWrapped(TimeOf(3) + delay, piano.Note(note), 0.16f);
            loop.AddWrapped(TimeOf(6) + delay, piano.Note(note), 0.1f);
            delay += Strum;
        }
        // The louder shakes fall on steps 2 and 6, the second and fourth beats.
        for (int step = 0; step < StepsInBar; ++step)
            loop.AddWrapped(TimeOf(step), shaker, step % 4 == 2 ? 0.07f : 0.03f);
    }

    void PlayMelody(const Bar& bar) {
        const auto melody = base::Split(bar.melody, ' ');
        for (int step = 0; step < StepsInBar; ++step) {
            if (melody.at(step) == ".") continue;
            const Wave& note = vibes.Note(melody[step]);
            const float gain = step % 2 ? 0.32f : 0.4f;
            // An echo a beat and a half later gives the loop some room.
            loop.AddWrapped(TimeOf(step), note, gain).AddWrapped(TimeOf(step + 3), note, gain / 8);
        }
    }

    // Odd steps come late by Swing: at 92 beats a minute, step 3 of the second bar falls at (8 + 3
    // + 0.14) * 0.326 = 3.63 seconds. A step beyond the bar is allowed; the echo uses up to 10,
    // which in the last bar lies past the loop's end and has to wrap.
    float TimeOf(int step) const {
        return (static_cast<float>(firstStep + step) + (step % 2 ? Swing : 0)) * tune.StepSeconds();
    }

    Instrument bass{Bass};
    Instrument piano{ElectricPiano};
    Instrument vibes{Vibes};
    Wave shaker = Rustle(4600, 5200, 0.09f, 0.012f);

    Tune tune;
    Wave loop;
    int firstStep = 0;  ///< Of the bar being played.
};

ClipPtr ClipOf(Tune tune) {
    // The length is given apart from the samples, so it is known without playing the tune. Each
    // call of the recipe runs a new Band, since one can play only once.
    const engine::AudioClip::Recipe recipe{tune.Length(), [tune] { return Band(tune).Play(); }};
    return std::make_shared<const engine::AudioClip>(
        engine::AudioClip{.sampleRate = SampleRate, .recipe = recipe});
}

}  // namespace

std::vector<ClipPtr> Music() {
    return {ClipOf({Morning, 92}), ClipOf({Evening, 78})};
}

}  // namespace content::sound
