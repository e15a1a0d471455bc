#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "base/runtime.h"
#include "driver/player.h"
#include "game/orders/cart_entry.h"

namespace game {
class Supermarket;
}

namespace bench {

/// A new, empty folder, which goes with all that it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// The full station without a window, on a stepped clock, in a rush hour that never ends: a shopper or a car
/// comes whenever there is room for one. It has been playing for long enough to fill up.
class Station {
public:
    static constexpr std::uint64_t Seed = 1;
    /// Enough that 3,000 are left after a day's sales.
    static constexpr int UsualItems = 3400;
    /// What a player who orders much may have on the lot beside the usual 30: 1,500 boxes, as after a night
    /// away. The pile of the three deliveries of a hundred that the yard by the pad holds, and in rows out of
    /// the cars' way the rest, such as a player carries off the pile to make room for more.
    static constexpr int Deliveries = 3;
    static constexpr int BoxesInRows = 1500 - Deliveries * game::CartEntry::MostBoxes;
    /// Enough of a pile to show that it lands and is played beside, while it lands and settles in seconds.
    static constexpr int QuickDeliveries = 1;

    /// With `deliveries`, the lot with boxes: the rows, and the pile of that many deliveries, landed by the
    /// game and at rest.
    explicit Station(int items = UsualItems, int deliveries = 0);

    /// Leaves the station's save in a data folder. No runtime may exist.
    static void SaveInto(const std::string& dataFolder);
    /// The same with the lot with boxes, as play leaves it. No runtime may exist.
    static void SaveWithBoxesInto(const std::string& dataFolder, int deliveries);

    driver::Player& Player() { return player; }
    /// Fills the tanks and closes what has popped up, either of which would bring trade to a halt.
    void KeepBusy();
    /// Throws when the game has logged an error: its figures would be those of a broken game.
    void RequireNoErrors() const;
    /// The same when a box lies still inside another, the ground or a wall, or in the air.
    static void RequireBoxesInPlace();

private:
    void NoteError(const std::string& text);

    mutable std::mutex errorMutex;
    std::string firstError;
    ScratchFolder folder;
    std::shared_ptr<base::SteppedClock> clock = std::make_shared<base::SteppedClock>();
    base::Runtime runtime;
    driver::Player player{*clock};
};

struct Census {
    int items = 0;  ///< On the shelves.
    int shoppers = 0;
    int cars = 0;
    int workers = 0;
};

Census TakeCensus();
game::Supermarket& Shop();

}  // namespace bench
