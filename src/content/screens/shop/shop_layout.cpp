/*
 * Builds the shop screen: a title, a bar of main tabs with a close button, and a page for each
 * tab. The management page holds a second bar with pages of its own. Helpers put a scrolling grid
 * or list on a page, add the game's view to the page's node, and give it the content node and the
 * template for its entries, so cards and rows are made by the views later. ShopScreen receives the
 * views and tab groups, and one cart is shared by the product views.
 */
#include "content/screens/shop/shop_layouts.h"
#include "content/screens/shop/shop_parts.h"
#include "game/screens/shop/shop_screen.h"
#include "game/screens/shop/store_view.h"
#include "game/store_services/store_services_view.h"

namespace content {
namespace {

using namespace ui;
using game::ShopScreen;

/// Holds the title, and the counters and the tutorial, which are drawn over the shop.
constexpr float StatusStrip = 110;
constexpr float TabsHeight = 92;
constexpr float SubTabsHeight = 84;
constexpr float CartHeight = 112;
constexpr float Spacing = 16;
// Keeps a page's cards clear of the cart bar: 112 + 16 = 128 from the foot.
constexpr Place AboveCart{Wide(), Tall(0, CartHeight + Spacing)};

/// Keeps its node covering the parent when it is scaled down, so that a narrow screen shows more, not
/// margins.
class CoverParentAtAnyScale final : public engine::Widget {
public:
    // Half the size, divided by the scale, is how far the anchors must reach from the middle. At a
    // scale of 0.8 that is 0.625, so they stand at -0.125 and 1.125, and 1.25 parents wide times
    // 0.8 is one parent again. At a scale of 1 they are the usual 0 and 1. The scale is a divisor,
    // so it must not be zero on either axis.
    void Arrange() override {
        const engine::Vec2 reach = 0.5f / engine::Vec2(GetNode().LocalScale());
        RectOf(GetNode()).SetAnchors(0.5f - reach, 0.5f + reach);
    }
};

// View must offer EntriesPerRow and RowHeight as constants besides the three fields set here. The
// view lives on the page's node, which is how the cart's handler in AddCartPages recognizes a
// product page.
template <class View>
View& AddCardGrid(Node& page, const Place& place, engine::Template card) {
    Node& content = AddScrollView(page, "Cards", place);
    // The cards are one Gap lower than the view's RowHeight, which leaves that much of a row for
    // the space between rows. Change the height in the view, or its own reckoning will no longer
    // match the grid.
    MakeGrid(content, View::EntriesPerRow, View::RowHeight - Gap);
    View& view = page.Add<View>();
    view.ContentCotainer = RectOf(content);
    view.ProductParent = content;
    view.ProductEntryTemplate = std::move(card);
    return view;
}

// Wires a view like AddCardGrid does, but for full-width rows in a list, whose height comes from
// the row builders.
game::BuyableListView& AddOfferList(Node& page, const Place& place, engine::Template row) {
    Node& content = AddScrollList(page, "Offers", place);
    auto& view = page.Add<game::BuyableListView>();
    view.ContentCotainer = RectOf(content);
    view.ProductParent = content;
    view.ProductEntryTemplate = std::move(row);
    return view;
}

game::StoreServicesView& AddServiceList(Node& page) {
    auto& view = page.Add<game::StoreServicesView>();
    view._content = AddScrollList(page, "Services", {});
    view._serviceViewTemplate = shop::ServiceRow();
    // The page must already have its View when this runs.
    view._uiContainer = page.Get<engine::View>();
    return view;
}

game::CartControll& AddCart(Node& pages) {
    constexpr float BuyWidth = 360;
    constexpr float ClearWidth = 250;
    constexpr Span Buttons = Middle(84);
    // The bar is a view of its own beside the pages, so it stays when the player goes from
    // products to furniture and can be hidden apart from them.
    Node& bar = AddView(pages, "Cart", {Wide(), Bottom(0, CartHeight)});
    MakePanel(bar, color::Well);
    auto& cart = bar.Add<game::CartControll>();

    AddBadge(bar, {Left(Spacing, 80), Middle(80)}, "shopping_cart");
    AddCaption(bar, {Left(116, 300), Top(14, 36)}, type::Note, "SHOP_IN_CART");
    cart.Amount = AddText(bar, {Left(116, 300), Bottom(14, 48)}, type::Heading);

    // Starts 40 to the left of the clear button. That button ends at 360 + 2 * 16 + 250 = 642 from
    // the right edge, and this column begins at 682.
    constexpr Span TotalColumn = Right(BuyWidth + ClearWidth + 2 * Spacing + 40, 400);
    AddCaption(bar, {TotalColumn, Top(14, 36)}, type::Note.Right(), "SHOP_TOTAL");
    cart.Price =
        AddText(bar, {TotalColumn, Bottom(14, 48)}, type::Heading.Sized(44).In(color::Money).Right());

    AddButton(bar, "CartClearButton", {Right(BuyWidth + 2 * Spacing, ClearWidth), Buttons},
              {.key = "SHOP_CLEAR", .icon = "delete", .tone = tone::Neutral})
        .Clicked.Subscribe(&cart, &game::CartControll::Clear);
    AddButton(bar, "CartBuyButton", {Right(Spacing, BuyWidth), Buttons}, {.key = "SHOP_BUY", .icon = "check"})
        .Clicked.Subscribe(&cart, &game::CartControll::Buy);
    return cart;
}

/// Products and furniture go into one cart, whose bar shows under both.
void AddCartPages(ShopScreen& screen, TabBar& tabs, Node& pages) {
    using game::ProductStoreView;
    screen.ProductStoreView = AddCardGrid<ProductStoreView>(
        tabs.AddPage("Products", "shopping_basket", "SHOP_TAB_PRODUCTS"), AboveCart, shop::ProductCard());
    screen.FurnitureStoreView = AddCardGrid<ProductStoreView>(
        tabs.AddPage("Furniture", "kitchen", "SHOP_TAB_FURNITURE"), AboveCart, shop::FurnitureCard());
    // Gym machines are not on sale, so no tab leads to their page.
    screen.GymMachineStoreView =
        AddCardGrid<ProductStoreView>(AddView(pages, "GymPage"), AboveCart, shop::GymMachineCard());

    game::CartControll& cart = AddCart(pages);
    // All three views get the same cart, the one without a tab included, so none of them is left
    // without one.
    for (const auto& view : {screen.ProductStoreView, screen.FurnitureStoreView, screen.GymMachineStoreView})
        view->Cart = cart;
    // The group is captured, not the TabBar, because the TabBar is a local of BuildShopScreen and
    // is gone when the player selects a tab. As the tabs are looked up on selection, those added
    // after this call are found as well.
    tabs.Group().Selected.Subscribe(&cart, [&cart, &group = tabs.Group()](int index) {
        engine::View& bar = *cart.GetNode().Get<engine::View>();
        // The page's own node decides: Products and Furniture carry a ProductStoreView and show
        // the bar. The Management page has none on its node, so the bar goes at once.
        if (group.tabs[index]->page->GetNode().Get<ProductStoreView>()) {
            bar.Show();
        } else {
            bar.InstantHide();
        }
    });
}

// Builds tabs within a tab. The inner pages start below the inner bar, at 84 + 16 = 100, and the
// inner group is kept in a field apart from the main one.
void AddManagementPages(ShopScreen& screen, Node& management, SupplyCounts supplies) {
    Node& pages = AddGroup(management, "Pages", {Wide(), Tall(SubTabsHeight + Spacing, 0)});
    TabBar tabs(management, "ManagementTabs", {Wide(), Top(0, SubTabsHeight)}, pages, color::Raised);
    screen.managementTogs = tabs.Group();

    Node& fuel = tabs.AddPage("Fuel", "local_shipping", "SHOP_TAB_FUEL");
    // The stock panel is built while the arguments are worked out, so it is on the page before the
    // list, and the place it returns is what it leaves free for the offers. The cleaning page
    // works the same way.
    screen.SuppliesStoreView =
        AddOfferList(fuel, shop::AddFuelStock(fuel, screen, supplies.fuels), shop::FuelOrderRow());
    screen.GasPumpUpgradesStoreView = AddOfferList(
        tabs.AddPage("Pumps", "local_gas_station", "SHOP_TAB_PUMPS"), {}, shop::PumpUpgradeRow());
    screen.FuelSuppliesLicenseStoreView = AddCardGrid<game::LicenceStoreView>(
        tabs.AddPage("FuelLicenses", "verified", "SHOP_TAB_FUEL_LICENSES"), {}, shop::FuelLicenseCard());
    Node& cleaning = tabs.AddPage("Cleaning", "local_car_wash", "SHOP_TAB_CLEANING");
    screen.CleaningFluidsOrdersView =
        AddOfferList(cleaning, shop::AddCleaningFluidStock(cleaning, screen, supplies.cleaningFluids),
                     shop::CleaningFluidOrderRow());
    screen.SectionsView =
        AddOfferList(tabs.AddPage("Sections", "add_business", "SHOP_TAB_SECTIONS"), {}, shop::SectionRow());
}

}  // namespace

ShopScreen& BuildShopScreen(Node& canvas, SupplyCounts supplies) {
    Node& root = AddView(canvas, "ShopScreen");
    AddBackdrop(root).color = color::Window;
    auto& screen = root.Add<ShopScreen>();
    AddIcon(root, {Left(40, 52), Top(30, 52)}, "computer", color::AccentText);
    AddCaption(root, {Left(108, 284), Top(22, 68)}, type::Heading.Sized(42), "SHOP_TITLE");

    // Two nested groups are needed: the outer one keeps its size, and the inner one is scaled and
    // measures itself against the outer one. Without the frame, the strip above would not be kept
    // free of the scaled content.
    Node& content = AddGroup(AddGroup(root, "Frame", {Wide(32), Tall(StatusStrip, Gap)}), "Desktop");
    content.Add<CoverParentAtAnyScale>();
    screen.ContentToScaleOnIpad = content;
    Node& pages = AddGroup(content, "Pages", {Wide(), Tall(TabsHeight + Spacing, 0)});
    // The bar stops 92 + 16 = 108 short of the right edge, which leaves a square of 92 for the
    // close button and the spacing beside it.
    TabBar tabs(content, "MainTabs", {Wide(0, TabsHeight + Spacing), Top(0, TabsHeight)}, pages);
    screen.togs = tabs.Group();
    AddButton(content, "CloseShopButton", {Right(0, TabsHeight), Top(0, TabsHeight)},
              {.icon = "close", .tone = tone::Danger, .textSize = 42})
        .Clicked.Subscribe(&screen, &ShopScreen::Close);

    // The order of the calls from here on is the order of the tabs: Management, Products,
    // Furniture, Licenses, Services.
    AddManagementPages(screen, tabs.AddPage("Management", "dashboard", "SHOP_TAB_MANAGEMENT"), supplies);
    AddCartPages(screen, tabs, pages);
    screen.LicenseStoreView = AddCardGrid<game::LicenceStoreView>(
        tabs.AddPage("Licenses", "workspace_premium", "SHOP_TAB_LICENSES"), {}, shop::ProductLicenseCard());
    screen.StoreServicesView = AddServiceList(tabs.AddPage("Services", "groups", "SHOP_TAB_SERVICES"));
    return screen;
}

}  // namespace content
