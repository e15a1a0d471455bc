#include <gmock/gmock.h>

#include "base/utf8.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "game/environment/environment.h"
#include "game/save/data_saver.h"
#include "game/save/save_keys.h"
#include "game/supermarket/supermarket.h"
#include "game/support/game_test.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Where the whole name sign is in sight, a few steps from the door.
constexpr Vec3 BeforeTheDoor{-1, 0, -7.6f};

/// A rectangle of pixels, both ends included; empty while `min` exceeds `max`.
struct PixelBox {
    Vec2 min{1e9f};
    Vec2 max{-1e9f};

    void Add(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool Empty() const { return min.x > max.x; }
    bool Holds(const PixelBox& other, float margin) const {
        return other.min.x >= min.x - margin && other.min.y >= min.y - margin &&
               other.max.x <= max.x + margin && other.max.y <= max.y + margin;
    }
};

class ShopSignTest : public tests::GameTest {
protected:
    static engine::Label& Sign() { return *Environment::Instance()->Supermarket->shopNameText; }
    static engine::Node& Plate() { return *Sign().GetNode().Parent(); }

    void FaceTheSign() {
        Player().WalkTo(BeforeTheDoor, 0.5f);
        Player().LookAt(Plate().Position());
        Player().RunFrames(2);
    }

    /// The plate as the camera sees it.
    static PixelBox PlateOnScreen() {
        const engine::Rect rect = RectOf(Plate()).LocalRect();
        PixelBox box;
        for (Vec2 corner : {rect.Min(), rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
            box.Add(Vec2(engine::Camera::Main()->WorldToScreen(Plate().ToWorld(Vec3(corner, 0)))));
        }
        return box;
    }

    /// The pixels that the sign's text changes, found against a picture of the blank sign.
    PixelBox InkOf(const std::string& name) {
        Environment::Instance()->Supermarket->UpdateShopText("");
        const engine::Bitmap blank = Picture();
        Environment::Instance()->Supermarket->UpdateShopText(name);
        const engine::Bitmap written = Picture();
        PixelBox ink;
        for (int y = 0; y < blank.height; ++y) {
            for (int x = 0; x < blank.width; ++x) {
                const engine::Color a = blank.At(x, y);
                const engine::Color b = written.At(x, y);
                if (glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)) > 0.1f)
                    ink.Add({float(x), float(blank.height - 1 - y)});
            }
        }
        return ink;
    }

    engine::Bitmap Picture() {
        offscreen.Draw();
        return offscreen.Read();
    }

    engine::Offscreen offscreen{engine::Smoothing::Off};
};

TEST_F(ShopSignTest, ANameOfThirtyWideLettersStaysOnThePlate) {
    Start();
    FaceTheSign();
    const PixelBox plate = PlateOnScreen();
    const float plateWidth = plate.max.x - plate.min.x;
    for (const std::string& name : {std::string(30, 'W'), std::string("WWW")}) {
        const PixelBox ink = InkOf(name);
        ASSERT_FALSE(ink.Empty()) << name;
        EXPECT_TRUE(plate.Holds(ink, 1)) << name << ": the ink spans x " << ink.min.x << " to " << ink.max.x
                                         << ", the plate " << plate.min.x << " to " << plate.max.x;
        // Shrunk only as far as it must: either end of a long name is near the plate's edge.
        if (name.size() == 30) EXPECT_GT(ink.max.x - ink.min.x, 0.8f * plateWidth);
    }
}

TEST_F(ShopSignTest, AnEllipsisNeverSplitsACharacterOfSeveralCodePoints) {
    Start();
    // A flag, a family joined by joiners, a letter with its accent, a thumb with its skin tone, a conjunct.
    for (const std::string unit : {"🇩🇪", "👨‍👩‍👧", "e\u0301", "👍🏽", "क्ष", "W"}) {
        std::string name;
        for (int copy = 0; copy < 60; ++copy) name += unit;
        Environment::Instance()->Supermarket->UpdateShopText(name);
        const std::string_view shown = Sign().Text();
        ASSERT_TRUE(shown.ends_with("…")) << shown;
        const std::string_view kept = shown.substr(0, shown.size() - std::string_view("…").size());
        EXPECT_FALSE(kept.empty()) << unit;
        EXPECT_EQ(kept.size() % unit.size(), 0u) << shown;
        EXPECT_TRUE(Sign().Fits()) << shown;
    }
}

TEST_F(ShopSignTest, ANameFromASaveIsCutLikeATypedOneAndABlankOneGivesWayToTheFirstName) {
    std::string huge;
    std::string flags;
    for (int letter = 0; letter < 100'000; ++letter) huge += "ä";
    // With a letter before them, the thirtieth code point is the first half of the last flag.
    for (int flag = 0; flag < 14; ++flag) flags += "🇩🇪";
    const struct {
        std::string saved;
        std::string shown;
    } cases[] = {
        {huge, std::string(huge, 0, 60)},
        {"A" + flags + "🇫🇷", "A" + flags},
        {"Zoë's", "Zoë's"},
        {"   ", "Ridov Iziv"},
        {"\u200B\u200D\u2060\uFEFF\u00A0\t", "Ridov Iziv"},
    };
    Start();
    for (const auto& [saved, shown] : cases) {
        DataSaver::Instance()->SetShopName(saved);
        Restart();
        // Longer than the cut, so that a failure shows, but not by much.
        constexpr std::size_t Shown = 40;
        EXPECT_EQ(base::FirstCodePoints(DataSaver::Instance()->GetShopName(), Shown), shown);
        EXPECT_EQ(base::FirstCodePoints(Sign().Text(), Shown), shown);
    }
}

}  // namespace
}  // namespace game
