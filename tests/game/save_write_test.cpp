// Writing saves one after another: the writer copies the text of a large entry that is as it was at its last
// write, and must never copy one that has changed since.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/save_database.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_records.h"

namespace game {
namespace {

// Keys run from 0 to 39, so 40 is free, and the change that puts a box back under another name
// uses it.
constexpr int Boxes = 40;
constexpr int Shelves = 40;
constexpr EntryName Shelving{"Furniture", "Shelves"};

std::string BoxKey(int index) {
    return std::string(keys::Cardboxes.prefix) + std::to_string(index);
}

CardboxSaveTable& BoxOf(SaveDatabase& save, int index) {
    return save.Open<CardboxSaveTable>(keys::Cardboxes.entry, BoxKey(index));
}

// Builds the same content on every call, so a later call gives an untouched copy: one change takes
// its boxes from such a copy, and the second game's save starts as one.
SaveDatabase Station() {
    SaveDatabase save;
    for (int index = 0; index < Boxes; ++index) {
        save.Set(keys::Cardboxes.entry, BoxKey(index),
                 CardboxSaveTable{.ProductTypeId = 3,
                                  .ProductsNumber = 8,
                                  .Position = {index * 0.5f, 0.145f, 2},
                                  .Rotation = {0, 90, 0}});
    }
    save.Set(keys::Cardboxes.countEntry, keys::Cardboxes.countKey, Boxes);
    for (int index = 0; index < Shelves; ++index) {
        ShelfSaveTable shelf;
        shelf.FurnitureIndex = index;
        shelf.AddProduct(5, 12, 0);
        save.Set(Shelving, "Shelf" + std::to_string(index), shelf);
    }
    save.Set(keys::Player, "Dollars", 150.5f);
    return save;
}

// The edit is made in place on the shared save, so its effect stays for the changes after it; the
// text only names the step when a comparison fails.
struct Change {
    const char* what;
    std::function<void(SaveDatabase&)> make;
};

// Each change follows those before it on the same save, and each save is compared with one written afresh.
TEST(SaveWriteTest, EverySaveOfAWriterIsTheTextOfWhatItHoldsWhateverChangedSinceTheLast) {
    // Some neighbours depend on their order. After the NaN the save is written once more
    // unchanged, while a box holds a value that is unequal even to itself. Minus zero is the
    // reverse: it equals plain zero, so a comparison of floats with == would not see the sign
    // change.
    const std::vector<Change> changes{
        {"nothing", [](SaveDatabase&) {}},
        {"a box moved by the least a float can",
         [](SaveDatabase& save) {
             float& x = BoxOf(save, 7).Position.x;
             // Box 7 starts at 3.5, and this moves it to the very next float above. A comparison
             // with any tolerance would take the box for unchanged.
             x = std::nextafter(x, 10.f);
         }},
        {"a box emptied by one", [](SaveDatabase& save) { --BoxOf(save, 12).ProductsNumber; }},
        {"the last box taken away",
         [](SaveDatabase& save) { save.OpenEntry(keys::Cardboxes.entry).Remove(BoxKey(Boxes - 1)); }},
        {"a box put back under another name",
         [](SaveDatabase& save) {
             // Copied by value, because the box is removed from the entry before it is set again.
             const CardboxSaveTable box = BoxOf(save, 0);
             save.OpenEntry(keys::Cardboxes.entry).Remove(BoxKey(0));
             save.Set(keys::Cardboxes.entry, BoxKey(Boxes), box);
         }},
        {"a box that became a number",
         [](SaveDatabase& save) { save.Set(keys::Cardboxes.entry, BoxKey(3), 3); }},
        {"a place that is not a number",
         [](SaveDatabase& save) { BoxOf(save, 5).Position.y = std::numeric_limits<float>::quiet_NaN(); }},
        {"the same again", [](SaveDatabase&) {}},
        {"a turn of minus nothing", [](SaveDatabase& save) { BoxOf(save, 6).Rotation.x = -0.f; }},
        {"a product on one shelf fewer",
         [](SaveDatabase& save) {
             // The change lies inside the shelf's product list, so a look at the shelf's own
             // fields alone would miss it.
             --save.Open<ShelfSaveTable>(Shelving, "Shelf9").Products[0].productCount;
         }},
        {"the small entry", [](SaveDatabase& save) { save.Set(keys::Player, "Dollars", 151.f); }},
        {"every box gone", [](SaveDatabase& save) { save.RemoveEntry(keys::Cardboxes.entry); }},
        {"the boxes back as they first were",
         [](SaveDatabase& save) {
             save.OpenEntry(keys::Cardboxes.entry) = *Station().FindEntry(keys::Cardboxes.entry);
         }},
    };

    // One writer serves the whole test, so whatever it keeps from a write is there at the next
    // one.
    SaveWriter writer;
    SaveDatabase save = Station();
    EXPECT_EQ(writer.Write(save), WriteSave(save));
    for (const Change& change : changes) {
        change.make(save);
        EXPECT_EQ(writer.Write(save), WriteSave(save)) << "after " << change.what;
    }
    // Another game's save with the same names, written by the same writer.
    SaveDatabase other = Station();
    BoxOf(other, 1).ProductsNumber = 2;
    EXPECT_EQ(writer.Write(other), WriteSave(other));
    // Going back to the first save shows that the text kept from the other one, where box 1 holds
    // 2 products, does not leak into it.
    EXPECT_EQ(writer.Write(save), WriteSave(save));
}

}  // namespace
}  // namespace game
