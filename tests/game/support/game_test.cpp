#include "game/support/game_test.h"

#include "app/boot.h"
#include "engine/platform/application.h"
#include "engine/storage/resources.h"
#include "game/manager/game_manager.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"

namespace tests {
namespace {

constexpr const char* InitialSave = "supermarket_save";
constexpr int BeyondTheTutorial = 100;
/// For the black cover to lift.
constexpr double FadeSeconds = 0.7;

}  // namespace

GameTest::GameTest() : firstSave(game::ReadSave(engine::LoadTextResource(InitialSave).value())) {
    SetSaved(game::keys::GameRuns, 1);
    SetSaved(game::keys::TutorialStep, BeyondTheTutorial);
    SetSaved(game::keys::AppRated, true);
}

void GameTest::SetSaved(std::string_view key, game::SaveValue value) {
    firstSave.Set(game::keys::Player, key, std::move(value));
}

void GameTest::BootOnly() {
    if (!newPlayer) engine::AddResource(InitialSave, game::WriteSave(firstSave));
    app::Boot();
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
    engine::App().NotifyQuit();
    RestartRuntime(secondsAway);
    Start();
}

void GameTest::RestartAfterCrash() {
    RestartRuntime();
    Start();
}

}  // namespace tests
