// Reading the text of a save: how its time grows with the boxes, and what a read makes of odd texts.
#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "base/error.h"
#include "game/save/save_database.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_records.h"

namespace game {
namespace {

/// The text of a save of `boxes` boxes, each in an entry of its own as the game saves them.
std::string SaveOfBoxes(int boxes) {
    SaveDatabase save;
    for (int index = 0; index < boxes; ++index) {
        save.Set(
            keys::Cardboxes.entry, std::string(keys::Cardboxes.prefix) + std::to_string(index),
            CardboxSaveTable{.ProductTypeId = 3, .ProductsNumber = 8, .Position = {index * 0.5f, 0.145f, 2}});
    }
    save.Set(keys::Cardboxes.countEntry, keys::Cardboxes.countKey, boxes);
    return WriteSave(save);
}

/// The shortest of a few reads, in seconds, which leaves out most of what else the machine does meanwhile.
double ReadSeconds(const std::string& text) {
    double shortest = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const SaveDatabase database = ReadSave(text);
        shortest = std::min(shortest,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        EXPECT_NE(database.FindEntry(keys::Cardboxes.entry), nullptr);
    }
    return shortest;
}

// The boxes of a save are the members of one object, and finding each name among those before it took time
// that grew with the square of their number: four times the boxes took sixteen times as long.
TEST(SaveReadTest, FourTimesTheBoxesTakeAboutFourTimesAsLongToRead) {
    constexpr int Boxes = 20'000, Times = 4;
    const double few = ReadSeconds(SaveOfBoxes(Boxes));
    const double many = ReadSeconds(SaveOfBoxes(Boxes * Times));
    EXPECT_LT(many / few, 2 * Times) << few << " s for " << Boxes << " boxes, " << many << " s for "
                                     << Boxes * Times;
}

TEST(SaveReadTest, AReadToldToStopGivesUpWithoutAnAnswer) {
    const std::string text = SaveOfBoxes(20'000);
    int asked = 0;
    EXPECT_THROW(ReadSave(text, [&] { return ++asked == 2; }), ReadStopped);
    EXPECT_EQ(asked, 2);
    EXPECT_NO_THROW(ReadSave(text, [] { return false; }));
}

/// `{"T":{"E":{...}}}` with `members` as the entry's keys.
std::string EntryOf(const std::string& members) {
    return R"({"T":{"E":{)" + members + "}}}";
}

std::string IntMember(const std::string& name, int value) {
    return '"' + name + R"(":{"int":)" + std::to_string(value) + '}';
}

// As the library's own parser has it: the first place and the last value.
TEST(SaveReadTest, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValueInSmallAndLargeEntries) {
    for (const int others : {1, 20}) {
        SCOPED_TRACE(others);
        std::string members = IntMember("twice", 1);
        for (int other = 0; other < others; ++other)
            members += ',' + IntMember("k" + std::to_string(other), other);
        members += ',' + IntMember("twice", 2);
        const SaveDatabase database = ReadSave(EntryOf(members));
        const SaveDatabase::Entry* entry = database.FindEntry({"T", "E"});
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->size(), static_cast<std::size_t>(others + 1));
        EXPECT_EQ(entry->begin()->first, "twice");
        EXPECT_EQ(std::get<int>(entry->begin()->second), 2);
        EXPECT_EQ(std::get<int>(*entry->Find("k0")), 0);
    }
}

TEST(SaveReadTest, ATextThatIsNoWholeSaveIsRefusedAsSuch) {
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    for (const std::string& text : {std::string(R"({"T":{"E":{"a":{"int":1})"), EntryOf(R"("a":)" + deep),
                                    std::string("[]"), std::string(R"({"T":{"E":{"a":{"int":1e999}}}})")}) {
        EXPECT_THROW(ReadSave(text), base::FormatException) << text;
    }
}

}  // namespace
}  // namespace game
