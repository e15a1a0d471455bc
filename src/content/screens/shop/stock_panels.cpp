/*
 * Builds the left column of the fuel and cleaning fluid pages: a card with one gauge for each
 * supply, and below it a card for the delivery under way. One template does the work for both
 * pages, and the two public functions choose the component types, the color and the screen's list
 * of gauges. They return the place to the right of the column, where the caller puts the offers.
 */
#include "content/screens/shop/shop_parts.h"
#include "game/hud/progress_bar.h"
#include "game/screens/shop/order_status.h"
#include "game/screens/shop/shop_screen.h"
#include "game/screens/shop/stock_entries.h"

namespace content::shop {
namespace {

using namespace ui;

constexpr float SideWidth = 580;
constexpr float Margin = 28;
constexpr float GaugeHeight = 84;

/// A card that is as high as what is put into it.
Node& AddSideCard(Node& side, std::string name, std::string titleKey) {
    // The height of 0 is replaced by fitContent, which makes the card follow its children. They
    // need heights of their own for that, as the gauges and the delivery parts have.
    Node& card = AddPanel(side, std::move(name), Height(0), color::Card).GetNode();
    engine::StackLayout& column = MakeColumn(card, 14);
    column.padding = {Margin, Gap};
    column.fitContent = true;
    AddCaption(card, Height(46), type::Heading, std::move(titleKey));
    return card;
}

template <class Gauge>
Gauge& AddGauge(Node& card, engine::Color tint) {
    // The text takes 0 to 44 of the gauge's 84, and the bar, 24 high and 8 from the foot, takes 52
    // to 76.
    constexpr Span TextLine = Top(0, 44);
    Node& node = AddGroup(card, "Gauge", Height(GaugeHeight));
    Gauge& gauge = node.Add<Gauge>();
    gauge.nameLabel = AddText(node, {Share(0, 0.48f), TextLine}, type::Strong);
    gauge.statusLabel = AddText(node, {Share(0.48f, 1), TextLine}, type::Note.Right());
    // The progress bar component must exist before its fill can be set in the next line.
    gauge.statusProgressBar = node.Add<game::ProgressBar>();
    gauge.statusProgressBar->ImageFill = AddBar(node, {Wide(), Bottom(8, 24)}, tint);
    return gauge;
}

// Time and status are components on the same card, but they are given different parts: time gets
// the label, status the group of buttons, so the buttons can be hidden while the label stays.
void AddDelivery(Node& card, game::OrderTimeElement& time, game::OrderStatus& status) {
    time.label = AddText(card, Height(48), type::Body.In(color::AccentText));
    Node& buttons = AddGroup(card, "SpeedUp", Height(80));
    status.speedUpButtonsGroup = buttons;

    engine::Button& premium = AddButton(buttons, "SpeedUpPremiumButton", {Share(0, 0.45f, 0, 8), Tall()},
                                        {.icon = "fast_forward", .tone = tone::Premium});
    status.premiumPrice = CaptionOf(premium);
    premium.Clicked.Subscribe(&status, &game::OrderStatus::OnSpeedUpPremiumClick);
    AddButton(buttons, "SpeedUpVideoButton", {Share(0.45f, 1, 8, 0), Tall()},
              {.key = "SHOP_WATCH_AD", .icon = "smart_display", .tone = tone::Video, .textSize = 30})
        .Clicked.Subscribe(&status, &game::OrderStatus::OnSpeedUpAdsClick);
}

// Time and Status are named by the caller, while Gauge follows from the type of the list. Gauges
// are added until the list has count entries, so a count of 0 leaves the card with just its
// heading, and a list that is already long enough gets no more.
template <class Time, class Status, class Gauge>
Place AddStock(Node& page, std::vector<engine::Ref<Gauge>>& gauges, std::size_t count, engine::Color tint) {
    Node& side = AddGroup(page, "Side", {Left(0, SideWidth), Tall()});
    MakeColumn(side, 16);
    Node& stock = AddSideCard(side, "Stock", "SHOP_STOCK");
    while (gauges.size() < count) gauges.emplace_back(AddGauge<Gauge>(stock, tint));

    Node& delivery = AddSideCard(side, "Delivery", "SHOP_DELIVERY");
    Time& time = delivery.Add<Time>();
    AddDelivery(delivery, time, delivery.Add<Status>());
    return {Wide(SideWidth + Gap, 0), Tall()};
}

}  // namespace

Place AddFuelStock(Node& page, game::ShopScreen& screen, std::size_t fuels) {
    return AddStock<game::FuelOrderTimeElement, game::FuelOrderStatus>(page, screen.FuelEntries, fuels,
                                                                       palette::Orange);
}

Place AddCleaningFluidStock(Node& page, game::ShopScreen& screen, std::size_t fluids) {
    return AddStock<game::CleaningFluidOrderTimeElement, game::CleaningFluidsOrderStatus>(
        page, screen.CleaningFluidEntries, fluids, palette::Blue);
}

}  // namespace content::shop
