#include "content/screens/shop/shop_parts.h"
#include "game/screens/shop/license_store_entry.h"
#include "game/screens/shop/product_entry.h"

namespace content::shop {
namespace {

using namespace ui;
using game::BaseProductEntry;

constexpr float ThumbnailSide = 208;
constexpr float ControlHeight = 78;
constexpr Span BesideThumbnail = Wide(ThumbnailSide + 2 * Padding, Padding);
constexpr Span ProducerLine = Top(74, 40);
constexpr Span FirstFact = Top(136, 42);
constexpr Span SecondFact = Top(184, 42);

/// The picture, the name, and the controls that put boxes into the cart.
template <class Entry>
Entry& MakeOrderCard(Node& card, Span nameLine) {
    constexpr float StepperWidth = 250;
    MakePanel(card, color::Card);
    Entry& entry = card.Add<Entry>();
    entry.ProductImage = AddThumbnail(card, {Left(Padding, ThumbnailSide), Top(Padding, ThumbnailSide)});
    entry.ProductName = AddText(card, {BesideThumbnail, nameLine}, type::Heading);
    entry.UnitPrice = AddFact(card, {BesideThumbnail, SecondFact}, "sell");

    const Stepper boxes = AddStepper(card, {Left(Padding, StepperWidth), Bottom(Padding, ControlHeight)});
    entry.CurrentAmount = boxes.value;
    boxes.minus.Clicked.Subscribe(&entry, &BaseProductEntry::OnMinus);
    boxes.plus.Clicked.Subscribe(&entry, &BaseProductEntry::OnPlus);

    engine::Button& add = AddButton(
        card, "AddToCartButton", {Wide(StepperWidth + 2 * Padding, Padding), Bottom(Padding, ControlHeight)},
        {.icon = "add_shopping_cart"});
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
    const Lock lock = AddLock(entry.GetNode());
    entry.LockedView = lock.cover;
    entry.LockedInfo = lock.reason;
}

void BuildProductCard(Node& card) {
    constexpr float CountWidth = 120;
    auto& entry = MakeLicensedCard<game::ProductEntry>(card);
    entry.Display = AddFact(card, {BesideThumbnail, FirstFact}, "storefront");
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

void BuildLicenseCard(Node& card) {
    constexpr float PriceWidth = 150;
    constexpr float ButtonWidth = 220;
    constexpr float Margin = Padding + 4;
    constexpr Span Header = Top(12, 52);
    constexpr Span Footer = Bottom(14, TouchSize);
    MakePanel(card, color::Card);
    auto& entry = card.Add<game::LicenseStoreEntry>();
    entry.ProductName = AddText(card, {Wide(Margin, Margin + PriceWidth), Header}, type::Heading);
    entry.UnitPrice =
        AddText(card, {Right(Margin, PriceWidth), Header}, type::Heading.In(color::Money).Right());

    Node& lines = AddGroup(card, "Products", {Wide(Margin), Tall(68, 92)});
    MakeGrid(lines, 1, 31, 0);
    entry.ProductsParent = lines;
    entry.RowTemplate = {"LicenseLine", BuildLicenseLine};

    entry.RequiredLevel =
        AddText(card, {Wide(Margin, ButtonWidth + 2 * Padding), Footer}, type::Note.Sized(26));
    const Place action{Right(Padding, ButtonWidth), Footer};
    engine::Button& buy = AddButton(card, "BuyLicenseButton", action, {.key = "SHOP_BUY"});
    buy.Clicked.Subscribe(&entry, &game::LicenseStoreEntry::AddToCart);
    entry.BuyButton = buy.GetNode();
    entry.OwnedObject = AddOwnedMark(card, action).GetNode();
}

}  // namespace

engine::Template ProductCard() {
    return {"ProductCard", BuildProductCard};
}

engine::Template FurnitureCard() {
    return {"FurnitureCard", [](Node& card) { MakeOrderCard<BaseProductEntry>(card, Top(Padding, 150)); }};
}

engine::Template GymMachineCard() {
    return {"GymMachineCard",
            [](Node& card) { CoverWhileLocked(MakeLicensedCard<game::GymMachineEntry>(card)); }};
}

engine::Template LicenseCard() {
    return {"LicenseCard", BuildLicenseCard};
}

}  // namespace content::shop
