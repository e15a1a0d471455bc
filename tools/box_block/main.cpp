// Makes a data folder whose save holds a block of boxes, and plays the game from such a folder to time its
// start, its frames and its quit.
//
//   box_block make FOLDER BOXES [GAP]  the full station with BOXES more boxes in a block on the lot, GAP
//                                      metres apart (0.005, as a heap at rest leaves them)
//   box_block play FOLDER SECONDS [WxH]  plays for SECONDS once the player has the controls, then quits, in a
//                                        window of W x H pixels (1280x720)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/folders.h"
#include "app/options.h"
#include "app/play.h"
#include "base/runtime.h"
#include "content/catalogue/catalogue.h"
#include "content/models/goods/boxes.h"
#include "driver/saves.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "game/manager/game_manager.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_records.h"
#include "game/save/save_slots.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

/// Twenty boxes across and fifty deep in each layer, each layer over the one before, `gap` apart, from a
/// corner of the lot.
void AddBlock(game::SaveDatabase& save, int boxes, float gap) {
    constexpr int Wide = 20, Deep = 50;
    const engine::Vec3 size = content::ItemBoxSize;
    const engine::Vec3 corner{-18, size.y / 2, -23};
    const game::ProductData& product = content::TheCatalogue().products.front();
    const game::keys::List& list = game::keys::Cardboxes;
    const int* saved = save.Find<int>(list.countEntry, list.countKey);
    int count = saved ? *saved : 0;
    for (int index = 0; index < boxes; ++index, ++count) {
        const int layer = index / (Wide * Deep), row = index / Wide % Deep, column = index % Wide;
        const engine::Vec3 at = corner + (size + gap) * engine::Vec3(column, layer, row);
        save.Set(list.entry, std::string(list.prefix) + std::to_string(count),
                 game::CardboxSaveTable{.ProductTypeId = product.ProductId(),
                                        .ProductsNumber = product.AmountInBox(),
                                        .Position = at});
    }
    save.Set(list.countEntry, list.countKey, count);
}

int Make(const std::string& folder, int boxes, float gap) {
    const base::Runtime runtime({app::ChooseFolders(folder), 1});
    engine::WriteFileDurably(base::Folders().data + "/stand_ins.json",
                             R"({"consent": {"answer": "AcceptAll"}})");
    game::SaveDatabase save = driver::FullStationSave();
    AddBlock(save, boxes, gap);
    engine::WriteFileDurably(game::save_slots::GetPath(0), game::WriteSave(save));
    return EXIT_SUCCESS;
}

int Play(const std::string& folder, double seconds, engine::ScreenInfo window) {
    const auto started = Clock::now();
    std::optional<Clock::time_point> playable, quit;
    std::vector<double> frames;
    auto last = started;
    const int exitCode = app::Play({.dataDir = folder, .window = window, .seed = 1}, [&] {
        const auto now = Clock::now();
        if (playable) frames.push_back(Seconds(now - last) * 1000);
        last = now;
        if (!playable && !game::GameManager::Instance()->ShouldStart()) playable = now;
        if (playable && !quit && Seconds(now - *playable) >= seconds) {
            quit = now;
            engine::App().RequestQuit();
        }
    });
    const auto ended = Clock::now();
    std::ranges::sort(frames);
    const double median = frames.empty() ? 0 : frames[frames.size() / 2];
    std::printf("playable after %.1f s, median frame %.1f ms over %zu frames, quit took %.2f s, exit %d\n",
                playable ? Seconds(*playable - started) : -1.0, median, frames.size(),
                quit ? Seconds(ended - *quit) : -1.0, exitCode);
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    constexpr float RestingGap = 0.005f;
    if (arguments.size() >= 3 && arguments.size() <= 4 && arguments[0] == "make")
        return Make(arguments[1], std::stoi(arguments[2]),
                    arguments.size() == 4 ? std::stof(arguments[3]) : RestingGap);
    engine::ScreenInfo window;
    if (arguments.size() >= 3 && arguments.size() <= 4 && arguments[0] == "play" &&
        (arguments.size() == 3 ||
         std::sscanf(arguments[3].c_str(), "%dx%d", &window.width, &window.height) == 2))
        return Play(arguments[1], std::stod(arguments[2]), window);
    std::fputs("Usage: box_block make FOLDER BOXES [GAP] | box_block play FOLDER SECONDS [WxH]\n", stderr);
    return EXIT_FAILURE;
}
