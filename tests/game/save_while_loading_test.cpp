// The world comes back from the save over several frames, and no save may be written among them.
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "driver/saves.h"
#include "engine/storage/files.h"
#include "game/manager/game_manager.h"
#include "game/orders/cart_entry.h"
#include "game/save/data_saver.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_slots.h"
#include "game/support/game_test.h"
#include "game/support/save_files.h"

namespace game {
namespace {

using SaveWhileLoadingTest = tests::GameTest;

/// More than the floor brings back in one frame.
constexpr int ExtraBoxes = 1000;
/// Far beyond the test, so that the order is still on its way.
constexpr float HoursAway = 3600;

TEST_F(SaveWhileLoadingTest, EverySaveHoldsTheWholeWorldEvenWhenOneFallsDueDuringTheLoad) {
    firstSave = driver::FullStationSave();
    driver::LayOutRowsOfBoxes(firstSave, ExtraBoxes);
    const CardboxSaveTable& box =
        *firstSave.Find<CardboxSaveTable>(keys::Cardboxes.entry, std::string(keys::Cardboxes.prefix) + "0");
    CartEntry order;
    order.productType = box.ProductType;
    order.productId = box.ProductTypeId;
    order.remainingOrderTime = HoursAway;
    order.amount = 1;
    firstSave.Set(keys::Orders.entry, std::string(keys::Orders.prefix) + "0", order);
    firstSave.Set(keys::Orders.countEntry, keys::Orders.countKey, 1);
    const int boxes = tests::CountOf(firstSave, keys::Cardboxes);

    BootOnly();
    DataSaver& saver = *DataSaver::Instance();
    // A load so slow that a timed save falls due in every one of its frames, with something to save in each.
    saver.saveTimeout = 0;
    const auto before = tests::SlotFiles();
    const auto expectWholeSaves = [&] {
        const auto slots = tests::SlotFiles();
        for (int slot = 0; slot < 4; ++slot) {
            if (slots[slot] == before[slot]) continue;
            SCOPED_TRACE(save_slots::saveNames[slot]);
            const SaveDatabase written = ReadSave(slots[slot].value_or("{}"));
            EXPECT_EQ(tests::CountOf(written, keys::Cardboxes), boxes);
            EXPECT_EQ(tests::CountOf(written, keys::Orders), 1);
        }
    };
    int frames = 0;
    for (; GameManager::Instance()->ShouldStart() && !HasFailure(); ++frames) {
        Player().RunFrames();
        if (saver.IsDataLoaded()) saver.SaveActiveStoreServices(saver.LoadActiveStoreServices(), false);
        expectWholeSaves();
    }
    EXPECT_GT(frames, ExtraBoxes / 200) << "The load did not span frames.";
    Player().RunFrames(2);
    EXPECT_TRUE(tests::SlotFiles() != before) << "Saves that were held back were never written.";
    expectWholeSaves();
}

}  // namespace
}  // namespace game
