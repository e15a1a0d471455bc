/*
 * Makes the game's short sounds from a few raw ones: struck tones, rustles, glides and beeps. Add
 * lays a further wave over the first from a given second on, at an optional gain, and Finish turns
 * the mix into a clip at one of three loudness levels. A clip's place in its list counts, so one
 * inserted in the middle would shift those after it.
 */
#include "content/sounds/effects.h"

namespace content::sound {
namespace {

// What is heard all the time is softer, and so are high steady tones, to which the ear is keenest.
constexpr float Normal = 0.15f;
constexpr float Soft = 0.1f;
constexpr float Faint = 0.06f;

/// The notes one after another, `spacing` apart.
Wave Phrase(Wave (*instrument)(float), std::initializer_list<std::string_view> notes, float spacing) {
    // Each note starts on time whether or not the one before has died away, so they can ring into
    // each other; at a spacing as small as 0.015 they merge into a chord.
    Wave phrase;
    float start = 0;
    for (std::string_view note : notes) {
        phrase.Add(start, instrument(Pitch(note)));
        start += spacing;
    }
    return phrase;
}

/// Something light and hollow meeting a hard top.
Wave Knock(float frequency) {
    // The upper partials, at 2.3 and 4.1 times the frequency, are no whole multiples, which keeps
    // the knock from sounding like a clear note.
    return Struck(frequency, {{1, 1, 0.028f}, {2.3f, 0.5f, 0.016f}, {4.1f, 0.25f, 0.008f}})
        .Add(0, Rustle(2200, 1200, 0.03f), 0.4f);
}

Wave Clink(float frequency) {
    return Struck(frequency, {{1, 1, 0.07f}, {1.59f, 0.6f, 0.05f}, {2.37f, 0.3f, 0.03f}}, 0.0005f);
}

// The pitch leaves the timing alone: at 0.88 the glide falls from 167 to 70 instead of from 190 to
// 80.
Wave Footstep(float pitch) {
    return Glide(190 * pitch, 80 * pitch, 0.1f)
        .Add(0, Rustle(900 * pitch, 400, 0.07f), 0.6f)
        .Add(0.055f, Rustle(1700 * pitch, 900, 0.09f, 0.012f), 0.25f);
}

/// Tape tears, then two flaps fall open.
Wave OpenBox() {
    Wave wave = Rustle(1100, 2600, 0.26f, 0.14f);
    // The snaps come at uneven gaps and rise from 2520 to 3180, so that they do not sound like a
    // steady rattle.
    for (float start : {0.02f, 0.055f, 0.08f, 0.11f, 0.13f})
        wave.Add(start, Rustle(2400 + start * 6000, 2000, 0.02f));
    return wave.Add(0.21f, Knock(190), 0.8f).Add(0.3f, Knock(165), 0.7f);
}

Wave Throw() {
    return Rustle(350, 1700, 0.2f, 0.12f).Add(0.09f, Rustle(1500, 450, 0.3f, 0.04f));
}

Wave PutOnShelf() {
    return Knock(430).Add(0.045f, Knock(520), 0.3f);
}

Wave Drop() {
    return Glide(170, 65, 0.22f).Add(0, Knock(210), 0.7f).Add(0.1f, Knock(240), 0.25f);
}

/// The latch, the drawer rolling out against its stop, and the bell.
Wave CashDrawer() {
    // The bell's two strongest partials lie 0.4 % apart and beat against each other, at C7 about
    // eight times a second.
    return Knock(620)
        .Add(0.02f, Rustle(600, 1300, 0.2f, 0.12f), 0.6f)
        .Add(0.17f, Knock(230))
        .Add(0.19f, Clink(3300), 0.2f)
        .Add(0.2f, Struck(Pitch("C7"), {{1, 1, 0.2f}, {1.004f, 0.5f, 0.22f}, {2.4f, 0.2f, 0.07f}}), 0.4f);
}

Wave Refusal(std::string_view first, std::string_view second) {
    return Beep(Pitch(first), 0.11f, 0.3f).Add(0.13f, Beep(Pitch(second), 0.22f, 0.3f));
}

Wave Banknote() {
    return Rustle(2400, 4200, 0.1f, 0.04f).Add(0.06f, Rustle(3800, 2000, 0.13f, 0.008f));
}

Wave Coin() {
    // The gaps shrink from 0.07 to 0.045 and the gain falls, as when a coin comes to rest.
    return Clink(2900).Add(0.07f, Clink(3120), 0.6f).Add(0.115f, Clink(3020), 0.3f);
}

Wave PickUp() {
    return Glide(280, 900, 0.14f).Add(0, Rustle(900, 1900, 0.1f, 0.02f), 0.3f);
}

Wave TerminalStart() {
    return Rustle(1400, 2600, 0.14f, 0.08f)
        .Add(0.14f, Beep(Pitch("G5"), 0.07f), 0.7f)
        .Add(0.22f, Beep(Pitch("D6"), 0.11f), 0.7f);
}

Wave Fanfare() {
    return Phrase(Marimba, {"G4", "C5", "E5", "G5"}, 0.09f)
        .Add(0.38f, Phrase(Chime, {"E5", "G5", "C6"}, 0.015f), 0.6f);
}

Wave ShowShop() {
    return Phrase(Marimba, {"C5", "G5", "D6"}, 0.06f).Add(0, Rustle(600, 2600, 0.25f, 0.1f), 0.2f);
}

}  // namespace

std::vector<ClipPtr> Footsteps() {
    // The same step at two pitches, so that a walk need not repeat one sound.
    return {Footstep(1).Finish(Faint), Footstep(0.88f).Finish(Faint)};
}

std::vector<ClipPtr> PlayerEffects() {
    return {OpenBox().Finish(Soft),
            Throw().Finish(Soft),
            PutOnShelf().Finish(Normal),
            Drop().Finish(Normal),
            Beep(Pitch("A6"), 0.11f).Finish(Soft),
            CashDrawer().Finish(Normal),
            Phrase(Chime, {"E5", "G5", "C6"}, 0.08f).Finish(Normal),
            Refusal("E4", "C4").Finish(Normal),
            Banknote().Finish(Soft),
            Coin().Finish(Soft),
            PickUp().Finish(Normal),
            TerminalStart().Finish(Soft)};
}

std::vector<ClipPtr> GameplayEffects() {
    return {Knock(300).Add(0.06f, Knock(340), 0.25f).Finish(Soft), Fanfare().Finish(Normal)};
}

std::vector<ClipPtr> InterfaceEffects() {
    return {Beep(Pitch("E6"), 0.055f).Finish(Soft),
            Glide(900, 520, 0.07f).Add(0, Rustle(3000, 2000, 0.012f), 0.25f).Finish(Soft),
            ShowShop().Finish(Normal),
            Phrase(Chime, {"A5", "E6"}, 0.13f).Finish(Normal),
            Phrase(Chime, {"C5", "E5", "G5", "C6", "E6"}, 0.065f).Finish(Normal),
            Refusal("C4", "A3").Finish(Normal)};
}

}  // namespace content::sound
