// A new player's first days.
#include <limits>

#include "driver/chores_screens.h"
#include "driver/chores_tutorial.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/trade/give_change_screen.h"
#include "game/screens/trade/terminal_screen.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_message_screen.h"
#include "playtest/holdings.h"
#include "playtest/journeys/journeys.h"
#include "playtest/ledger.h"
#include "playtest/playthrough.h"
#include "playtest/shopkeeper.h"
#include "playtest/station.h"

namespace playtest {
namespace {

constexpr double LatestFirstSale = 240;
constexpr int MostTutorialDays = 8;
/// The longest that a player may have to save up with nothing new to buy.
constexpr int MostDaysWithoutNews = 2;

// Steps count from 0, so with 12 objectives the steps 0 to 11 belong to the tutorial and 12 means
// that it is over.
bool IsTutorialOver() {
    return Save().GetTutorialStep() >= std::ssize(game::TutorialManager::Instance()->PlayerObjectives);
}

/// Works one day, checks the books and answers the profit.
double WorkOneDay(Playthrough& run, Shopkeeper& shopkeeper) {
    run.Step(base::Format("day {0}", DayNumber()));
    // Made before any work, because the day's walkouts, takings and profit are read from it
    // afterwards.
    const Ledger ledger(run);
    const int checkouts = Save().GetCheckouts();
    shopkeeper.WorkOutTheDay();
    // The closing figures go out before the two checks, so that they are there to read when one of
    // those throws.
    run.Step(base::Format(
        "closing: {0} sales, {1} walked out, takings ${2:F0}, profit ${3:F0}, balance ${4:F0}, level {5}",
        Save().GetCheckouts() - checkouts, ledger.Walkouts(), ledger.Takings(), ledger.Profit(),
        Save().GetDollars(), Save().GetStoreLevel() + 1));
    ledger.Audit();
    Require(ledger.Profit() > 0, "A day at market prices made no profit.");
    return ledger.Profit();
}

}  // namespace

void PlayOpening(Playthrough& run) {
    run.Step("the first screens");
    run.StartNewGame();
    driver::NameTheShop(run.Player(), "Sunny Mile");
    run.Step("the controls lesson");
    driver::PassControlsLesson(run.Player());

    base::Lifetime watching;
    // This runs at later checkouts too, hence TryAdd and not Set: the figure is to stay that of
    // the first sale.
    Game().OnCheckoutDone.Subscribe(&watching, [&] { run.figures.TryAdd("first_sale_s", run.Seconds()); });
    // Ends only if each lesson moves the saved step on. Step 0 is announced as lesson 1.
    while (Save().GetTutorialStep() < driver::TutorialLessons) {
        run.Step(base::Format("lesson {0}", Save().GetTutorialStep() + 1));
        driver::DoTutorialLesson(run.Player());
    }
    run.figures.Set("lessons_s", run.Seconds());
    Require(run.figures.At("first_sale_s") < LatestFirstSale, "The first sale came only after {0:F0} s.",
            run.figures.At("first_sale_s"));
}

void PlayFirstDay(Playthrough& run) {
    PlayOpening(run);

    run.Step("the rest of the day");
    // Declared before `watching`, so the flags outlive the lifetime that the handler is tied to.
    bool paidCash = false, paidByCard = false;
    base::Lifetime watching;
    // The screens are up for only part of a sale, so each frame is looked at, and one sighting
    // sets a flag for the rest of the day.
    run.FrameEnded.Subscribe(&watching, [&] {
        paidCash |= game::MainUi().GiveChangeScreen->IsVisible();
        paidByCard |= game::MainUi().TerminalScreen->IsVisible();
    });
    Shopkeeper shopkeeper(run, {});
    shopkeeper.WorkOutTheDay();
    Require(paidCash && paidByCard, "The day did not see both a cash and a card sale.");
    Require(Save().GetFuelOrders() > 0 && Save().GetFuelingWithoutHelp() > 0,
            "No fuel was ordered and sold.");

    run.Step("the end of the day, and a restart");
    shopkeeper.EndDay();
    RestartAndCompare(run);
    // The comparison shows only that nothing changed, so the day and the name are also held
    // against fixed values.
    Require(DayNumber() == 2 && Save().GetShopName() == "Sunny Mile", "The second day is not this shop's.");
    run.figures.Set("sales", Save().GetCheckouts());
    run.figures.Set("dollars", Save().GetDollars());
}

void PlayTutorial(Playthrough& run) {
    PlayOpening(run);
    Shopkeeper shopkeeper(run, {.expands = true});
    int lastNews = 1;
    shopkeeper.Bought.Subscribe(nullptr, [&](const std::string& what) {
        run.Step("bought " + what);
        ++run.figures["purchases"];
        lastNews = DayNumber();
    });

    run.Step("the rest of day 1");
    // Day 1 does not go through WorkOneDay, so it needs no profit and does not count towards the
    // lowest one.
    shopkeeper.WorkOutTheDay();
    run.figures.Set("day_s", run.Seconds());
    double lowestProfit = std::numeric_limits<double>::max();
    // Goes on until the tutorial is over and the requested day is reached. If it ends on day 5, a
    // request for 10 days plays on to day 10, and one for 3 still stops at day 5.
    while (!IsTutorialOver() || DayNumber() < run.options.days.value_or(0)) {
        // Checked before the next day begins: an unfinished tutorial may go from day 7 into day 8,
        // but not from day 8 into day 9.
        Require(IsTutorialOver() || DayNumber() < MostTutorialDays, "The tutorial is still at step {0}.",
                Save().GetTutorialStep() + 1);
        // Restarts in the evening, before EndDay, while PlayFirstDay does it on the morning after.
        RestartAndCompare(run);
        shopkeeper.EndDay();
        lowestProfit = std::min(lowestProfit, WorkOneDay(run, shopkeeper));
        // After a purchase on day 3, days 4 and 5 may pass without one. Day 6 fails, as 6 - 3 is
        // more than 2, unless nothing is left to buy.
        Require(DayNumber() - lastNews <= MostDaysWithoutNews || OwnsEverything(),
                "There has been nothing new to buy since day {0}.", lastNews);
        if (IsTutorialOver()) run.figures.TryAdd("tutorial_days", DayNumber());
    }
    Require(!game::MainUi().TutorialScreen->IsVisible(), "The tutorial's banner outlasts it.");
    run.figures.Set("days", DayNumber());
    run.figures.Set("lowest_profit", lowestProfit);
    run.figures.Set("level", Save().GetStoreLevel() + 1);
}

}  // namespace playtest
