/*
 * Goes round a new station, plays on into the late game, then goes round a full station twice,
 * before and after a day's work, picturing each place and screen on the way. Meanwhile the
 * photographer listens to the run's frames and pictures passing screens whenever one is up, so the
 * journeys played here need not know of it. Both ways of taking a picture share one set of titles,
 * in which the light is part of the name. That set decides at the end whether the tour has met the
 * passing screens.
 */
#include <set>

#include "content/site_plan.h"
#include "driver/chores_office.h"
#include "driver/chores_overlay.h"
#include "driver/chores_recovery.h"
#include "driver/chores_screens.h"
#include "driver/chores_shop.h"
#include "driver/chores_station.h"
#include "driver/saves.h"
#include "game/checkout/checkout.h"
#include "game/fuel/gas_pump.h"
#include "game/fuel/gas_pumps_manager.h"
#include "playtest/journeys/journeys.h"
#include "playtest/playthrough.h"
#include "playtest/shopkeeper.h"
#include "playtest/station.h"

namespace playtest {
namespace {

using engine::Vec3;

// The player walks to the standpoint and then turns to the sight; the name goes into the picture's
// title.
struct Place {
    const char* name;
    Vec3 standpoint;
    Vec3 sight;
};

// Visited in this order, so a new entry also changes the walk to the one after it.
const Place Places[] = {
    {"station", {-8.5f, 0, -23}, {2, 3, -6}},
    {"forecourt", {9.8f, 0, -17.5f}, {0, 1.9f, -9}},
    {"pump", {4.6f, 0, -8}, {2.4f, 1.3f, -11}},
    {"shop-front", {-1, 0, -7.6f}, {0, 2.4f, 0}},
    {"cisterns", {-7.5f, 0, -4.5f}, {-13, 1.6f, 1.4f}},
    {"road", {7.5f, 0, -18}, {11, 2.8f, -25}},
    {"wash", {9.5f, 0, -5.5f}, {14, 1.6f, -11.5f}},
    {"deliveries", {9.5f, 0, -6.5f}, {11.8f, 1.3f, 0}},
    {"shop", {3.6f, 0, 1.2f}, {0, 1.2f, 7}},
    {"counter", {1, 0, 5}, {-3.7f, 1.2f, 2.5f}},
    {"aisle", {0, 0, 8.6f}, {5, 1.1f, 8.9f}},
};

/// A screen, known by a widget that only it has.
struct Screen {
    const char* name;
    const char* widget;
    // Counted from the look that finds the widget. If the screen closes sooner, no picture is
    // taken at that look.
    double settles = 0.4;  ///< Seconds.
};

/// Those that come up in the course of play.
constexpr Screen PassingScreens[] = {
    {"consent", "AcceptAllButton"},
    {"consent-choices", "SaveChoicesButton"},
    {"welcome", "StartButton"},
    {"naming", "ConfirmNameButton"},
    {"controls-lesson", "ControlsLesson"},
    {"tutorial", "TutorialBanner"},
    {"next-delivery", "DeliveryVideoButton"},
    {"change", "ConfirmChangeButton"},
    {"terminal", "ConfirmPaymentButton"},
    {"help-wanted", "HelpBanner"},
    {"fueling", "RefuelButton", 1},
    {"washing", "WashingProgress", 0},
    {"level-up", "ClaimTwiceButton", 3},
    {"rating", "HavingFunButton"},
    {"review", "RateUsButton"},
    {"question", "AcceptButton"},
    {"rewarded-ad", "RewardBar"},
    {"end-day", "EndDayButton"},
    {"stock", "TakeButton"},
};

/// Takes each picture once by day and once by night.
class Photographer : public base::Lifetime {
public:
    // Listens to the run and not to its player, since each start of the game makes a new player.
    explicit Photographer(Playthrough& run) : run(run) {
        run.FrameEnded.Subscribe(this, &Photographer::Watch);
    }

    // A title taken twice counts once in the figure. Pictures count even when no folder was given
    // to write them to.
    void Take(const std::string& subject) {
        taken.insert(Title(subject));
        run.Photograph(Title(subject));
        run.figures.Set("pictures", static_cast<double>(taken.size()));
    }

    // One light is enough: "rating-night" alone will do for "rating".
    void RequireEveryPassingScreen() const {
        for (const Screen& screen : PassingScreens) {
            const std::string name = screen.name;
            Require(taken.contains(name + "-day") || taken.contains(name + "-night"),
                    "The screen \"{0}\" never came up.", name);
        }
    }

private:
    static std::string Title(const std::string& subject) { return subject + (IsDay() ? "-day" : "-night"); }

    /// Holds the player up while a new screen settles.
    void Watch() {
        constexpr int FramesBetweenLooks = 12;
        // Waiting runs frames, which come back here through FrameEnded; without the flag the wait
        // would start itself again. Otherwise the look falls on frames 12, 24 and so on, as
        // searching for every widget on each frame would be slow.
        if (waiting || ++frames % FramesBetweenLooks != 0) return;
        for (const Screen& screen : PassingScreens) {
            // The title holds the present light, so a screen pictured by day is looked for again
            // by night.
            if (taken.contains(Title(screen.name)) || !driver::FindWidget(screen.widget)) continue;
            waiting = true;
            run.Player().Wait(screen.settles);
            waiting = false;
            // The screen may have closed during the wait; it then stays untaken, and a later look
            // can still catch it. Take works out the title afresh, so a picture is named for the
            // light after the wait.
            if (driver::FindWidget(screen.widget)) Take(screen.name);
        }
    }

    Playthrough& run;
    std::set<std::string> taken;
    int frames = 0;
    bool waiting = false;
};

void VisitPlaces(driver::Player& player, Photographer& photographer, const std::string& prefix = {}) {
    driver::GetBackToPlay(player);
    for (const Place& place : Places) {
        // Only a round with a prefix leaves out the standpoints deeper than this; a round without
        // one visits them all.
        if (!prefix.empty() && place.standpoint.z > content::site::ShopBaseDepth) continue;
        player.WalkTo(place.standpoint, 0.5f);
        player.LookAt(place.sight);
        photographer.Take(prefix + place.name);
    }
}

void VisitComputer(driver::Player& player, Photographer& photographer) {
    constexpr std::pair<const char*, const char*> Pages[] = {
        {"products", "ProductsTab"}, {"furniture", "FurnitureTab"}, {"licences", "LicensesTab"},
        {"fuel", "ManagementTab"},   {"pumps", "PumpsTab"},         {"fuel-licences", "FuelLicensesTab"},
        {"cleaning", "CleaningTab"}, {"sections", "SectionsTab"},   {"services", "ServicesTab"}};
    for (const auto& [name, tab] : Pages) {
        driver::OpenComputerAt(player, tab);
        photographer.Take(std::string("computer-") + name);
    }
    // Relies on the services page being the last one opened above; a page added after it would
    // leave this click on the wrong tab.
    player.Click("BuyServiceButton");
    photographer.Take("hiring");
    driver::GetBackToPlay(player);
}

void VisitTesterOverlay(driver::Player& player, Photographer& photographer) {
    driver::OpenTesterOverlay(player);
    photographer.Take("tester-overlay");
    for (const std::string& page : driver::OverlayPageNames()) {
        driver::ClickInOverlay(player, page);
        player.RunFrames(2);
        driver::ScrollOverlayTo(player, page);
        photographer.Take("tester-page-" + page);
        // The same name is clicked before and after the picture, so that one page is dealt with
        // before the next is opened.
        driver::ClickInOverlay(player, page);
    }
    driver::CloseTesterOverlay(player);
}

void VisitScreens(driver::Player& player, Photographer& photographer) {
    // Ends back in play, which is where the next screen is opened from.
    const auto takeAndClose = [&](const char* name) {
        player.Wait(0.5);
        photographer.Take(name);
        driver::GetBackToPlay(player);
    };
    VisitComputer(player, photographer);
    // With a worker at the till the player can't sit there, so that round goes without the
    // picture.
    if (!driver::Till().IsOccupiedByWorker()) {
        driver::SitAtTill(player);
        takeAndClose("till");
    }
    driver::TapPriceTag(player, *game::GasPumpsManager::Instance()->GetGasPumps().front());
    takeAndClose("price");
    driver::OpenWarehouse(player);
    takeAndClose("warehouse");
    player.Click("SettingsButton");
    takeAndClose("settings");
    // The picture before this closed the settings, and the renaming is reached through them.
    player.Click("SettingsButton");
    player.Click("RenameButton");
    takeAndClose("renaming");
    VisitTesterOverlay(player, photographer);
}

}  // namespace

void PlayTour(Playthrough& run) {
    constexpr double CustomersArrive = 75;
    // Made before the opening is played, or the screens that come up during it would be missed.
    Photographer photographer(run);
    PlayOpening(run);
    run.Step("a new station");
    VisitPlaces(run.Player(), photographer, "new-");
    PlayLateGame(run);

    run.Step("a full station by day");
    run.StartNewGame([] { return driver::FullStationSave(); });
    run.Player().Wait(CustomersArrive);
    VisitPlaces(run.Player(), photographer);
    VisitScreens(run.Player(), photographer);
    // A temporary, gone once the day is worked out, so it takes no part in the round that follows.
    Shopkeeper(run, {}).WorkOutTheDay();

    run.Step("a full station by night");
    VisitPlaces(run.Player(), photographer);
    VisitScreens(run.Player(), photographer);
    // Comes last because a passing screen may come up as late as the second round.
    photographer.RequireEveryPassingScreen();
}

}  // namespace playtest
