#include <filesystem>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PLAYTEST_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PLAYTEST_SANITIZED_HEAP 1
#endif
#endif
#ifdef PLAYTEST_SANITIZED_HEAP
#include <sanitizer/allocator_interface.h>
#endif

#include "driver/saves.h"
#include "engine/scene/scene.h"
#include "game/boxes/cardbox_general.h"
#include "game/checkout/price_label.h"
#include "game/checkout/shop_product.h"
#include "playtest/holdings.h"
#include "playtest/journeys/journeys.h"
#include "playtest/ledger.h"
#include "playtest/playthrough.h"
#include "playtest/shopkeeper.h"
#include "playtest/station.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr int DefaultDays = 10;
/// By then every cache has filled.
constexpr int SettledDay = 3;
constexpr double MostDrift = 0.05;

/// What the run takes up.
struct Footprint {
    double nodes = 0;      ///< Besides the goods, whose number follows the trade.
    double megabytes = 0;  ///< Of the heap in use, which unlike the resident size also goes down.
};

/// An item on a shelf, in a box or in a bag, a box itself, or the price tag of a shelf that holds items.
bool IsGoods(const engine::Node& node) {
    return node.Get<game::ShopProduct>() || node.Get<game::CardboxGeneral>() || node.Get<game::PriceLabel>();
}

int CountNodesBesidesGoods(std::span<engine::Node* const> nodes) {
    int count = 0;
    for (const engine::Node* node : nodes) {
        if (!IsGoods(*node)) count += 1 + CountNodesBesidesGoods(node->Children());
    }
    return count;
}

/// Bytes handed out and not yet given back. A sanitizer's allocator takes the place of the C library's, whose
/// figures then read nothing, so it is asked instead.
double HeapInUse() {
#ifdef PLAYTEST_SANITIZED_HEAP
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

Footprint MeasureFootprint() {
    return {static_cast<double>(CountNodesBesidesGoods(engine::Scene::Current().Roots())), HeapInUse() / 1e6};
}

/// An evening as a quit would have left it. The restarts from these come after the last day, since a restart
/// in between would hide whatever piles up in a long run.
struct Evening {
    Holdings holdings;
    fs::path files;
};

void CopyFiles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::path& file : fs::directory_iterator(from)) {
        if (fs::is_regular_file(file)) fs::copy(file, to, fs::copy_options::overwrite_existing);
    }
}

Evening KeepEvening(Playthrough& run) {
    engine::App().SetFocused(false);
    const Evening evening{TakeStock(), base::Format("{0}/day_{1}", run.Folders().data, DayNumber())};
    CopyFiles(run.Folders().data, evening.files);
    engine::App().SetFocused(true);
    return evening;
}

void RestartFromEach(Playthrough& run, const std::vector<Evening>& evenings) {
    for (const Evening& evening : evenings) {
        run.Quit();
        run.Step("a restart from " + evening.files.filename().string());
        CopyFiles(evening.files, run.Folders().data);
        run.Start();
        RequireSame(evening.holdings, TakeStock());
    }
}

/// What a run may take up less of at its end: the goods that a long run sells down.
enum class Shrinks { No, Yes };

void RequireSteady(Playthrough& run, const std::string& what, double settled, double last, Shrinks shrinks) {
    run.figures.Set(what + "_settled", settled);
    run.figures.Set(what + "_last", last);
    Require(settled > 0, "The {0} read nothing on day {1}.", what, SettledDay);
    const double drift = last / settled - 1;
    Require(drift <= MostDrift && (shrinks == Shrinks::Yes || drift >= -MostDrift),
            "The {0} went from {1:F1} to {2:F1}.", what, settled, last);
}

}  // namespace

void PlaySoak(Playthrough& run) {
    const int days = run.options.days.value_or(DefaultDays);
    run.StartNewGame([] { return driver::FullStationSave(); });
    Shopkeeper shopkeeper(run, {.hires = true});
    std::vector<Evening> evenings;
    std::vector<Footprint> footprints;
    for (int day = 1; day <= days; ++day) {
        run.Step(base::Format("day {0}", day));
        const Ledger ledger(run);
        shopkeeper.WorkOutTheDay();
        ledger.Audit();
        Require(ledger.Profit() > 0, "A day with three workers made no profit.");
        footprints.push_back(MeasureFootprint());
        run.Step(base::Format("closing: profit ${0:F0}, {1} walked out, {2} nodes, {3:F1} MB",
                              ledger.Profit(), ledger.Walkouts(), footprints.back().nodes,
                              footprints.back().megabytes));
        run.figures["profit"] += ledger.Profit();
        evenings.push_back(KeepEvening(run));
        shopkeeper.EndDay();
    }
    const Footprint& settled = footprints.at(std::min(SettledDay, days) - 1);
    RequireSteady(run, "nodes", settled.nodes, footprints.back().nodes, Shrinks::No);
    // The heap holds the goods as well, and the shelves are full only at the start.
    RequireSteady(run, "heap_mb", settled.megabytes, footprints.back().megabytes, Shrinks::Yes);
    run.figures.Set("days", days);
    RestartFromEach(run, evenings);
}

}  // namespace playtest
