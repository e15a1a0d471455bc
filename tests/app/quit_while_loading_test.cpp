// A quit that comes while the game is still putting a thousand saved boxes back on the lot.
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.h"
#include "content/catalogue/catalogue.h"
#include "driver/saves.h"
#include "engine/storage/files.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_slots.h"
#include "support/runtime_test.h"

extern char** environ;

namespace app {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define FORECOURT_SANITIZED 1
#endif
#endif

using Clock = std::chrono::steady_clock;
using QuitWhileLoadingTest = tests::RuntimeTest;

constexpr int ExtraBoxes = 1000;
/// Printed as the save is read, just before the world comes up from it, since the station's folder holds a
/// slot and no note of which slot is the newest.
constexpr std::string_view LoadBegins = "The index of the newest save was lost";

/// The game as a process of its own over `folder`, drawing to no screen and playing to no device.
class Game {
public:
    Game(const std::string& program, const std::string& folder, const std::string& output) {
        std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        std::vector<char*> environment;
        for (std::string& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);
        std::string path = program, option = "--data-dir", data = folder, size = "--size=320x240";
        char* arguments[] = {path.data(), option.data(), data.data(), size.data(), nullptr};
        id = fork();
        if (id != 0) return;
        const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execve(path.c_str(), arguments, environment.data());
        _exit(127);
    }
    Game(const Game&) = delete;

    ~Game() {
        if (id <= 0) return;
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    /// Sends the quit and answers how long the game took to end, or nothing when it had not within
    /// `patience`.
    std::optional<double> Quit(double patience) {
        const auto sent = Clock::now();
        kill(id, SIGTERM);
        while (std::chrono::duration<double>(Clock::now() - sent).count() < patience) {
            if (waitpid(id, nullptr, WNOHANG) == id) {
                id = 0;
                return std::chrono::duration<double>(Clock::now() - sent).count();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

    bool IsRunning() const { return id > 0; }

private:
    pid_t id = 0;
};

std::string Read(const std::string& path) {
    return engine::ReadFile(path).value_or("");
}

/// The full station with a thousand boxes more on the lot, in columns four high, so that a fifth of them lie
/// above the height at which a single box would rest.
std::string StationWithBoxes() {
    game::SaveDatabase save = driver::FullStationSave();
    constexpr int PerRow = 20, PerLayer = 260;
    constexpr float Pitch = 0.72f, Layer = 0.5f;
    const engine::Vec3 corner{-17, 0.25f, -23.5f};
    const game::ProductData& product = content::TheCatalogue().products.front();
    int count = *save.Find<int>(game::keys::Cardboxes.countEntry, game::keys::Cardboxes.countKey);
    for (int index = 0; index < ExtraBoxes; ++index, ++count) {
        const int spot = index % PerLayer;
        const engine::Vec3 at = corner + engine::Vec3(Pitch * (spot % PerRow), Layer * (index / PerLayer),
                                                      Pitch * (spot / PerRow));
        save.Set(game::keys::Cardboxes.entry,
                 std::string(game::keys::Cardboxes.prefix) + std::to_string(count),
                 game::CardboxSaveTable{.ProductTypeId = product.ProductId(),
                                        .ProductsNumber = product.AmountInBox(),
                                        .Position = at});
    }
    save.Set(game::keys::Cardboxes.countEntry, game::keys::Cardboxes.countKey, count);
    return game::WriteSave(save);
}

/// A data folder holding that station as its newest slot, with the consent given so that no question holds
/// the start.
void MakeStation(const std::string& data, const std::string& save) {
    engine::WriteFileDurably(data + "/" + std::string(game::save_slots::saveNames.front()), save);
    engine::WriteFileDurably(data + "/stand_ins.json", R"({"consent": {"answer": "AcceptAll"}})");
}

/// What each slot in `data` holds, and whether it is there.
std::vector<std::optional<std::string>> Slots(const std::string& data) {
    std::vector<std::optional<std::string>> slots;
    for (const std::string_view name : game::save_slots::saveNames)
        slots.push_back(engine::ReadFile(data + "/" + std::string(name)));
    return slots;
}

// SIGTERM reaches the game as the same quit event that closing its window sends, so this stands for both.
TEST_F(QuitWhileLoadingTest, ASignalWhileTheBoxesComeBackEndsTheGameAtOnceAndChangesNoSlot) {
#ifdef FORECOURT_SANITIZED
    GTEST_SKIP() << "A sanitizer's checks at the end of the process take longer than the second allowed.";
#endif
    const std::string program = FORECOURT_GAME;
    const std::string save = StationWithBoxes();

    // How long the load lasts on this machine, from the reading of the save to the first save after it.
    double loadSeconds = 0;
    {
        const std::string data = folder + "/measured", output = folder + "/measured.txt";
        MakeStation(data, save);
        const auto unchanged = Slots(data);
        Game game(program, data, output);
        ASSERT_TRUE(game.IsRunning());
        ASSERT_TRUE(WaitUntil([&] { return base::Contains(Read(output), LoadBegins); }, 120)) << Read(output);
        const auto begun = Clock::now();
        ASSERT_TRUE(WaitUntil([&] { return Slots(data) != unchanged; }, 120)) << Read(output);
        loadSeconds = std::chrono::duration<double>(Clock::now() - begun).count();
    }
    ASSERT_GT(loadSeconds, 0.2) << "The boxes came back too quickly for a quit to fall among them.";

    const std::string data = folder + "/station", output = folder + "/station.txt";
    MakeStation(data, save);
    const auto before = Slots(data);
    Game game(program, data, output);
    ASSERT_TRUE(game.IsRunning());
    ASSERT_TRUE(WaitUntil([&] { return base::Contains(Read(output), LoadBegins); }, 120)) << Read(output);
    std::this_thread::sleep_for(std::chrono::duration<double>(loadSeconds / 2));
    EXPECT_TRUE(Slots(data) == before)
        << "A slot was written before the quit: either the load had ended, which took " << loadSeconds
        << " s before, or what was half loaded was saved.";
    EXPECT_TRUE(game.Quit(1).has_value()) << "The game went on for more than a second after the quit.\n"
                                          << Read(output);
    EXPECT_TRUE(Slots(data) == before) << "A quit during the load changed a slot.\n" << Read(output);
}

}  // namespace
}  // namespace app
