#pragma once

#include <string>

#include "content/catalogue/catalogue.h"
#include "game/cars/client_car.h"
#include "game/cars/client_car_manager.h"
#include "game/checkout/checkout.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/gas_pump.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/save/data_saver.h"
#include "game/save/save_keys.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/store_client.h"
#include "game/supermarket/supermarket.h"
#include "game/support/game_test.h"
#include "game/wash/washing_station.h"

namespace game {
class CardboxGeneral;
class Shelf;
}  // namespace game

namespace tests {

/// The game with its shop closed, so that only those come whom the test sends.
class StationTest : public GameTest {
protected:
    using Car = engine::Ref<game::ClientCar>;
    using Client = engine::Ref<game::StoreClient>;
    enum class Driver { HelpsItself, WantsHelp };

    static constexpr float FuelPrice = 4;
    static constexpr float WashPrice = 15;
    static constexpr float StartingFluid = 100;

    /// Starts with petrol and the wash priced, and with cleaning fluid in stock.
    void StartInBusiness();
    void OpenShop();
    void SkipToNight();
    /// Fills the first shelf with a product at its market price.
    game::Shelf& StockShelf(int count);
    game::StoreService& Hire(std::string_view serviceId, int days = 1);

    Car SendToPump(Driver driver, int pump = 0);
    Car SendToWash(Driver driver);
    /// Someone on foot who wants that many products.
    Client SendShopper(int products);

    /// Runs until `done`, and ends the test with `what` if that takes too long.
    void Await(std::string_view what, const std::function<bool()>& done, double limitSeconds = 60);
    void AwaitHelpRequest(const Car& car);
    void AwaitDeparture(const Car& car);
    /// Has the player sit down and serve the next client.
    void ServeAtTill();

    using Boxes = std::vector<engine::Ref<game::CardboxGeneral>>;
    /// On a way that passes `place` heading along `heading`: a box alone and, a little beyond it, a stack of
    /// two, all at rest. A person pushes aside the one alone and the one on top, but walks through the one
    /// under it while it bears the other.
    static Boxes LayLooseBoxes(engine::Vec3 place, engine::Vec3 heading);
    enum LooseBox : std::size_t { Alone, UnderAnother, OnTop };
    /// Where each of them is now.
    static std::vector<engine::Vec3> PlacesOf(const Boxes& boxes);
    /// Those that reach more than 2 cm into anything solid but a person.
    static int SunkBoxes(const Boxes& boxes);
    /// Looks at boxes at every frame for those that stay sunk longer than one that lands takes to be parted
    /// from what it lands on.
    class SinkWatch {
    public:
        /// A box that falls lands a little into the ground and is out in a few steps, which `landingFrames`
        /// allows; where none falls, none may be sunk at any frame.
        static constexpr int LandingFrames = 15;

        explicit SinkWatch(Boxes watched, int landingFrames = LandingFrames)
            : boxes(std::move(watched)), frames(boxes.size()), landingFrames(landingFrames) {}
        void Look();
        /// Of those that have stayed sunk, the most at one time.
        int Lasting() const { return lasting; }

    private:
        Boxes boxes;
        std::vector<int> frames;  ///< For which each has been sunk.
        int landingFrames;
        int lasting = 0;
    };
    /// Those at rest with nothing under them.
    static int HangingBoxes(const Boxes& boxes);

    static game::DataSaver& Save() { return *game::DataSaver::Instance(); }
    static game::Supermarket& Shop();
    static game::Checkout& Till() { return *Shop().GetCheckouts().front(); }
    static game::GasPumpsManager& Pumps() { return *game::GasPumpsManager::Instance(); }
    static game::GasPump& Pump(int index = 0) { return *Pumps().GetGasPumps().at(index); }
    static game::FuelType& Fuel(int index = 0) { return content::TheCatalogue().fuels.at(index); }
    static game::FuelCistern& Cistern(int fuel = 0);
    static game::WashingStation& Wash();
    static float Fluid() { return content::TheCatalogue().cleaningFluids.front().GetAmount(); }
    static game::ClientCarManager& Traffic() { return *game::ClientCarManager::Instance(); }
    static game::ClientManager& Shoppers() { return *game::ClientManager::Instance(); }
    static bool IsEndOfDayOffered();

    /// Dollars taken since `StartInBusiness`.
    float Takings() const { return Save().GetDollars() - openingBalance; }
    /// Whether the client's newest speech bubble holds the string of that key.
    static bool Says(const Client& client, std::string_view key);
    static std::string Bubble(const Client& client);

private:
    float openingBalance = 0;
};

}  // namespace tests
