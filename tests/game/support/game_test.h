#pragma once

#include <optional>

#include "driver/player.h"
#include "game/save/save_database.h"
#include "standins/consent/local_consent_platform.h"
#include "support/engine_test.h"

namespace tests {

/// The whole game without a window. A test changes `firstSave` as it needs, then calls `Start`.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Boots from `firstSave` and runs until the player has the controls.
    void Start();
    /// Boots from the save that ships with the game and runs until the welcome screen shows.
    void StartAsNewPlayer();
    /// Quits in good order and starts again.
    void Restart(double secondsAway = 0);
    /// `Start` in the first run of a test that plays twice, `Restart` in the second.
    void StartOrRestart(int run);
    /// Starts again with only what had reached the files.
    void RestartAfterCrash();
    /// Boots without running a frame: the save is loaded in the next one.
    void BootOnly();

    /// Sets a value of the player's record in `firstSave`.
    void SetSaved(std::string_view key, game::SaveValue value);
    driver::Player& Player() { return *player; }

    /// The shipped save as a returning player has it who is through with the tutorial.
    game::SaveDatabase firstSave;
    /// With `Ask` the consent dialog shows, and the start-up waits behind it.
    standins::ConsentAnswer consentAnswer = standins::ConsentAnswer::AcceptAll;

private:
    std::optional<driver::Player> player;
    bool newPlayer = false;
};

}  // namespace tests
