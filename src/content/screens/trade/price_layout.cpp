/*
 * Builds the dialog for setting a price and hands its labels, picture and slider to
 * EditPriceScreen, whose methods the buttons call. BuildPriceScreen adds the screen component to
 * the dialog first, because the helpers above it store what they create in that component's fields
 * and subscribe its methods. The item's facts and the stepper are measured from the top of the
 * dialog's body, the slider and the footer from its bottom, so a change of the dialog's height
 * changes only the space between them.
 */
#include <limits>

#include "content/screens/trade/trade_layouts.h"
#include "content/ui/kit.h"
#include "game/screens/trade/edit_price_screen.h"

namespace content {
namespace {

using namespace ui;
using game::EditPriceScreen;

constexpr float ItemSide = 232;

void AddItem(EditPriceScreen& screen, Node& body) {
    screen.ProductImage = AddThumbnail(body, {Left(0, ItemSide), Top(0, ItemSide)});

    // The facts begin 32 units to the right of the thumbnail, at 264, and have its height.
    Node& facts = AddGroup(body, "Facts", {Wide(ItemSide + 32, 0), Top(0, ItemSide)});
    constexpr Span Figures = Bottom(0, 108);
    screen.ProductName = AddText(facts, {Wide(), Top(0, 56)}, type::Heading.Sized(44).Centered());
    screen.MarketPrice = AddText(facts, {Wide(60), Top(62, 48)}, type::Strong.In(color::Money).Centered());
    Node& figures = AddPanel(facts, "Figures", {Wide(), Figures}, color::Card, ControlRadius).GetNode();
    MakeRow(figures, 0, engine::Align::Center);

    // The cost is shown for products only; the profit then moves to the middle.
    constexpr Place Cell = Width(360);
    // The amount is a child of its caption, so hiding CostLabel's node takes both out of the row
    // at once.
    screen.CostLabel = AddCaption(figures, Cell, type::Note.Centered().FromTop(), "TRADE_COST");
    screen.Cost = AddText(screen.CostLabel->GetNode(), {Wide(), Tall(36, 0)}, type::Heading.Centered());
    Node& profit = AddCaption(figures, Cell, type::Note.Centered().FromTop(), "TRADE_PROFIT").GetNode();
    screen.Profit = AddText(profit, {Wide(), Tall(36, 0)}, type::Heading.In(color::Good).Centered());
    figures.Get<engine::StackLayout>()->padding = {0, 10};
}

void AddPriceControls(EditPriceScreen& screen, Node& body) {
    const Stepper price = AddStepper(body, {Wide(), Top(ItemSide + Gap, 120)}, type::Figure.Sized(76));
    screen.Price = price.value;
    price.minus.Clicked.Subscribe(&screen, &EditPriceScreen::OnDecreaseClick);
    price.plus.Clicked.Subscribe(&screen, &EditPriceScreen::OnIncreaseClick);
    // The slider starts 116 above the bottom, which leaves 16 units over the footer's 100.
    screen.Slider = AddSlider(body, "PriceSlider", {Wide(), Bottom(116, 88)});
}

void AddFooter(EditPriceScreen& screen, Node& body) {
    constexpr Span Footer = Bottom(0, 100);
    // The fee and the button meet at 0.55 of the width, so both shares have to change together.
    Node& fee =
        AddPanel(body, "Fee", {Share(0, 0.55f, 0, Gap), Footer}, color::Card, ControlRadius).GetNode();
    AddCaption(fee, {Wide(28, 190), Tall(8)}, type::Note, "TRADE_PREMIUM_FEE");
    screen.PremiumPrice = AddText(fee, {Right(28, 150), Tall()}, type::Heading.Sized(44).Right());
    AddButton(body, "ConfirmPriceButton", {Share(0.55f, 1), Footer},
              {.key = "TRADE_CONFIRM", .icon = "check", .textSize = 38})
        .Clicked.Subscribe(&screen, &EditPriceScreen::ConfirmPrice);
}

}  // namespace

EditPriceScreen& BuildPriceScreen(Node& canvas) {
    const Dialog dialog = AddDialog(canvas, "PriceScreen", 1100, 760, "TRADE_SET_PRICE");
    auto& screen = dialog.screen.Add<EditPriceScreen>();
    // The limits ascend and the last is the largest float, so every finite price lies within one
    // of them. A price of 30, for instance, is past 10 but under 50, the entry with 0.05.
    screen.roundingThresholds = {{10, 0.01f}, {50, 0.05f}, {std::numeric_limits<float>::max(), 0.25f}};
    AddCloseButton(dialog.window).Clicked.Subscribe(&screen, &EditPriceScreen::Close);
    AddItem(screen, dialog.body);
    AddPriceControls(screen, dialog.body);
    AddFooter(screen, dialog.body);
    return screen;
}

}  // namespace content
