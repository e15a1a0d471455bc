/*
 * Measures the shop, hiring, warehouse, price and payment screens in several languages and screen
 * sizes. The fixture sets the screen size and the save before the game starts, then selects the
 * language. Inspect walks the rectangles on show and checks text, containment and touch size,
 * while other tests project points of the till into screen coordinates and compare them with
 * windows and HUD. The tab row tests work out the size at which each name is drawn and want one
 * size per row.
 */
#include <limits>
#include <map>
#include <ranges>

#include "content/catalogue/catalogue.h"
#include "content/ui/containers.h"
#include "content/ui/theme.h"
#include "driver/chores_shop.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/traversal.h"
#include "engine/canvas/view.h"
#include "engine/localization/localization.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/checkout/checkout.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/save/save_keys.h"
#include "game/screens/dialogs/buy_worker_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/shop/shop_screen.h"
#include "game/screens/shop/warehouse_screen.h"
#include "game/screens/trade/change_labels.h"
#include "game/screens/trade/edit_price_screen.h"
#include "game/screens/trade/give_change_screen.h"
#include "game/screens/trade/terminal_screen.h"
#include "game/store_services/worker_service.h"
#include "game/support/game_test.h"
#include "game/utility/utils.h"

namespace game {
namespace {

using engine::Node;
using engine::Rect;

struct Setting {
    int language;
    engine::ScreenInfo screen;
};

bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect shared = outer.Intersection(inner);
    // One unit of slack on each axis absorbs rounding: an inner rectangle 100 wide passes once
    // more than 99 of it lie within the outer one.
    return shared.width > inner.width - 1 && shared.height > inner.height - 1;
}

/// Opens the screens on which things are bought and paid for, filled with the whole catalogue.
class ShopLayoutTest : public tests::GameTest, public testing::WithParamInterface<Setting> {
protected:
    // The parameter can already be read in the constructor, because GoogleTest sets it before it
    // creates the fixture.
    ShopLayoutTest() {
        engine::App().screen = GetParam().screen;
        SetSaved(keys::Dollars, 99999.f);
        SetSaved(keys::StoreLevel, 3);
        Start();
        engine::Strings().Select(GetParam().language);
    }

    static MainUIManager& Screens() { return *GameManager::Instance()->mainUIManager; }

    /// Every text fits, nothing sticks out of its parent, and every control is large enough for a finger.
    void Inspect(const engine::Component& screen, const std::string& what) {
        SCOPED_TRACE(what);
        // Rectangles are measured as they stand at this moment, so opening motions get time to
        // finish first.
        RunSeconds(0.3);
        // A hidden screen would otherwise pass, as the loop skips nodes that are not on show. The
        // assertion leaves just this function; the calling test goes on to its next screen.
        ASSERT_TRUE(engine::IsOnShow(screen.GetNode()));
        for (const auto& rect : screen.GetNode().GetAllInChildren<engine::RectTransform>()) {
            const Node& node = rect->GetNode();
            if (!engine::IsOnShow(node)) continue;
            const auto label = node.Get<engine::Label>();
            // A label is reported by its text, which also tells in which language it failed.
            const std::string name = node.Parent()->Name() + "/" + (label ? label->Text() : node.Name());
            EXPECT_TRUE(!label || label->Fits()) << name;

            // Containment is checked against the direct parent. The content directly under a
            // scroll view may be larger than the view, but nodes deeper inside it are still held
            // to their own parents.
            const bool mayStickOut = node.Parent()->Get<engine::ScrollView>() || node.Name() == "Knob";
            EXPECT_TRUE(mayStickOut || Encloses(RectOf(*node.Parent()).ScreenRect(), rect->ScreenRect()))
                << name;
            // The local size does not depend on how the canvas is scaled to the screen, and the
            // shorter side decides: a control of 200 by 40 is judged by the 40.
            const engine::Vec2 size = rect->LocalRect().Size();
            EXPECT_TRUE(!node.Get<engine::Control>() || std::min(size.x, size.y) >= content::ui::TouchSize)
                << name;
        }
    }

    // Needs the shop to be open. Each round measures the whole shop screen, not just the page, and
    // the pages not on show drop out in Inspect.
    void InspectTabs(const engine::TabGroup& group) {
        for (const auto& tab : group.tabs) {
            Player().Click(tab->GetNode());
            EXPECT_TRUE(tab->page->IsShowingOrVisible());
            Inspect(*Screens().ShopScreen, tab->GetNode().Name());
        }
    }

    content::Catalogue& catalogue = content::TheCatalogue();
};

TEST_P(ShopLayoutTest, NothingIsCutOffOrTooSmallToTap) {
    for (ProductLicenseData& license : catalogue.productLicenses) {
        // The last licence is left as it is, told apart by its address, so that a locked licence
        // can be laid out beside unlocked ones.
        if (&license != &catalogue.productLicenses.back() && !license.IsUnlocked()) license.Unlock();
    }
    GameManager::Instance()->OpenComputer();
    // With an order under way the shop is measured while it shows a delivery. No tab is chosen
    // first, so this relies on the computer opening where fuel is sold.
    Player().Click("BuyFuelButton");
    InspectTabs(*Screens().ShopScreen->managementTogs);
    InspectTabs(*Screens().ShopScreen->togs);

    for (const auto& service : catalogue.services) {
        if (auto* worker = dynamic_cast<WorkerService*>(service.get())) {
            Screens().BuyWorkerScreen->Show(*worker, nullptr);
            // Six clicks lead from one day to seven, the longest hire.
            for (int day = 1; day < 7; ++day) Screens().BuyWorkerScreen->OnPlusClick();
            Inspect(*Screens().BuyWorkerScreen, "Hiring");
        }
    }
    // The hiring dialog was opened over the shop, so it has to go before the shop's own close
    // button is pressed.
    Player().Click("RejectButton");
    Player().Click("CloseShopButton");

    Screens().ShowWarehouse();
    Inspect(*Screens().WarehouseScreen, "EmptyWarehouse");
    // The stock goes straight into the save while the empty warehouse is open, hence the second
    // ShowWarehouse below. With 120 of each product the counts have three digits.
    for (const ProductData& product : catalogue.products)
        DataSaver::Instance()->AddWarehouseProduct(product.productId, 120);
    for (const FurnitureData& piece : catalogue.furniture)
        DataSaver::Instance()->AddWarehouseFurniture(piece.productId, 2);
    Screens().ShowWarehouse();
    Inspect(*Screens().WarehouseScreen, "Warehouse");
    Player().Click("CloseButton");

    // Products and fuels share one price screen; the second call changes its subject without
    // closing it in between.
    GameManager::Instance()->ShowPriceChangeLabel(&catalogue.products.front());
    Inspect(*Screens().PriceScreen, "ProductPrice");
    GameManager::Instance()->ShowPriceChangeLabel(&catalogue.fuels.front());
    Inspect(*Screens().PriceScreen, "FuelPrice");
    Player().Click("CloseButton");

    // The two members refer to different screen types, so the list names the common base for the
    // loop to treat them alike.
    for (BaseUIScreen* payment : std::initializer_list<BaseUIScreen*>{Screens().GiveChangeScreen.Get(),
                                                                      Screens().TerminalScreen.Get()}) {
        payment->Show();
        Inspect(*payment, payment->GetNode().Name());
        payment->Hide();
    }
}

TEST_P(ShopLayoutTest, ThePaymentScreensLeaveTheTillsAmountsInView) {
    driver::SitAtTill(Player());
    RunSeconds(1);
    // The search includes inactive nodes, as the change labels need not be showing before a
    // payment begins. The canvas above them is the display whose extent is projected below.
    const auto display = driver::Till()
                             .GetNode()
                             .GetInChildren<ChangeLabels>(engine::Inactive::Include)
                             ->Change->GetNode()
                             .GetInParents<engine::Canvas>();
    // Two opposite corners stand for the left and right ends of the display, since just the
    // horizontal position is compared.
    for (const engine::Vec2& corner : {display->Extent().Min(), display->Extent().Max()}) {
        const engine::Vec2 seen =
            engine::Camera::Main()->WorldToScreen(display->GetNode().ToWorld({corner, 0}));
        EXPECT_GT(seen.x, 0);
        for (Node* screen : {&Screens().GiveChangeScreen->GetNode(), &Screens().TerminalScreen->GetNode()}) {
            // Shown at once without a transition, then given a frame for layout. The first screen
            // stays open under the second, which does no harm because only window rectangles are
            // read.
            screen->Get<engine::View>()->InstantShow();
            RunFrames();
            // The windows must begin to the right of the display: a corner seen at x = 500 calls
            // for a left edge beyond 500.
            EXPECT_LT(seen.x, RectOf(*screen->Find("Window")).ScreenRect().x);
        }
    }
}

TEST_P(ShopLayoutTest, NothingOfTheHudCoversTheGoodsOnTheBelt) {
    // Height above the belt spot at which the pointer aims, so that it points at the body of an
    // item and not at its foot.
    constexpr float MiddleOfAnItem = 0.08f;
    driver::SitAtTill(Player());
    // Without a HUD on show the loop would find nothing in the way and prove nothing.
    ASSERT_TRUE(driver::FindWidget("ActionButton"));
    for (const auto& spot : driver::Till().productPositions) {
        const engine::Vec3 item = spot->Position() + engine::axis::Up * MiddleOfAnItem;
        Player().MovePointer(engine::Camera::Main()->WorldToScreen(item));
        EXPECT_FALSE(Utils::IsInputOverUI()) << spot->Name();
    }
}

// The sizes cover 16:9, 4:3 and the very wide 20:9; language 0 is measured on both the first and
// the last of these.
INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, ShopLayoutTest,
                         testing::Values(Setting{0, {1280, 720}}, Setting{1, {1280, 720}},
                                         Setting{2, {1024, 768}}, Setting{0, {2400, 1080}}));

/// The size at which the label draws its text in its rectangle: the style's, or less where it shrinks.
float DrawnSize(const engine::Label& label) {
    // Unlimited width keeps the text on one line at the style's full size, which gives the width
    // to compare with.
    engine::TextLayout layout(label.Text(), label.style, std::numeric_limits<float>::infinity());
    const float fullWidth = layout.Size().x;
    layout.Fit(RectOf(label.GetNode()).LocalRect().Size(), label.minSize);
    // Width grows in proportion to font size, so a style size of 30 with a line shrunk from 200 to
    // 150 is drawn at 22.5. This needs a text that is not empty and that stays on one line when
    // fitted, because a line break would narrow it too.
    return label.style.size * layout.Size().x / fullWidth;
}

/// Each name on show in the row, with the size it is drawn at, all within a hundredth of the largest.
std::map<std::string, float> ExpectOneSize(const engine::TabGroup& row) {
    std::map<std::string, float> sizes;
    for (const auto& tab : row.tabs) {
        for (const auto& label : tab->GetNode().GetAllInChildren<engine::Label>()) {
            if (label->style.font != engine::Font::Icons) sizes[label->Text()] = DrawnSize(*label);
        }
    }
    // The map is keyed by text, so a tab without a name, or two tabs with the same name, leaves
    // fewer entries than tabs. The maximum below also needs at least one entry.
    EXPECT_EQ(sizes.size(), row.tabs.size()) << row.GetNode().Name();
    const float largest = std::ranges::max(sizes | std::views::values);
    // With a largest size of 30, anything from 29.7 up is accepted.
    for (const auto& [name, size] : sizes) EXPECT_NEAR(size, largest, 0.01f * largest) << name;
    return sizes;
}

using TabRowTest = ShopLayoutTest;

// The alias makes a suite of its own out of the same fixture, so the tab rows run over their own
// list of settings and not over that of the layout tests.
TEST_P(TabRowTest, NoTabNameIsDrawnSmallerThanTheOthersOfItsRow) {
    GameManager::Instance()->OpenComputer();
    RunSeconds(0.3);
    // Inactive rows are collected as well, so that a hidden one fails the check below instead of
    // going unmeasured.
    const auto rows = Screens().GetNode().GetAllInChildren<engine::TabGroup>(engine::Inactive::Include);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        ASSERT_TRUE(engine::IsOnShow(row->GetNode())) << row->GetNode().Name();
        ExpectOneSize(*row);
    }
}

// Three languages at two sizes make six runs; 800 by 480 leaves the names the least room.
INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, TabRowTest,
                         testing::Values(Setting{0, {800, 480}}, Setting{1, {800, 480}},
                                         Setting{2, {800, 480}}, Setting{0, {1280, 720}},
                                         Setting{1, {1280, 720}}, Setting{2, {1280, 720}}));

using NarrowTabRowTest = tests::GameTest;

TEST_F(NarrowTabRowTest, NamesTooLongForTheRowShrinkAlike) {
    Start();
    using namespace content::ui;
    engine::Instantiate({"Narrow", [](Node& node) {
                             Node& canvas = MakeScreenCanvas(node, 1);
                             Node& pages = AddGroup(canvas, "Pages", Size(600, 300));
                             // Three tabs share 600 units, at most 200 each, which is too little
                             // for these names at full size.
                             TabBar tabs(canvas, "NarrowTabs", Size(600, 84), pages);
                             for (const char* key :
                                  {"SHOP_TAB_FUEL", "SHOP_TAB_FUEL_LICENSES", "SHOP_TAB_CLEANING"})
                                 tabs.AddPage(key, "verified", key);
                         }});
    RunFrames();
    Node& strip = *driver::FindWidget("NarrowTabs");
    const auto sizes = ExpectOneSize(*strip.Get<engine::TabGroup>());
    // The sizes agree to within a hundredth, so the first stands for the row. It must lie below
    // the style's size, or nothing was shrunk and the agreement means little.
    EXPECT_LT(sizes.begin()->second, type::Strong.size);
    // The last tab is the one that would be pushed out if the row grew too long.
    EXPECT_TRUE(Encloses(RectOf(strip).ScreenRect(), RectOf(*strip.Children().back()).ScreenRect()));
}

}  // namespace
}  // namespace game
