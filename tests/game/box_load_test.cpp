// Saved boxes coming back on the lot: where they rest, where they fall, and what a load of many costs.
#include <chrono>
#include <functional>
#include <ranges>

#include <gmock/gmock.h>

#include "base/numbers.h"
#include "content/site_plan.h"
#include "driver/saves.h"
#include "engine/canvas/graphics.h"
#include "engine/storage/files.h"
#include "game/boxes/cardbox_general.h"
#include "game/save/save_format.h"
#include "game/save/save_slots.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/message_screen.h"
#include "game/support/save_files.h"
#include "game/support/shop_test.h"
#include "support/sanitizers.h"

namespace game {
namespace {

namespace site = content::site;
using engine::Vec3;

/// The size of a box of goods.
constexpr Vec3 ItemBox{0.5f, 0.29f, 0.36f};
/// Between boxes saved as a heap at rest leaves them.
constexpr float TouchingGap = 0.005f;
/// Metres above the ground. A box saved higher than this over nothing is not left to fall from there.
constexpr float HighestRestingHeight = 1.5f;

/// Items by product, in the boxes and in the warehouse.
std::map<int, int> Goods() {
    std::map<int, int> goods;
    for (const auto& box : Environment::Instance()->GetAllCardboxes())
        goods[box->GetProductData()->ProductId()] += box->GetProductsNumber();
    for (const auto& stock : DataSaver::Instance()->GetWarehouseProducts())
        goods[stock.ProductId] += stock.ProductCount;
    return goods;
}

/// Items by product in the boxes and the warehouse of `save`.
std::map<int, int> Goods(const SaveDatabase& save) {
    std::map<int, int> goods;
    for (int index = 0; index < tests::CountOf(save, keys::Cardboxes); ++index) {
        const auto* box = save.Find<CardboxSaveTable>(
            keys::Cardboxes.entry, std::string(keys::Cardboxes.prefix) + std::to_string(index));
        goods[box->ProductTypeId] += box->ProductsNumber;
    }
    return goods;
}

class BoxLoadTest : public tests::ShopTest {
protected:
    void SaveBoxes(const std::vector<Vec3>& places) {
        std::vector<SaveValue> records;
        for (const Vec3& at : places) records.emplace_back(Box(at));
        SaveList(keys::Cardboxes, records);
    }

    static CardboxSaveTable Box(Vec3 at, int product = Crisps) {
        return {.ProductTypeId = product, .ProductsNumber = 4, .Position = at};
    }

    static std::vector<Vec3> Places() {
        std::vector<Vec3> places;
        for (const auto& box : Store().GetAllCardboxes()) places.push_back(box->GetNode().Position());
        return places;
    }
};

TEST_F(BoxLoadTest, BoxesRestoredInTheAirFallWhileThoseOnTheGroundStayWhereTheyLay) {
    constexpr float InTheAir = 1, Gap = 0.01f, WallThickness = 0.2f;
    // Outside the shop's east wall, which runs along z from the front.
    const Vec3 besideTheWall{site::ShopHalfWidth + WallThickness + ItemBox.x / 2 + Gap, InTheAir, 3};
    const std::vector<Vec3> saved{
        {3, InTheAir, -4}, {3, InTheAir + ItemBox.y + Gap, -4}, besideTheWall, {-3, ItemBox.y / 2, -4}};
    SaveBoxes(saved);
    Start();
    RunSeconds(3);
    const std::vector<Vec3> now = Places();
    ASSERT_EQ(now.size(), saved.size());
    for (int box = 0; box < 3; ++box) EXPECT_LT(now[box].y, saved[box].y - InTheAir / 2) << box;
    EXPECT_LT(glm::distance(now[3], saved[3]), 0.01f);
}

TEST_F(BoxLoadTest, ASaveWithBoxesInTheWarehouseZoneLoadsWithEveryItemKept) {
    firstSave = driver::FullStationSave();
    std::vector<SaveValue> boxes;
    // On the stockroom's floor, first in the list, so that they are stored while the others still come.
    for (const float x : {-2.f, -1.f, 0.f, 1.f, 2.f})
        boxes.emplace_back(Box(site::Warehouse.position + Vec3(x, ItemBox.y / 2, 2.65f), Cookies));
    SaveList(keys::Cardboxes, boxes);
    // Enough for the load to last longer than a stored box takes to vanish.
    driver::LayOutRowsOfBoxes(firstSave, 1200);
    const auto goods = Goods(firstSave);
    Start();
    RunSeconds(1);
    constexpr int Stored = 5 * 4;
    EXPECT_THAT(
        Save().GetWarehouseProducts(),
        testing::Contains(testing::AllOf(testing::Field(&WarehouseProductSaveTable::ProductId, Cookies),
                                         testing::Field(&WarehouseProductSaveTable::ProductCount, Stored))));
    EXPECT_EQ(Goods(), goods);
    Restart();
    EXPECT_EQ(Goods(), goods);
}

TEST_F(BoxLoadTest, BoxesSavedBeyondTheRangeOfAFloatComeBackInTheSaveAreaWithTheirGoodsAndStay) {
    // Written as a float can hold it, then made larger in the text.
    constexpr float Marker = 12345.5f;
    SaveList(keys::Cardboxes,
             {Box({Marker, ItemBox.y / 2, Marker}), CardboxSaveTable{.ProductTypeId = Cookies,
                                                                     .ProductsNumber = 4,
                                                                     .Position = {-3, ItemBox.y / 2, -4},
                                                                     .Rotation = {0, Marker, 0}}});
    std::string text = WriteSave(firstSave);
    const std::string marker = base::ExactText(Marker);
    for (std::size_t at; (at = text.find(marker)) != std::string::npos;)
        text.replace(at, marker.size(), "2e39");
    engine::WriteFileDurably(save_slots::GetPath(0), text);
    const std::map<int, int> goods{{Crisps, 4}, {Cookies, 4}};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "restart");
        StartOrRestart(run);
        EXPECT_EQ(Goods(), goods);
        for (const Vec3& at : Places()) EXPECT_TRUE(site::Grounds.Contains(at));
    }
}

class SaveAreaTest : public BoxLoadTest {
protected:
    /// Boxes saved far off the lot, which all come back in the save area; those past `empty` from the end
    /// hold nothing.
    static std::vector<SaveValue> BoxesOffTheLot(int boxes, int empty) {
        std::vector<SaveValue> records;
        for (int index = 0; index < boxes; ++index)
            records.emplace_back(CardboxSaveTable{.ProductTypeId = Crisps,
                                                  .ProductsNumber = index < boxes - empty ? 4 : 0,
                                                  .Position = {500, ItemBox.y / 2, 500}});
        return records;
    }

    static int StockOf(int product) {
        for (const auto& stock : DataSaver::Instance()->GetWarehouseProducts())
            if (stock.ProductId == product) return stock.ProductCount;
        return 0;
    }

    /// What the message strip says; empty while it is hidden.
    static std::string MessageStrip() {
        const TimedMessageScreen& strip = *MainUi().TimedMessageScreen;
        return strip._root->IsActiveInHierarchy() ? strip._messageText->Text() : "";
    }

    /// Boxes saved a little over the ground that cover the save area, so that nothing laid there can rest.
    static std::vector<SaveValue> HoveringOverTheSaveArea() {
        constexpr float Hover = 0.05f;
        const engine::Bounds& area = site::DeliveryFallback;
        std::vector<SaveValue> records;
        for (float x = area.min.x; x < area.max.x + ItemBox.x; x += ItemBox.x + TouchingGap)
            for (float z = area.min.z; z < area.max.z + ItemBox.z; z += ItemBox.z + TouchingGap)
                records.emplace_back(Box({x, ItemBox.y / 2 + Hover, z}));
        return records;
    }
};

TEST_F(SaveAreaTest, BoxesThatFindNoRoomThereGoToTheWarehouseWithEveryItemKeptAndThePlayerIsTold) {
    constexpr int OffTheLot = 500, Empty = 20;
    std::vector<SaveValue> records = HoveringOverTheSaveArea();
    const int total = static_cast<int>(records.size()) + OffTheLot;
    std::ranges::copy(BoxesOffTheLot(OffTheLot, Empty), std::back_inserter(records));
    SaveList(keys::Cardboxes, records);
    const auto goods = Goods(firstSave);
    Start();
    const BoxesWithoutRoom kept = Store().GetBoxesWithoutRoom();
    EXPECT_GT(kept.stored, 0);
    const int boxes = static_cast<int>(Store().GetAllCardboxes().size());
    EXPECT_EQ(boxes + kept.Count(), total);
    const auto empties =
        std::ranges::count_if(Store().GetAllCardboxes(), [](const auto& box) { return !box->HasProducts(); });
    EXPECT_EQ(empties + kept.thrown, Empty);
    EXPECT_EQ(StockOf(Crisps), 4 * kept.stored);
    EXPECT_EQ(Goods(), goods);
    EXPECT_THAT(MessageStrip(), testing::HasSubstr(std::to_string(kept.stored)));

    // Told once: the message goes, and the written save holds each item once, in a box or as stock.
    RunSeconds(12);
    EXPECT_EQ(MessageStrip(), "");
    Restart();
    EXPECT_EQ(Store().GetBoxesWithoutRoom().Count(), 0);
    EXPECT_EQ(static_cast<int>(Store().GetAllCardboxes().size()), boxes);
    EXPECT_EQ(Goods(), goods);
    EXPECT_EQ(MessageStrip(), "");
}

TEST_F(SaveAreaTest, BoxesThatAllFindRestThereStayOnTheLotAndNothingIsTold) {
    constexpr int OffTheLot = 500, Empty = 20;
    SaveList(keys::Cardboxes, BoxesOffTheLot(OffTheLot, Empty));
    Start();
    EXPECT_EQ(Store().GetBoxesWithoutRoom().Count(), 0);
    EXPECT_EQ(Store().GetAllCardboxes().size(), OffTheLot);
    EXPECT_EQ(StockOf(Crisps), 0);
    EXPECT_EQ(MessageStrip(), "");
}

/// The longest frame of a load of the saved boxes, up to the player having the controls, with the goods and
/// number of boxes that the game then has.
struct TimedLoad {
    double longestFrame = 0;
    std::size_t boxes = 0;
    std::map<int, int> goods;
};

class ManyBoxesTest : public BoxLoadTest {
protected:
    static constexpr int Boxes = 10000;
    /// How soon a quit is answered, so the longest that any frame of the load may take.
    static constexpr double QuitSeconds = 1;

    TimedLoad LoadTimed() {
        BootOnly();
        // The first frame reads the save; the boxes come back from the third on.
        RunFrames();
        TimedLoad load;
        for (int frame = 0; frame < MostFrames && Game().ShouldStart(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            RunFrames();
            load.longestFrame =
                std::max(load.longestFrame,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        EXPECT_FALSE(Game().ShouldStart()) << "The load did not end.";
        load.boxes = Store().GetAllCardboxes().size();
        load.goods = Goods();
        return load;
    }

private:
    static constexpr int MostFrames = 10000;
};

TEST_F(ManyBoxesTest, TenThousandBoxesSavedOnOneSpotAllComeBackAndNoFrameOfTheLoadHoldsAQuit) {
    SaveBoxes(std::vector<Vec3>(Boxes, Vec3(-12, ItemBox.y / 2, -15)));
    const TimedLoad load = LoadTimed();
    EXPECT_EQ(load.boxes, Boxes);
    EXPECT_EQ(load.goods, Goods(firstSave));
    // Under a sanitizer every frame takes several times as long.
    if (!tests::Sanitized) EXPECT_LT(load.longestFrame, QuitSeconds);
}

/// Boxes in a block, the gap between neighbours apart.
class BlockOfBoxesTest : public ManyBoxesTest, public testing::WithParamInterface<float> {};

/// Boxes that touch rest where they lay; those that hang a little apart all fall onto each other.
TEST_P(BlockOfBoxesTest, AllComeBackAndNoFrameOfTheLoadHoldsAQuit) {
    constexpr int Wide = 20, Deep = 50;
    const float gap = GetParam();
    const Vec3 corner{-18, ItemBox.y / 2, -23};
    std::vector<Vec3> places;
    for (int index = 0; index < Boxes; ++index) {
        const int layer = index / (Wide * Deep), row = index / Wide % Deep, column = index % Wide;
        places.push_back(corner + (ItemBox + gap) * Vec3(column, layer, row));
    }
    SaveBoxes(places);
    const TimedLoad load = LoadTimed();
    ASSERT_EQ(load.boxes, Boxes);
    EXPECT_EQ(load.goods, Goods(firstSave));
    if (!tests::Sanitized) EXPECT_LT(load.longestFrame, QuitSeconds);
    const std::vector<Vec3> now = Places();
    const auto liesWhereItShould = [&](int box) {
        if (gap <= TouchingGap) return glm::distance(now[box], places[box]) < 0.01f;
        // One that hangs too high over nothing to be taken for part of a heap waits on the pile in the
        // fallback area, or has tumbled off it.
        const Vec3 at = now[box];
        if (places[box].y > HighestRestingHeight) {
            const engine::Bounds& area = site::DeliveryFallback;
            constexpr float margin = 2;
            return at.x > area.min.x - margin && at.x < area.max.x + margin && at.z > area.min.z - margin &&
                   at.z < area.max.z + margin;
        }
        // Below it, each falls onto the one under it, a few centimetres aside at most.
        const float resting = corner.y + ItemBox.y * static_cast<float>(box / (Wide * Deep));
        const glm::vec2 aside{at.x - places[box].x, at.z - places[box].z};
        return at.y < resting + gap / 2 && at.y > resting - ItemBox.y / 2 &&
               glm::length(aside) < ItemBox.z / 4;
    };
    EXPECT_EQ(std::ranges::count_if(std::views::iota(0, Boxes), std::not_fn(liesWhereItShould)), 0);
}

INSTANTIATE_TEST_SUITE_P(Gaps, BlockOfBoxesTest, testing::Values(TouchingGap, 0.03f));

}  // namespace
}  // namespace game
