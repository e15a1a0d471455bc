/*
 * Times what a running game takes to draw a few fixed views, at two quality settings, against the
 * bare cost of one textured quad. MeasureDrawing makes one DrawTimer, whose station and GL objects
 * serve all the views, and hands it the same two Quality records for each view. Those gather the
 * worst ratio, the text and the floors, while the timer itself gathers draw calls and triangles
 * over both settings. The figures reach the report after the last view.
 */
#include <fmt/core.h>

#include "bench/floors/quad_floor.h"
#include "bench/measurements.h"
#include "bench/samples.h"
#include "bench/station.h"
#include "driver/chores_screens.h"
#include "driver/chores_shop.h"
#include "engine/render/offscreen.h"
#include "engine/storage/files.h"
#include "game/checkout/checkout.h"
#include "game/player/player_manager.h"
#include "game/strings/quality_manager.h"

namespace bench {
namespace {

using driver::Player;
using engine::Vec3;

struct View {
    std::string name;
    void (*reach)(Player&);
};

void StandAndLook(Player& player, Vec3 place, Vec3 target) {
    game::PlayerManager::Instance()->PlayerObject()->GetNode().SetPosition(place);
    player.LookAt(target);
}

const View Views[] = {
    // Over all the pumps and their cars, with the shop behind them.
    {"forecourt", [](Player& player) { StandAndLook(player, {4.8f, 0, -18.5f}, {0, 1.2f, 0}); }},
    // From wall to wall, between two rows of stocked cupboards.
    {"aisle", [](Player& player) { StandAndLook(player, {5.4f, 0, 8.6f}, {-6, 0.6f, 8.6f}); }},
    // Over the cashier's counter at the queue, from just in front of the cashier's face.
    {"till",
     [](Player& player) {
         const engine::Node& seat = *driver::Till().PlayerPosition;
         StandAndLook(player, seat.Position() + seat.Forward() * 0.3f,
                      driver::Till().GetCheckoutPosition()->Position() + engine::axis::Up * 1.2f);
     }},
    {"shop_screen", [](Player& player) { driver::OpenComputerAt(player, "ProductsTab"); }},
};

/// What the frames of one quality cost, view by view.
struct Quality {
    std::string key;
    bool lowerResolution;
    double atMost;

    // The highest median frame over median floor of the views so far: 4 ms over 0.5 ms gives 8,
    // and a later view at 3 over 0.6 gives 5 and leaves it at 8.
    double worstRatio = 0;
    std::string detail;
    Samples floors;
};

/// Times the drawing of a running game.
class DrawTimer {
public:
    explicit DrawTimer(const Settings& settings) : settings(settings) {}

    void Measure(const View& view, std::span<Quality> qualities) {
        // Refills the fuel and clears popups before the view is set up, so that neither carries
        // over from the view before.
        station.KeepBusy();
        view.reach(station.Player());
        for (Quality& quality : qualities) {
            game::QualityManager::Instance()->SetLowerResolution(quality.lowerResolution);
            // These readings are dropped, so the first frames after a change of view or quality do
            // not weigh on the medians; their draw calls and triangles still count.
            TakeTurns(settings.quick ? 1 : WarmUpTurns);
            const auto [frame, floor] = TakeTurns(settings.quick ? 1 : Turns);
            quality.worstRatio = std::max(quality.worstRatio, frame / floor);
            quality.detail += fmt::format("{} {:.1f}, ", view.name, frame);
            quality.floors.Add(floor);
            SavePicture(view.name + (quality.lowerResolution ? "_low" : ""));
        }
        station.RequireNoErrors();
    }

    Samples drawCalls, triangles;

private:
    static constexpr int WarmUpTurns = 3;
    static constexpr int Turns = 12;
    static constexpr int FramesPerTurn = 10;

    /// The median frame and the median floor.
    std::pair<double, double> TakeTurns(int turns) {
        Samples frames, floors;
        for (; turns > 0; --turns) {
            for (int i = 0; i < FramesPerTurn; ++i) floors.Time([&] { floor.Draw(); });
            for (int i = 0; i < FramesPerTurn; ++i) DrawFrame(frames);
        }
        return {frames.Median(), floors.Median()};
    }

    void DrawFrame(Samples& frames) {
        // The game moves on outside the timed part, so that a reading holds the drawing alone.
        station.Player().RunFrames();
        engine::DrawStats stats;
        frames.Time([&] { stats = offscreen.Draw(engine::Pacing::Steady); });
        drawCalls.Add(stats.drawCalls);
        triangles.Add(stats.triangles);
    }

    void SavePicture(const std::string& name) const {
        if (settings.screenshots)
            engine::WriteFileDurably(*settings.screenshots + "/" + name + ".png",
                                     EncodePng(offscreen.Read()));
    }

    const Settings& settings;
    Station station;
    engine::Offscreen offscreen{engine::Smoothing::Off};
    // Built last, as its constructor needs a current GL context, and so destroyed before the
    // members above.
    QuadFloor floor;
};

}  // namespace

void MeasureDrawing(const Settings& settings, Report& report) {
    Quality qualities[] = {{"draw_ratio", false, 10}, {"draw_low_ratio", true, 5}};
    DrawTimer timer(settings);
    for (const View& view : Views) timer.Measure(view, qualities);

    for (const Quality& quality : qualities) {
        // The text of the views ends in a comma and a space, which the floor follows, as in "aisle
        // 2.8, floor 0.40".
        report.Add({quality.key, quality.worstRatio, quality.atMost,
                    fmt::format("ms: {}floor {:.2f}", quality.detail, quality.floors.Median())});
    }
    report.Add({"draw_calls", timer.drawCalls.Most(), 150, "the most in any frame"});
    report.Add({"triangles", timer.triangles.Most(), 150'000, "the most in any frame"});
}

}  // namespace bench
