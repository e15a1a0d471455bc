#pragma once

#include <functional>
#include <string>

#include "playtest/playthrough.h"

namespace playtest {

/// A sensible player who keeps the station going at market prices. It remembers nothing: each chore is chosen
/// from what the scene shows, so it can take over a game in any state.
class Shopkeeper {
public:
    struct Habits {
        bool hires = false;    ///< Keeps all three workers.
        bool expands = false;  ///< Buys licences, pumps, sections and furniture as soon as it can.
    };

    Shopkeeper(Playthrough& run, Habits habits) : run(run), habits(habits) {}

    /// With the name of the licence, pump or section.
    base::Event<const std::string&> Bought;

    /// Day after day if need be. `done` is asked between chores, before a popup is closed.
    void WorkUntil(std::string_view what, const std::function<bool()>& done);
    /// Until it is night and everyone has gone.
    void WorkOutTheDay();
    void EndDay();

private:
    /// The most urgent one, if there is any, and a short rest.
    void DoChore();
    void DoChoresUntil(std::string_view what, const std::function<bool()>& done, double limitSeconds);

    // Each of these answers whether it found something to do.
    bool ServeAtTill();
    bool HelpDriver();
    /// From a driver served by the player, whose cash a popup may have kept the player from taking.
    bool TakeCash();
    bool OpenUp();
    bool Hire();
    bool SetPrices();
    bool OrderFuel();
    bool OrderFluid();
    bool ShelveBox();
    bool OrderGoods();
    bool UnpackFurniture();
    bool OrderFurniture();
    bool Expand();

    driver::Player& Player() { return run.Player(); }

    Playthrough& run;
    Habits habits;
};

}  // namespace playtest
