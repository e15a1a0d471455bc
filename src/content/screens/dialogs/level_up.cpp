/*
 * Lays out the level-up dialog: a medal with turning rays, two reward cards and two buttons for
 * claiming. AddLevelUp adds the screen first and then has its helpers fill the body; the labels,
 * images and nodes they make are stored in the screen's fields, through which it can change them
 * later. Clicks go straight to the screen's claim methods.
 */
#include <cmath>

#include "content/screens/dialogs/dialog_buttons.h"
#include "content/screens/dialogs/dialog_layouts.h"
#include "game/screens/dialogs/level_up_window_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/utility/motions.h"

namespace content {
namespace {

using namespace ui;
using Screen = game::LevelUpWindowScreen;

/// White beams that fade towards the rim.
engine::Sprite PaintRays() {
    constexpr int Side = 256;
    // Must be a whole number, or the beams would not meet where the angle jumps from pi to -pi.
    constexpr float Beams = 12;
    engine::Bitmap bitmap(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const engine::Vec2 point = (engine::Vec2(x, y) + 0.5f) * (2.f / Side) - 1.f;
            // Times 4 and clamped, the sine gives solid beams with narrow soft edges: full from a
            // sine of 0.125 up, nothing from -0.125 down.
            const float beam = engine::Clamp01(0.5f + 4 * std::sin(Beams * std::atan2(point.y, point.x)));
            // Full strength up to 0.375 of the radius, since 1.6 * 0.625 = 1, then fading to 0 at
            // the rim; the clamp keeps the corners empty.
            bitmap.Set(
                x, y,
                engine::colors::White.WithAlpha(beam * engine::Clamp01(1.6f * (1 - glm::length(point)))));
        }
    }
    return {std::make_shared<engine::Texture>(std::move(bitmap))};
}

void AddMedal(Node& body, Screen& screen) {
    Node& medal = AddGroup(body, "Medal", {Middle(400), Top(-30, 400)});
    screen._levelUpRays = AddPicture(medal, {}, PaintRays());
    screen._levelUpRays->color = color::Money;
    // Turns only the rays: the disc is their sibling, not their child.
    screen._levelUpRays->GetNode().Add<game::RotatingObject>().rotateSpeed = {0, 0, -14};

    engine::Image& disc = AddPanel(medal, "Disc", Size(210, 210), color::Accent, Round);
    disc.borderWidth = 10;
    disc.borderColor = color::Money;
    disc.shadow = 20;
    screen._levelText = AddText(disc.GetNode(), Inset(20), type::Figure.Sized(104).Centered());
    screen._levelUpIcon = AddIcon(disc.GetNode(), Size(140, 140), "arrow_upward").GetNode();
}

/// The card is the parent of the label's node.
engine::Label& AddReward(Node& body, std::string name, Span span, engine::Sprite picture) {
    // Starting at 132 leaves 36 free above the buttons, which are 96 high.
    Node& card = AddPanel(body, std::move(name), ui::Place{span, Bottom(132, 104)}.AboutMiddle(), color::Card)
                     .GetNode();
    AddPicture(card, {Left(Gap, 68), Middle(68)}, std::move(picture));
    return AddText(card, {Wide(100, Gap), Tall()}, type::Title.Centered());
}

}  // namespace

void AddLevelUp(Node& canvas, game::MainUIManager& screens) {
    const Dialog dialog = AddDialog(canvas, "LevelUp", 920, 790, "LEVEL_UP_TITLE");
    auto& screen = dialog.screen.Add<Screen>();
    screens.LevelUpWindowScreen = screen;
    AddMedal(dialog.body, screen);

    screen._scText = AddReward(dialog.body, "DollarReward", Middle(290, -157), DollarSprite());
    // This is the whole card, so the group takes in the picture as well as the amount.
    screen._scGroup = screen._scText->GetNode().Parent();
    screen._hcText = AddReward(dialog.body, "PremiumReward", Middle(290, 157), PremiumSprite());
    screen._hcGroup = screen._hcText->GetNode().Parent();

    AddChoice(dialog.body, "ClaimButton", {LeftHalf, DialogFoot}, {.key = "LEVEL_UP_CLAIM"})
        .Subscribe(&screen, &Screen::OnClaim);
    AddChoice(dialog.body, "ClaimTwiceButton", {RightHalf, DialogFoot},
              {.key = "LEVEL_UP_CLAIM_TWICE", .icon = "ondemand_video", .tone = tone::Video})
        .Subscribe(&screen, &Screen::OnClaimWithAd);
}

}  // namespace content
