/*
 * Renders a banner, two videos and an animated icon for each promoted game into that game's folder
 * under the assets. The first error ends the run with its message and status 1, and files already
 * written stay.
 */
#include <cstdio>
#include <filesystem>

#include "artwork.h"
#include "base/runtime.h"
#include "clip_writer.h"
#include "engine/storage/files.h"

int main(int argc, char** argv) try {
    using namespace campaign_art;
    constexpr int VideoRate = 24;
    if (argc != 2) throw base::ArgumentException("Usage: campaign_art ASSETS_FOLDER");
    const std::string assets = std::filesystem::absolute(argv[1]);
    const base::Runtime runtime({.paths = {.assets = assets}});

    for (const standins::PromotedGame& game : standins::PromotedGame::LoadAll()) {
        const Artwork art(game);
        const std::string folder = assets + "/campaigns/" + game.id;
        engine::WriteFileDurably(folder + "/banner.png", engine::EncodePng(art.Banner()));
        // The hero swings once every two seconds in both videos: three times in 144 frames here,
        // twice in the square's 96.
        WriteClip(folder + "/trailer.mp4", 6 * VideoRate, VideoRate,
                  [&](float phase) { return art.Trailer(phase); });
        WriteClip(folder + "/square.mp4", 4 * VideoRate, VideoRate,
                  [&](float phase) { return art.Square(phase); });
        WriteClip(folder + "/icon.gif", 10, 10, [&](float phase) { return art.Icon(phase); });
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
