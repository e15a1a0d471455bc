/*
 * Builds the full-screen and banner cards shown in place of ads, each for one of four invented
 * products. FillCard lays out the window on a modal layer and wires its buttons and Escape to the
 * caller's callbacks; a rewarded card also gets a countdown that runs on the layer's Frame event.
 * A banner is a node of its own, handed back for the caller to destroy. Nothing is kept here
 * between calls, so the caller supplies the running number.
 */
#include "standins/mediation/ad_cards.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/runtime.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/scene/template.h"
#include "standins/ui/modal_layer.h"
#include "standins/ui/widgets.h"

namespace standins {
namespace {

using namespace ui;
using engine::Align;
using engine::Color;
using engine::Font;

struct Product {
    const char* brand;
    const char* slogan;
    char32_t picture;
    Color color;
};

constexpr Product Products[] = {
    {"Zigzebra Tyres", "Stripes that grip, in any weather.", U'🦓', Color::Rgb(0x3588E8)},
    {"Nimbo Noodles", "Ready before the light turns green.", U'🍜', Color::Rgb(0xE8743B)},
    {"Moonmoth Camping", "Sleep where the road ends.", U'⛺', Color::Rgb(0x8E68D6)},
    {"Pollywog Radio", "Songs for the long way round.", U'📻', Color::Rgb(0x4BA548)},
};

// Wraps round the table: with four products, number 5 gives index 1, the noodles. A negative
// number would give a negative index, so callers count up from 0.
const Product& ProductNumber(int number) {
    return Products[number % std::ssize(Products)];
}

void AddPicture(Node& parent, const Place& place, const Product& product, float radius) {
    Node& plate = AddPanel(parent, "Plate", place, product.color, radius).GetNode();
    auto& picture =
        AddPanel(plate, "Picture", {Share(0.2f, 0.8f), Share(0.2f, 0.8f)}, engine::colors::White, 0);
    picture.sprite = engine::EmojiSprite(product.picture);
    picture.keepAspect = true;
}

void AddCountdown(ModalLayer& layer, Node& window, const FullscreenCard& card) {
    engine::Label& text =
        AddText(window, {Wide(48, 140), Top(36, 72)}, {34, Font::Bold, color::AccentText}, "");
    Node& track = AddPanel(window, "Track", {Wide(48), Bottom(40, 16)}, color::Well, Round).GetNode();
    engine::Image& bar = AddPanel(track, "RewardBar", {}, color::Accent, Round);
    bar.fill = engine::Fill::Horizontal;

    // Holds a copy of the card, because it runs on later frames when the caller's card is gone.
    // The end time is fixed once, so uneven frames do not stretch the wait.
    const auto update = [&text, &bar, card, end = base::RealClock().Seconds() + card.rewardSeconds] {
        // A full bar marks the reward as given, which keeps later frames from calling `rewarded`
        // again.
        if (bar.FillAmount() == 1) return;
        const auto left = static_cast<float>(end - base::RealClock().Seconds());
        // With 6 seconds in all and 1.5 left, the bar stands at 0.75 and the text says 2.
        bar.SetFillAmount(1 - left / card.rewardSeconds);
        const bool earned = bar.FillAmount() == 1;
        text.SetText(earned ? ui::Wording("AD_REWARD_EARNED")
                            : base::Format(ui::Wording("AD_REWARD_IN"), base::CeilToInt(left)));
        if (earned) card.rewarded();
    };
    // The bar must start below full, or `update` would return at once and the reward would never
    // come.
    bar.SetFillAmount(0);
    update();
    layer.Frame.Subscribe(&layer, update);
}

void FillCard(ModalLayer& layer, const FullscreenCard& card) {
    const Product& product = ProductNumber(card.number);
    Node& window = AddWindow(layer.GetNode(), Size(1240, 680));
    AddPicture(window, {Left(48, 440), Middle(440, -20)}, product, 40);
    AddText(window, {Wide(540, 48), Top(160, 100)}, {64, Font::ExtraBold}, product.brand);
    AddText(window, {Wide(540, 48), Top(260, 110)}, {38, Font::Regular, color::Muted}, product.slogan);
    AddButton(window, "AdVisitButton", {Left(540, 340), Bottom(140, 96)}, ui::Wording("AD_LEARN_MORE"))
        .Clicked.Subscribe(&layer, card.clicked);

    // Shared by the button and Escape. Neither waits for the countdown, so a rewarded card can be
    // closed early.
    const auto close = [&layer, closed = card.closed] {
        layer.Close();
        closed();
    };
    AddIconButton(window, "AdCloseButton", {Right(32, 80), Top(32, 80)}, "close")
        .Clicked.Subscribe(&layer, close);
    layer.EscapePressed.Subscribe(&layer, close);

    // The countdown text takes the same place as the plain label, so a card gets one or the other.
    if (card.rewardSeconds > 0) return AddCountdown(layer, window, card);
    AddText(window, {Wide(48, 140), Top(36, 72)}, {30, Font::Bold, color::Muted}, ui::Wording("AD_LABEL"));
}

}  // namespace

// The builder refers to this function's own `card`, which ends with the call. Callbacks that run
// later therefore need copies.
void ShowFullscreenCard(FullscreenCard card) {
    ModalLayer::Open("FullscreenAd", false, [&](ModalLayer& layer) { FillCard(layer, card); });
}

engine::Node& MakeBannerCard(int number, std::function<void()> clicked) {
    constexpr float AboveTheGame = 50;
    const Product& product = ProductNumber(number);
    return engine::Instantiate(
        {"BannerAd", [&](Node& root) {
             Node& strip = AddWindow(MakeScreenCanvas(root, AboveTheGame), {Middle(960), Bottom(8, 120)});
             AddPicture(strip, {Left(14, 92), Middle(92)}, product, 18);
             AddText(strip, {Wide(126, 270), Top(12, 52)}, {36, Font::ExtraBold}, product.brand);
             AddText(strip, {Wide(126, 270), Bottom(14, 42)}, {26, Font::Regular, color::Muted},
                     product.slogan);
             AddButton(strip, "BannerVisitButton", {Right(20, 230), Middle(76)}, ui::Wording("AD_LEARN_MORE"))
                 .Clicked.Subscribe(&root, clicked);
         }});
}

}  // namespace standins
