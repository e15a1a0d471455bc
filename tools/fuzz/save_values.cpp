// Whatever numbers a save holds that the game loads, each is read within what it can mean: the clocks and
// counters that show them never meet a number they cannot convert, and no piece of furniture stands off the
// grounds, where physics cannot take it.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "base/runtime.h"
#include "content/site_plan.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "game/furniture/furniture_manager.h"
#include "game/gym/gym_machine_manager.h"
#include "game/orders/product_manager.h"
#include "game/save/data_saver.h"
#include "game/save/save_ranges.h"
#include "game/save/save_slots.h"
#include "game/screens/screen_support.h"
#include "game/utility/utils.h"

namespace {

using namespace game;

// Aborts in every build, unlike assert, which NDEBUG removes.
void Require(bool held) {
    if (!held) std::abort();
}

// Both ends are included. A NaN fails both comparisons, so it is refused without a check of its
// own.
bool Within(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

void RequireCount(int count) {
    Require(Within(count, 0, save_ranges::MostCount));
}

// Angles may be negative, up to one whole turn either way on each axis.
void RequireTurn(engine::Vec3 angles) {
    for (int axis = 0; axis < 3; ++axis)
        Require(Within(angles[axis], -save_ranges::DegreesPerTurn, save_ranges::DegreesPerTurn));
}

// The range is checked before the wait is formatted and priced. Both results are dropped, because
// the calls are made only to run their conversions on the value.
void ShowWait(float seconds) {
    Require(Within(seconds, 0, save_ranges::LongestWaitSeconds));
    Utils::FormatTime(seconds);
    SpeedUpPrice(seconds);
}

void ReadMoneyAndTimes(DataSaver& saver) {
    Require(Within(saver.GetDollars(), 0, save_ranges::MostDollars));
    Require(Within(saver.GetDayTime(), 0, save_ranges::SecondsPerDay));
    Utils::GetHourTime(saver.GetDayTime());
    ShowWait(saver.GetFuelDeliveryData().RemainTime);
    ShowWait(saver.GetCleaningFluidDeliveryData().RemainTime);
    for (const auto& amounts : {saver.GetCisternsStates(), saver.GetCleaningFluidsStates()}) {
        // Refuses negative amounts and NaN; no upper limit is checked here.
        for (const auto& [id, amount] : amounts) Require(amount >= 0);
    }
    constexpr int IdsTried = 10;
    // Asks for ids 0 to 9 whether or not the save mentions them, so prices for unknown ids have to
    // be in range too.
    for (int id = 0; id < IdsTried; ++id) {
        for (const auto price : {&DataSaver::GetProductPrice, &DataSaver::GetFuelTypePrice,
                                 &DataSaver::GetCleaningFluidPrice, &DataSaver::GetGymMachineUsePrice})
            Require(Within((saver.*price)(id), 0, save_ranges::MostDollars));
    }
    // Adds the largest amount to whatever the save held. A balance of 5 would come to 5 over the
    // limit, yet it must still read as no more than MostDollars. This changes the saver, so it
    // comes after the first check of the balance.
    saver.IncreaseDollars(save_ranges::MostDollars);
    Require(Within(saver.GetDollars(), 0, save_ranges::MostDollars));
}

void ReadCounters(DataSaver& saver) {
    for (const auto counter :
         {&DataSaver::GetPremium, &DataSaver::GetCheckouts, &DataSaver::GetGameRuns,
          &DataSaver::GetStoreLevel, &DataSaver::GetTutorialStep, &DataSaver::GetStoreEnlargements,
          &DataSaver::GetFuelOrders, &DataSaver::GetFuelingHelp, &DataSaver::GetFuelingWithoutHelp,
          &DataSaver::GetWashingHelp, &DataSaver::GetWashingWithoutHelp, &DataSaver::GetDayNumber,
          &DataSaver::GetAppRateCooldownDays, &DataSaver::GetOrdersDone})
        RequireCount((saver.*counter)());
    // The same test at the upper end for counters: a premium or level already at the limit must
    // not leave the range when it is raised.
    saver.IncreasePremium(save_ranges::MostCount);
    saver.IncreaseStoreLevel();
    RequireCount(saver.GetPremium());
    RequireCount(saver.GetStoreLevel());
}

void ReadFloor(DataSaver& saver) {
    // Shelves and gym machines share the furniture fields, so one check serves both.
    const auto readPiece = [](const FurnitureSaveTable& piece) {
        Require(content::site::Grounds.Contains(piece.FurniturePosition));
        RequireTurn(piece.FurnitureRotation);
        RequireCount(piece.FurnitureIndex);
    };
    for (const ShelfSaveTable& shelf : saver.LoadShelves()) {
        readPiece(shelf);
        for (const auto& row : shelf.Products) RequireCount(row.productCount);
    }
    for (const GymMachineSaveTable& machine : saver.LoadGymMachines()) {
        readPiece(machine);
        RequireCount(machine.UsesCountToBroke);
        RequireCount(machine.UsesCountToDirty);
    }
    // The floor puts a box back in the delivery area when it lies off the grounds.
    for (const CardboxSaveTable& box : saver.LoadCardboxes()) {
        // Boxes need only a finite position, not one within the grounds as furniture does.
        for (int axis = 0; axis < 3; ++axis) Require(std::isfinite(box.Position[axis]));
        RequireTurn(box.Rotation);
        RequireCount(box.ProductsNumber);
    }
    for (const auto& stock : {saver.GetWarehouseProducts(), saver.GetWarehouseFurniture()}) {
        for (const WarehouseProductSaveTable& record : stock) RequireCount(record.ProductCount);
    }
}

void ReadOrdersAndServices(DataSaver& saver) {
    for (const CartEntry& order : saver.LoadOrders()) {
        // Checks the amount against the cart's own limit, which is narrower in purpose than the
        // general one for counts.
        Require(Within(order.Amount(), 0, CartEntry::MostBoxes));
        ShowWait(order.RemainingOrderTime());
    }
    for (const auto& service : saver.LoadActiveStoreServices()) {
        // Start and end are checked separately; their order is not.
        for (const GameTimeSpan& moment : {service.Start, service.End}) {
            RequireCount(moment.Day);
            Require(Within(moment.DayTime, 0, save_ranges::SecondsPerDay));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("forecourt-fuzz-" + std::to_string(getpid()));
    {
        // The inner scope ends the runtime, and the nodes made under it, before the folder it uses
        // is removed.
        const base::Runtime runtime({.paths = {folder, folder, folder}});
        // The input becomes the file of slot 0. It has to be there before LoadData, and its path
        // needs the runtime's folders.
        engine::WriteFileDurably(save_slots::GetPath(0), {reinterpret_cast<const char*>(data), size});
        // Orders find their products through these; without a catalogue they know none.
        engine::CreateNode("Products").Add<ProductManager>();
        engine::CreateNode("Furniture").Add<FurnitureManager>();
        engine::CreateNode("Gym").Add<GymMachineManager>();
        auto& saver = engine::CreateNode("Save").Add<DataSaver>();
        // Set before loading, and the same area that ReadFloor later holds every piece of
        // furniture to.
        saver.Grounds = content::site::Grounds;
        saver.LoadData(false);
        // The readers share one saver, and the first two also raise money, premium and level, so
        // later checks see those changed values.
        ReadMoneyAndTimes(saver);
        ReadCounters(saver);
        ReadFloor(saver);
        ReadOrdersAndServices(saver);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
