/*
 * Builds the rows that the shop's lists of offers are made of: fuel and cleaning fluid orders,
 * pump upgrades, store sections and services. A builder turns the given node into a card, adds the
 * game's entry component to it, creates the labels and buttons, and stores them in the entry's
 * fields. From then on the entry fills in the texts and switches the parts. The builders leave the
 * file wrapped in templates, so a list can make as many rows as it needs.
 */
#include "content/screens/shop/shop_parts.h"
#include "engine/canvas/localized_label.h"
#include "game/screens/shop/gas_pump_upgrade_entry.h"
#include "game/screens/shop/order_entries.h"
#include "game/screens/shop/section_buy_entry.h"
#include "game/store_services/store_services_view.h"

namespace content::shop {
namespace {

using namespace ui;
using engine::Label;

// From the left, a row has an emblem, a name over a description, on a wide page its requirements, a price
// and a button.
constexpr float OrderHeight = 148;
constexpr float WideRowHeight = 172;
constexpr float EmblemSide = 108;
constexpr float PriceWidth = 170;
constexpr float ButtonWidth = 230;
constexpr float RequirementsWidth = 560;
// Covers the price, the button and three gaps: right of the button, between button and price, and
// left of the price. That makes 170 + 230 = 400 plus 3 * Gap, which wordings and requirements keep
// free on their right.
constexpr float OfferWidth = PriceWidth + ButtonWidth + 3 * Gap;

constexpr Place Emblem{Left(Gap, EmblemSide), Middle(EmblemSide)};
// The buy button, the owned mark and the padlock share this place, so whichever of them is shown
// fills the same spot.
constexpr Place Action{Right(Gap, ButtonWidth), Middle(84)};

// Refers to labels that belong to the row's nodes. It is meant for passing them on to an entry
// while the row is being built.
struct Wording {
    Label& name;
    Label& description;
};

/// Labels that stay together in the middle of the row's height, however many lines they have.
Node& AddLines(Node& row, Span span) {
    Node& lines = AddGroup(row, "Lines", {span, Tall()});
    MakeColumn(lines, 0, engine::Align::Center);
    return lines;
}

// The height of 0 is just a start, as the label grows with its text. An empty requirement
// therefore takes next to no room from its neighbours in the column.
Label& AddLine(Node& lines) {
    return GrowWithText(AddText(lines, Height(0), type::Note));
}

// The text starts after the emblem and the gap on either side of it, at 108 + 2 * Gap.
// widthToTheRight is what the row's other columns need, so a row with a new column must pass more
// or its text runs under that column.
Wording AddWording(Node& row, float widthToTheRight) {
    Node& lines = AddLines(row, Wide(EmblemSide + 2 * Gap, widthToTheRight));
    return {AddText(lines, Height(50), type::Heading), AddLine(lines)};
}

// Leaves room for the requirements as well, with one more Gap between them and the text.
Wording AddWideWording(Node& row) {
    return AddWording(row, OfferWidth + RequirementsWidth + Gap);
}

Node& AddRequirements(Node& row) {
    return AddLines(row, Right(OfferWidth, RequirementsWidth));
}

// Starts left of the button, past its width and two gaps, in line with the sum in OfferWidth.
Label& AddPrice(Node& row) {
    return AddText(row, {Right(ButtonWidth + 2 * Gap, PriceWidth), Middle(56)},
                   type::Heading.Sized(42).In(color::Money).Right());
}

engine::Button& AddBuyButton(Node& row, std::string name, std::string key = "SHOP_BUY") {
    return AddButton(row, std::move(name), Action, {.key = std::move(key)});
}

/// Stands where the button will be.
Node& AddPadlock(Node& row) {
    Node& slot = AddPanel(row, "Padlock", Action, color::Window, ControlRadius).GetNode();
    AddIcon(slot, Size(44, 44), "lock", palette::Slate);
    return slot;
}

// Does what the two order rows have in common. Entry must be a component with Name and Desc fields
// that take a label. Price and button are left to the caller, because the fuel row puts them into
// a group that can be switched.
template <class Entry>
Entry& MakeOrderRow(Node& row, std::string icon, engine::Color tint) {
    MakeRowCard(row, OrderHeight);
    AddBadge(row, Emblem, std::move(icon), tint);
    Entry& entry = row.Add<Entry>();
    const Wording wording = AddWording(row, OfferWidth);
    entry.Name = wording.name;
    entry.Desc = wording.description;
    return entry;
}

void BuildFuelOrderRow(Node& row) {
    auto& entry = MakeOrderRow<game::BuyFuelOrderEntry>(row, "local_shipping", palette::Orange);
    // Price and button sit in one group, so the entry can swap both for the locked panel by
    // switching two nodes.
    Node& offer = AddGroup(row, "Offer");
    entry.ownedLicenseGroup = offer;
    entry.Price = AddPrice(offer);
    AddBuyButton(offer, "BuyFuelButton", "SHOP_ORDER")
        .Clicked.Subscribe(&entry, &game::BuyFuelOrderEntry::OnBuyClick);

    // Spans exactly the price and the button: it begins one Gap from the right edge, like the
    // button, and its width of OfferWidth - 2 * Gap = 400 + Gap ends at the left edge of the
    // price.
    Node& locked = AddPanel(row, "Locked", {Right(Gap, OfferWidth - 2 * Gap), Tall(Padding)}, color::Window,
                            ControlRadius)
                       .GetNode();
    entry.notOwnedLicenseGroup = locked;
    AddIcon(locked, {Left(Padding, 44), Middle(44)}, "lock", palette::Slate);
    entry.RequiredLicense = AddText(locked, {Wide(80, 12), Tall(6)}, type::Note.Sized(26));
}

void BuildCleaningFluidOrderRow(Node& row) {
    using Entry = game::BuyCleaningFluidOrderEntry;
    auto& entry = MakeOrderRow<Entry>(row, "water_drop", palette::Blue);
    entry.Price = AddPrice(row);
    AddBuyButton(row, "BuyFluidButton", "SHOP_ORDER").Clicked.Subscribe(&entry, &Entry::OnBuyClick);
}

void BuildPumpUpgradeRow(Node& row) {
    MakeRowCard(row, WideRowHeight);
    AddBadge(row, Emblem, "local_gas_station");
    auto& entry = row.Add<game::GasPumpUpgradeEntry>();
    const Wording wording = AddWideWording(row);
    entry.Name = wording.name;
    // Desc takes a braced list here, unlike the single label in the order rows.
    entry.Desc = {wording.description};
    // The price is a child of the row and not of the offer group, so switching the group for the
    // padlock leaves the price in view.
    entry.Price = AddPrice(row);

    Node& requirements = AddRequirements(row);
    entry.RequiredStoreLevel = AddLine(requirements);
    entry.RequiredLicense = AddLine(requirements);
    entry.RequiredGasPumpUpgrade = AddLine(requirements);
    entry.goodColor = color::Good;
    entry.badColor = color::Bad;

    // Two switches work on this row. The license decides between the offer group and the padlock,
    // and inside the group the purchase decides between the button and the owned mark.
    Node& offer = AddGroup(row, "Offer");
    entry.ownedLicenseGroup = offer;
    engine::Button& buy = AddBuyButton(offer, "BuyUpgradeButton");
    buy.Clicked.Subscribe(&entry, &game::GasPumpUpgradeEntry::OnBuyClick);
    entry.buyButton = buy.GetNode();
    entry.ownedLabel = AddOwnedMark(offer, Action).GetNode();
    entry.notOwnedLicenseGroup = AddPadlock(row);
}

void BuildSectionRow(Node& row) {
    MakeRowCard(row, WideRowHeight);
    AddBadge(row, Emblem, "add_business", palette::Purple);
    auto& entry = row.Add<game::SectionBuyEntry>();
    const Wording wording = AddWideWording(row);
    entry.SectionName = wording.name;
    // The description is the same localized text for all sections, so it is bound to its key here
    // and the entry gets no label for it.
    wording.description.GetNode().Add<engine::LocalizedLabel>(engine::LocalizedString{"SHOP_SECTION_INFO"});
    entry.Price = AddPrice(row);

    Node& requirements = AddRequirements(row);
    entry.RequiredLevel = AddLine(requirements);
    entry.RequiredSection = AddLine(requirements);
    entry.ownedColor = color::Good;
    entry.notOwnedColor = color::Bad;

    engine::Button& buy = AddBuyButton(row, "BuySectionButton");
    buy.Clicked.Subscribe(&entry, &game::SectionBuyEntry::BuySection);
    // The entry is given the nodes of the button and the mark, not the components, so that it can
    // switch them whole.
    entry.notOwned = buy.GetNode();
    entry.owned = AddOwnedMark(row, Action).GetNode();
}

void BuildServiceRow(Node& row) {
    // One Gap higher than the other wide rows, 172 + Gap.
    MakeRowCard(row, WideRowHeight + Gap);
    auto& entry = row.Add<game::StoreServiceView>();
    // A thumbnail takes the place of the badge, since the picture differs from service to service
    // and is set through the entry.
    entry._icon = AddThumbnail(row, Emblem);
    const Wording wording = AddWideWording(row);
    entry._nameText = wording.name;
    entry._descriptionText = wording.description;
    entry._priceText = AddPrice(row);

    Node& requirements = AddRequirements(row);
    entry._requiredLevelText = AddLine(requirements);
    entry._serviceStatusText = AddLine(requirements);
    // Reaches the label through the entry's field, so it has to follow the assignment above it.
    entry._serviceStatusText->color = color::AccentText;
    entry._requiredLevelTextColorAvailable = color::Good;
    entry._requiredLevelTextColorBlocked = color::Bad;

    // The padlock shows while neither the button nor the mark covers it.
    AddPadlock(row);
    // The order of these calls matters: the button and then the mark must come after the padlock
    // to be drawn over it.
    engine::Button& buy = AddBuyButton(row, "BuyServiceButton", "SHOP_BOOK");
    buy.Clicked.Subscribe(&entry, &game::StoreServiceView::Buy);
    entry._purchaser = buy.GetNode();
    entry._ownedText = AddOwnedMark(row, Action, "SHOP_ACTIVE");
}

}  // namespace

// Pairs a name for the row's node with the builder that fills it. No row is built by this call.
engine::Template FuelOrderRow() {
    return {"FuelOrderRow", BuildFuelOrderRow};
}

engine::Template CleaningFluidOrderRow() {
    return {"CleaningFluidOrderRow", BuildCleaningFluidOrderRow};
}

engine::Template PumpUpgradeRow() {
    return {"PumpUpgradeRow", BuildPumpUpgradeRow};
}

engine::Template SectionRow() {
    return {"SectionRow", BuildSectionRow};
}

engine::Template ServiceRow() {
    return {"ServiceRow", BuildServiceRow};
}

}  // namespace content::shop
