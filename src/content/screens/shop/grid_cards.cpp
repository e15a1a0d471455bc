/*
 * Defines the cards of the shop's grids as templates, each a name with a function that fills an
 * empty node. MakeOrderCard lays out the common part and ties its buttons to the entry on the same
 * card. MakeLicensedCard adds the producer, and CoverWhileLocked puts a lock over the finished
 * card. The two licence cards have a layout of their own and share one builder, differing in icon
 * and tint.
 */
#include "content/screens/shop/shop_parts.h"
#include "game/screens/shop/license_store_entry.h"
#include "game/screens/shop/product_entry.h"

namespace content::shop {
namespace {

using namespace ui;
using game::BaseProductEntry;

constexpr float ThumbnailSide = 208;
constexpr float ControlHeight = 78;
// Leaves room for the thumbnail with a padding on either side of it, and one more padding at the
// card's right edge.
constexpr Span BesideThumbnail = Wide(ThumbnailSide + 2 * Padding, Padding);
// These lines have fixed tops: the producer takes 74 to 114, the first fact 136 to 178 and the
// second 184 to 226. A taller line has to push down those below it.
constexpr Span ProducerLine = Top(74, 40);
constexpr Span FirstFact = Top(136, 42);
constexpr Span SecondFact = Top(184, 42);

/// The picture, the name, and the controls that put boxes into the cart.
template <class Entry>
Entry& MakeOrderCard(Node& card, Span nameLine) {
    constexpr float StepperWidth = 250;
    MakePanel(card, color::Card);
    // The entry type must derive from BaseProductEntry, whose handlers the buttons call below. A
    // type with handlers of its own names would not be reached through them unless they override
    // these.
    Entry& entry = card.Add<Entry>();
    entry.ProductImage = AddThumbnail(card, {Left(Padding, ThumbnailSide), Top(Padding, ThumbnailSide)});
    entry.ProductName = AddText(card, {BesideThumbnail, nameLine}, type::Heading);
    entry.UnitPrice = AddFact(card, {BesideThumbnail, SecondFact}, "sell");

    // The stepper returns its label and its two buttons. The label goes to the entry, so the entry
    // alone decides which number is shown after a press.
    const Stepper boxes = AddStepper(card, {Left(Padding, StepperWidth), Bottom(Padding, ControlHeight)});
    entry.CurrentAmount = boxes.value;
    boxes.minus.Clicked.Subscribe(&entry, &BaseProductEntry::OnMinus);
    boxes.plus.Clicked.Subscribe(&entry, &BaseProductEntry::OnPlus);

    // Fills the rest of the row: it starts after the stepper's 250 units and two paddings, and
    // ends one padding from the edge.
    engine::Button& add = AddButton(
        card, "AddToCartButton", {Wide(StepperWidth + 2 * Padding, Padding), Bottom(Padding, ControlHeight)},
        {.icon = "add_shopping_cart"});
    // The button carries an icon but no key, because its caption is where the entry writes the
    // total price.
    entry.TotalPrice = CaptionOf(add);
    add.Clicked.Subscribe(&entry, &BaseProductEntry::AddToCart);
    return entry;
}

template <class Entry>
Entry& MakeLicensedCard(Node& card) {
    Entry& entry = MakeOrderCard<Entry>(card, Top(Padding, 54));
    entry.ProductProducer = AddText(card, {BesideThumbnail, ProducerLine}, type::Note);
    return entry;
}

void CoverWhileLocked(game::LicensedProductEntry& entry) {
    // Call this after the card's other parts are added. The lock goes on top of what is there, and
    // a control added later would lie over it and stay open to taps.
    const Lock lock = AddLock(entry.GetNode());
    entry.LockedView = lock.cover;
    entry.LockedInfo = lock.reason;
}

void BuildProductCard(Node& card) {
    constexpr float CountWidth = 120;
    auto& entry = MakeLicensedCard<game::ProductEntry>(card);
    entry.Display = AddFact(card, {BesideThumbnail, FirstFact}, "storefront");
    // Shares the line of the unit price, but is held to the right edge in a width of 120.
    entry.BoxAmount = AddFact(card, {Right(Padding, CountWidth), SecondFact}, "inventory_2");
    CoverWhileLocked(entry);
}

void BuildLicenseLine(Node& line) {
    constexpr float BulletSide = 8;
    RectOf(line);
    AddPanel(line, "Bullet", {Left(2, BulletSide), Middle(BulletSide)}, palette::Slate, Round);
    line.Add<game::LicenseRowProduct>().ProductName =
        AddText(line, {Wide(22, 0), Tall()}, type::Body.Sized(26));
}

void BuildLicenseCard(Node& card, const std::string& icon, engine::Color tint) {
    constexpr float OfferWidth = 190;
    constexpr float LineHeight = 33;
    // The right margin is the offer's 190 units, its padding and 8 more, so the product names
    // never run under the price column.
    constexpr Span List = Wide(Padding + 4, OfferWidth + Padding + 8);
    constexpr Span Offer = Right(Padding, OfferWidth);
    MakePanel(card, color::Card);
    auto& entry = card.Add<game::LicenseStoreEntry>();
    entry.ProductName = AddText(card, {List, Top(14, 52)}, type::Heading);

    // Begins at 68, just under the name, which ends at 14 + 52 = 66.
    Node& lines = AddGroup(card, "Products", {List, Tall(68, 12)});
    MakeGrid(lines, 1, LineHeight, 0);
    entry.ProductsParent = lines;
    // No lines are made here. The entry gets this template and the parent above, and can add a
    // line for each product that the licence covers.
    entry.RowTemplate = {"LicenseLine", BuildLicenseLine};

    AddBadge(card, {Offer, Top(Padding, 92)}, icon, tint);
    entry.UnitPrice =
        AddText(card, {Offer, Top(120, 54)}, type::Heading.Sized(42).In(color::Money).Centered());
    entry.RequiredLevel = AddText(card, {Offer, Top(176, 64)}, type::Note.Sized(25).Centered());
    const Place action{Offer, Bottom(Padding, ControlHeight)};
    engine::Button& buy = AddButton(card, "BuyLicenseButton", action, {.key = "SHOP_BUY"});
    buy.Clicked.Subscribe(&entry, &game::LicenseStoreEntry::AddToCart);
    entry.BuyButton = buy.GetNode();
    // The owned mark takes exactly the place of the buy button. The entry holds both nodes so that
    // it can show one in place of the other.
    entry.OwnedObject = AddOwnedMark(card, action).GetNode();
}

}  // namespace

engine::Template ProductCard() {
    return {"ProductCard", BuildProductCard};
}

engine::Template FurnitureCard() {
    // Furniture has neither a producer nor a first fact, so the name may use 150 units of height
    // in place of 54 and wrap over several lines.
    return {"FurnitureCard", [](Node& card) { MakeOrderCard<BaseProductEntry>(card, Top(Padding, 150)); }};
}

engine::Template GymMachineCard() {
    // Has the producer and the lock of a product card, but not the counts of goods on display and
    // in boxes.
    return {"GymMachineCard",
            [](Node& card) { CoverWhileLocked(MakeLicensedCard<game::GymMachineEntry>(card)); }};
}

engine::Template ProductLicenseCard() {
    // A template's function receives just the card, so the lambda supplies the icon and the tint.
    return {"LicenseCard", [](Node& card) { BuildLicenseCard(card, "workspace_premium", color::Accent); }};
}

engine::Template FuelLicenseCard() {
    return {"FuelLicenseCard", [](Node& card) { BuildLicenseCard(card, "local_shipping", palette::Orange); }};
}

}  // namespace content::shop
