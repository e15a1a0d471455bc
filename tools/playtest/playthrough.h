#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "base/runtime.h"
#include "driver/player.h"
#include "playtest/failure.h"
#include "playtest/options.h"

namespace engine {
class Offscreen;
}

namespace game {
class SaveDatabase;
}

namespace playtest {

/// One journey's runs of the game over one data folder, with its progress lines, pictures and figures. An
/// error in the game's log ends the journey with the frame that logged it.
class Playthrough {
public:
    using SaveMaker = std::function<game::SaveDatabase()>;

    /// Throws when the data folder that the options name holds anything.
    explicit Playthrough(Options options);
    ~Playthrough();

    const Options options;
    /// Before anything of a run has touched the files.
    base::Event<> RuntimeOpened;
    /// After each frame of every run.
    base::Event<> FrameEnded;
    /// Goes into the report.
    base::OrderedMap<std::string, double> figures;

    /// Empties the data folder and boots, from the shipped save unless `firstSave` makes another.
    void StartNewGame(const SaveMaker& firstSave = {});
    /// Boots from what is in the data folder, consents if asked, and runs until the game has the screen.
    void Start(const SaveMaker& firstSave = {});
    /// In good order. Does nothing when no game runs.
    void Quit();
    void Restart();
    /// Calls `read` in a runtime over the data folder in which no game is booted.
    void Inspect(const std::function<void()>& read);

    driver::Player& Player() { return *player; }
    const base::Paths& Folders() const { return folders; }
    /// Of play in all runs so far.
    double Seconds() const { return static_cast<double>(frames) * driver::Player::FrameSeconds; }

    /// Prints what comes next, which is also what a failure names.
    void Step(std::string what);
    /// The step, and the day, time and place if a game runs.
    std::string Whereabouts() const;
    /// Draws the screen, and writes it as NAME.png if the options name a folder.
    void Photograph(const std::string& name);

private:
    void OpenRuntime();
    void CloseRuntime();
    void EndFrame();
    void RequireCleanLog();

    base::Paths folders;
    std::shared_ptr<base::SteppedClock> clock = std::make_shared<base::SteppedClock>();
    std::unique_ptr<base::Runtime> runtime;
    std::unique_ptr<engine::Offscreen> offscreen;
    std::optional<driver::Player> player;
    std::string step = "starting";
    std::int64_t frames = 0;
    std::uint64_t runs = 0;
    std::mutex logMutex;
    std::optional<std::string> firstError;
};

}  // namespace playtest
