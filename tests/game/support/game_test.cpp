/*
 * Boots the whole game for a test and brings it up again after a quit or a crash. Both kinds of
 * restart end in Start, which returns only when the start-up is over.
 */
#include "game/support/game_test.h"

#include "app/boot.h"
#include "driver/saves.h"
#include "engine/platform/application.h"
#include "engine/platform/heap.h"
#include "game/manager/game_manager.h"
#include "game/save/save_keys.h"
#include "sdk/plugins.h"

namespace tests {
namespace {

/// For the black cover to lift.
constexpr double FadeSeconds = 0.7;

}  // namespace

GameTest::GameTest() : firstSave(driver::ReturningPlayerSave()) {}

void GameTest::SetSaved(std::string_view key, game::SaveValue value) {
    firstSave.Set(game::keys::Player, key, std::move(value));
}

void GameTest::BootOnly() {
    if (!newPlayer) driver::UseAsFirstSave(firstSave);
    engine::PrepareHeap();
    app::Boot();
    // The answer has to be in place before the first frame runs. The cast throws if a different
    // consent platform is installed.
    dynamic_cast<standins::LocalConsentPlatform&>(sdk::Get<sdk::IConsentPlatform>()).answer = consentAnswer;
    player.emplace(*clock);
}

void GameTest::Start() {
    BootOnly();
    Player().WaitUntil("the start-up", [] { return !game::GameManager::Instance()->ShouldStart(); }, 5);
    Player().Wait(FadeSeconds);
}

void GameTest::StartAsNewPlayer() {
    newPlayer = true;
    Start();
}

void GameTest::Restart(double secondsAway) {
    // This notice is what sets an orderly restart apart from a crash.
    engine::App().NotifyQuit();
    RestartRuntime(secondsAway);
    Start();
}

void GameTest::StartOrRestart(int run) {
    if (run == 0) {
        Start();
    } else {
        Restart();
    }
}

void GameTest::RestartAfterCrash() {
    RestartRuntime();
    Start();
}

}  // namespace tests
