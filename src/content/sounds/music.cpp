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

/// Notes are set apart by spaces, and a dot is a rest.
struct Bar {
    std::string_view bass;  ///< The root and the note that answers it.
    std::string_view chord;
    std::string_view melody;  ///< One for each step.
};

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

Wave ElectricPiano(float frequency) {
    return Struck(frequency, {{1, 1, 0.5f}, {2.002f, 0.3f, 0.3f}, {3, 0.08f, 0.15f}, {7, 0.02f, 0.04f}},
                  0.006f);
}

/// Comes with its own echoes, which give the loop some room.
Wave Vibes(float frequency) {
    const Wave note = Struck(frequency, {{1, 1, 0.4f}, {4, 0.12f, 0.07f}, {2, 0.05f, 0.2f}}, 0.003f);
    return Wave(note).Add(0.23f, note, 0.16f).Add(0.51f, note, 0.08f);
}

/// Sounds each note or chord only once, however often the music asks for it.
class Instrument {
public:
    explicit Instrument(Wave (*sound)(float)) : sound(sound) {}

    const Wave& Note(const std::string& name) {
        Wave& wave = played[name];
        if (wave.samples.empty()) wave = sound(Pitch(name));
        return wave;
    }

    const Wave& Chord(std::string_view names) {
        constexpr float Strum = 0.014f;
        Wave& wave = played[std::string(names)];
        if (!wave.samples.empty()) return wave;
        float start = -Strum;
        for (const std::string& name : base::Split(names, ' ')) wave.Add(start += Strum, Note(name));
        return wave;
    }

private:
    Wave (*sound)(float);
    std::map<std::string, Wave> played;
};

class Band {
public:
    ClipPtr Play(std::span<const Bar> bars, float beatsPerMinute) {
        stepSeconds = 30 / beatsPerMinute;
        loop = Wave(static_cast<float>(bars.size() * StepsInBar) * stepSeconds);
        firstStep = 0;
        for (const Bar& bar : bars) {
            PlayBar(bar);
            firstStep += StepsInBar;
        }
        return loop.Finish(Loudness);
    }

private:
    void PlayBar(const Bar& bar) {
        const auto bassNotes = base::Split(bar.bass, ' ');
        Sound(0, bass.Note(bassNotes[0]), 0.55f);
        Sound(3, bass.Note(bassNotes[0]), 0.25f);
        Sound(4, bass.Note(bassNotes[1]), 0.45f);
        Sound(0, piano.Chord(bar.chord), 0.2f);
        Sound(3, piano.Chord(bar.chord), 0.16f);

        const auto melody = base::Split(bar.melody, ' ');
        for (int step = 0; step < StepsInBar; ++step) {
            if (melody.at(step) != ".") Sound(step, vibes.Note(melody[step]), step % 2 ? 0.32f : 0.4f);
            Sound(step, shaker, step % 4 == 2 ? 0.07f : 0.03f);
        }
    }

    void Sound(int step, const Wave& wave, float gain) {
        loop.AddWrapped((static_cast<float>(firstStep + step) + (step % 2 ? Swing : 0)) * stepSeconds, wave,
                        gain);
    }

    Instrument bass{Bass};
    Instrument piano{ElectricPiano};
    Instrument vibes{Vibes};
    Wave shaker = Rustle(4600, 5200, 0.09f, 0.012f);

    Wave loop;
    float stepSeconds = 0;
    int firstStep = 0;  ///< Of the bar being played.
};

}  // namespace

std::vector<ClipPtr> Music() {
    Band band;
    return {band.Play(Morning, 92), band.Play(Evening, 78)};
}

}  // namespace content::sound
