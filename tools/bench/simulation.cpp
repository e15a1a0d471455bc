/*
 * Plays days of the station and compares the time of a simulated frame with a step of a bare
 * physics world. PlayDay starts a fresh Station, alternates frames and floor steps in TakeTurn
 * until the day is over, then closes the shop and counts allocations; the Day it returns carries
 * the readings. MeasureSimulation plays the usual day, one with few items, one with many and one
 * with boxes. The usual day must come first, because the peak memory is read after it and would
 * otherwise include the others.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/allocations.h"
#include "bench/floors/physics_floor.h"
#include "bench/measurements.h"
#include "bench/samples.h"
#include "bench/station.h"
#include "game/clock/game_time_manager.h"
#include "game/supermarket/supermarket.h"

namespace bench {
namespace {

constexpr int FewItems = 750;
constexpr int ManyItems = 6000;
constexpr int FramesPerTurn = 600;
constexpr int FloorStepsPerTurn = 30;
constexpr int QuickTurns = 2;

struct Day {
    double MedianRatio() const { return frames.Median() / floorSteps.Median(); }
    double ItemRatioTo(const Day& other) const { return items.Median() / other.items.Median(); }

    Samples frames, floorSteps;
    Samples items, shoppers, cars, workers;
    Samples idleAllocations;
};

void TakeTurn(Station& station, PhysicsFloor& floor, Day& day) {
    for (int frame = 0; frame < FramesPerTurn; ++frame)
        day.frames.Time([&] { station.Player().RunFrames(); });
    for (int step = 0; step < FloorStepsPerTurn; ++step) day.floorSteps.Time([&] { floor.Step(); });

    // Counted after the timed part, since searching the scene takes time of its own.
    const Census census = TakeCensus();
    day.items.Add(census.items);
    day.shoppers.Add(census.shoppers);
    day.cars.Add(census.cars);
    day.workers.Add(census.workers);
    station.KeepBusy();
}

/// With the shop closed nobody comes, and those who are there leave or wait.
Samples CountIdleAllocations(driver::Player& player) {
    constexpr double SecondsToEmpty = 60;
    Shop().Close();
    player.Wait(SecondsToEmpty);
    Samples allocations;
    for (int frame = 0; frame < FramesPerTurn; ++frame) {
        // The counter belongs to this thread, so allocations on other threads are left out.
        const std::size_t before = AllocationCount();
        player.RunFrames();
        allocations.Add(AllocationCount() - before);
    }
    return allocations;
}

/// With boxes, also checks after each turn and once all have left that no box lies wrong.
Day PlayDay(int items, const Settings& settings, int deliveries = 0) {
    Station station(items, deliveries);
    PhysicsFloor floor;
    Day day;
    for (int turn = 0; game::GameTimeManager::Instance()->DayFraction() < 1; ++turn) {
        // A quick run stops after turns 0 and 1, which is 2 * 600 = 1,200 timed frames.
        if (settings.quick && turn == QuickTurns) break;
        TakeTurn(station, floor, day);
        if (deliveries > 0) Station::RequireBoxesInPlace();
    }
    day.idleAllocations = CountIdleAllocations(station.Player());
    station.RequireNoErrors();
    if (deliveries > 0) Station::RequireBoxesInPlace();
    return day;
}

std::string Describe(const Day& day) {
    return fmt::format("{:.4f} ms over {:.3f} ms; typically {} items, {} shoppers, {} cars, {} workers",
                       day.frames.Median(), day.floorSteps.Median(), day.items.Median(),
                       day.shoppers.Median(), day.cars.Median(), day.workers.Median());
}

double PeakMegabytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes, as the highest value since the process started.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void MeasureSimulation(const Settings& settings, Report& report) {
    const Day day = PlayDay(Station::UsualItems, settings);
    // Of 4,200 frames this takes rank 4,196, as 0.999 * 4,200 = 4,195.8 is rounded up, so the four
    // slowest are left out.
    const double slowFrame = day.frames.Percentile(0.999);
    report.Add({"sim_ratio", day.MedianRatio(), 3, Describe(day)});
    report.Add({"sim_p999_ratio", slowFrame / day.floorSteps.Median(), 30,
                fmt::format("{:.2f} ms; the longest of {} frames {:.1f} ms", slowFrame, day.frames.Count(),
                            day.frames.Most())});
    // A median of 0 asks that at least 300 of the 600 frames allocate nothing.
    report.Add(
        {"idle_allocations", day.idleAllocations.Median(), 0, "in the median frame after closing time"});
    report.Add({"rss_mb", PeakMegabytes(), 150, "the peak of that day, the floor's world included"});

    const Day few = PlayDay(FewItems, settings);
    report.Add({fmt::format("sim_ratio_{}", FewItems), few.MedianRatio(), {}, Describe(few)});
    const Day many = PlayDay(ManyItems, settings);
    // The cost may grow as fast as the stock but no faster: a ratio of 1.5 with few items and 8
    // times the items allow 1.5 * 8 = 12. The item counts are the medians found on the shelves,
    // not the numbers asked for.
    report.Add({fmt::format("sim_ratio_{}", ManyItems), many.MedianRatio(),
                few.MedianRatio() * many.ItemRatioTo(few), Describe(many)});

    const int deliveries = settings.quick ? Station::QuickDeliveries : Station::Deliveries;
    const Day boxes = PlayDay(Station::UsualItems, settings, deliveries);
    report.Add({"sim_boxes_ratio", boxes.MedianRatio(), 3,
                fmt::format("with the pile of {} deliveries and {} boxes in rows: {}", deliveries,
                            Station::BoxesInRows, Describe(boxes))});
    report.Add(
        {"sim_boxes_p999_ratio", boxes.frames.Percentile(0.999) / boxes.floorSteps.Median(), 30,
         fmt::format("the longest of {} frames {:.1f} ms", boxes.frames.Count(), boxes.frames.Most())});
}

}  // namespace bench
