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

#include "driver/goods.h"
#include "driver/saves.h"
#include "engine/scene/scene.h"
#include "game/boxes/cardbox_general.h"
#include "game/checkout/price_label.h"
#include "game/checkout/shop_product.h"
#include "game/orders/product_manager.h"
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
/// An item is a node with a few components, which no heap, sanitized or not, makes smaller or larger than
/// this; a figure outside says that the measure failed, and the heap's figures would mean nothing.
constexpr double LeastBytesPerItem = 100;
constexpr double MostBytesPerItem = 1e6;

/// What the run takes up besides its goods, whose number follows the trade.
struct Footprint {
    double nodes = 0;
    /// Of the heap in use, which unlike the resident size also goes down, less what the items take.
    double megabytes = 0;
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

/// What the heap gives back for each item destroyed, measured on a batch that is never shown. Items are
/// nearly all of the goods, and a sanitizer's allocator makes each of them dearer.
double MeasureBytesPerItem(Playthrough& run) {
    constexpr int Batch = 500;
    game::ProductData* product = &content::TheCatalogue().products.front();
    std::vector<engine::Ref<game::ShopProduct>> batch;
    for (int made = 0; made < Batch; ++made) {
        game::ShopProduct& item = game::ProductManager::Instance()->SpawnProduct(product);
        item.GetNode().SetActive(false);
        batch.push_back(item);
    }
    const double held = HeapInUse();
    for (const auto& item : batch) item->GetNode().Destroy();
    // The scene frees what was destroyed at the end of a frame.
    run.Player().RunFrames();
    return (held - HeapInUse()) / Batch;
}

/// Fails the journey when a node of the goods outlives its place on the game's lists, or a list holds goods
/// that are gone.
void RequireGoodsListed(const driver::GoodsCount& inScene) {
    const std::string difference = driver::DescribeDifference(inScene, driver::CountListedGoods());
    Require(difference.empty(), "On day {0} the goods in the scene are not what the game lists: {1}.",
            DayNumber(), difference);
}

Footprint MeasureFootprint(const driver::GoodsCount& goods, double bytesPerItem) {
    return {static_cast<double>(CountNodesBesidesGoods(engine::Scene::Current().Roots())),
            (HeapInUse() - driver::CountItems(goods) * bytesPerItem) / 1e6};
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
        RequireGoodsListed(driver::CountGoodsInScene());
    }
}

void RequireSteady(Playthrough& run, const std::string& what, double settled, double last) {
    run.figures.Set(what + "_settled", settled);
    run.figures.Set(what + "_last", last);
    Require(settled > 0, "The {0} read nothing on day {1}.", what, SettledDay);
    Require(std::abs(last / settled - 1) <= MostDrift, "The {0} went from {1:F1} to {2:F1}.", what, settled,
            last);
}

}  // namespace

void PlaySoak(Playthrough& run) {
    const int days = run.options.days.value_or(DefaultDays);
    run.StartNewGame([] { return driver::FullStationSave(); });
    Shopkeeper shopkeeper(run, {.hires = true});
    std::vector<Evening> evenings;
    std::vector<Footprint> footprints;
    const double bytesPerItem = MeasureBytesPerItem(run);
    run.figures.Set("bytes_per_item", bytesPerItem);
    Require(bytesPerItem >= LeastBytesPerItem && bytesPerItem <= MostBytesPerItem,
            "Destroying an item gave back {0:F0} bytes of the heap, which no item takes.", bytesPerItem);
    for (int day = 1; day <= days; ++day) {
        run.Step(base::Format("day {0}", day));
        const Ledger ledger(run);
        shopkeeper.WorkOutTheDay();
        ledger.Audit();
        Require(ledger.Profit() > 0, "A day with three workers made no profit.");
        const driver::GoodsCount goods = driver::CountGoodsInScene();
        RequireGoodsListed(goods);
        footprints.push_back(MeasureFootprint(goods, bytesPerItem));
        run.Step(base::Format(
            "closing: profit ${0:F0}, {1} walked out, {2} items, {3} nodes and {4:F1} MB besides",
            ledger.Profit(), ledger.Walkouts(), driver::CountItems(goods), footprints.back().nodes,
            footprints.back().megabytes));
        run.figures["profit"] += ledger.Profit();
        evenings.push_back(KeepEvening(run));
        shopkeeper.EndDay();
    }
    const Footprint& settled = footprints.at(std::min(SettledDay, days) - 1);
    RequireSteady(run, "nodes", settled.nodes, footprints.back().nodes);
    RequireSteady(run, "heap_mb", settled.megabytes, footprints.back().megabytes);
    run.figures.Set("days", days);
    RestartFromEach(run, evenings);
}

}  // namespace playtest
