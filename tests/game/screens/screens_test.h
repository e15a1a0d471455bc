/*
 * Gives the screen tests shorthands for seeding the save, opening the computer at a tab, finding
 * widgets and pressing them. Instances and search results are dereferenced without a check, so
 * whatever a test asks for must exist by then. StartRich and Spent belong together: the one saves
 * a known balance, the other measures against it.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "content/catalogue/catalogue.h"
#include "driver/chores_screens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/traversal.h"
#include "engine/canvas/view.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/save/save_keys.h"
#include "game/screens/main_ui_manager.h"
#include "game/strings/localization_manager.h"
#include "game/support/game_test.h"
#include "sdk/plugins.h"

namespace tests {

/// The whole game, with shorthands for working its screens.
class ScreensTest : public GameTest {
protected:
    static game::DataSaver& Save() { return *game::DataSaver::Instance(); }
    static game::GameManager& Game() { return *game::GameManager::Instance(); }
    static game::MainUIManager& Ui() { return game::MainUi(); }

    template <class T>
    static T& First() {
        return *engine::Scene::Current().FindFirst<T>();
    }

    // Casting to a reference throws std::bad_cast if another implementation is registered, so a
    // wrong set-up ends the test at once.
    template <class StandIn, class Interface>
    static StandIn& StandInFor() {
        return dynamic_cast<StandIn&>(sdk::Get<Interface>());
    }

    // A root limits the search to one subtree, which is needed for names that recur on several
    // cards or dialogs.
    static engine::Node& Widget(std::string_view name, engine::Node* root = nullptr) {
        return *driver::FindWidget(name, root);
    }
    static engine::Vec2 MiddleOf(engine::Node& widget) { return RectOf(widget).ScreenRect().Center(); }

    /// With money and levels enough for anything.
    void StartRich() {
        SetSaved(game::keys::Dollars, Fortune);
        SetSaved(game::keys::StoreLevel, 14);
        Start();
    }
    // Holds only for a game begun with Fortune dollars: a balance of 9940 means 60 spent.
    static float Spent() { return Fortune - Save().GetDollars(); }

    /// A buy button of the computer that takes dollars at once, on its tab, with its price.
    struct Offer {
        const char* tab;
        const char* button;
        float price;
    };
    /// One offer of each kind that a rich player may buy.
    static std::vector<Offer> ShopOffers() {
        // The prices are copied here, so a later change to the catalogue does not reach the
        // offers.
        const auto& catalogue = content::TheCatalogue();
        return {{"FuelTab", "BuyFuelButton", catalogue.fuelOrders[0].unitPrice},
                {"PumpsTab", "BuyUpgradeButton", catalogue.pumpUpgrades[1].unitPrice},
                {"FuelLicensesTab", "BuyLicenseButton", catalogue.fuelLicenses[1].unitPrice},
                {"CleaningTab", "BuyFluidButton", catalogue.fluidOrders[0].unitPrice},
                {"SectionsTab", "BuySectionButton", catalogue.sections[0].price},
                {"LicensesTab", "BuyLicenseButton", catalogue.productLicenses[1].unitPrice}};
    }

    void OpenShopAt(std::string_view tab) {
        Game().OpenComputer();
        Player().Click(tab);
    }

    /// Two clicks at one place, `gapFrames` apart.
    void DoubleClick(engine::Node& widget, int gapFrames = 1) {
        Player().PressWidget(widget);
        // Read while the press is still held, since the release may close the screen or move the
        // widget; the second tap hits whatever is there by then.
        const engine::Vec2 place = MiddleOf(widget);
        Player().Release();
        Player().RunFrames(gapFrames);
        Player().Tap(place);
        Player().Wait(0.4);
    }

    static constexpr float Fortune = 10000;
};

}  // namespace tests
