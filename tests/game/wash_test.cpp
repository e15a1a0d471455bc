/*
 * Follows cars through the washing station, from their arrival to the payment, with the machine,
 * with the gun in the player's hand and with no fluid left. A driver who helps itself leaves the
 * wash to the machine and pays at the till, while one who wants help waits for the player and pays
 * on the spot. The tests judge a wash by the car's texture, the fluid used up and the Takings.
 */
#include "driver/chores_shop.h"
#include "driver/chores_station.h"
#include "engine/platform/application.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "game/checkout/payment_object.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/shelving/shelf.h"
#include "game/support/station_test.h"
#include "game/wash/washing_minigame_manager.h"
#include "game/wash/washing_stations_manager.h"

namespace tests {
namespace {

using namespace game;
using testing::AnyOf;

class WashTest : public StationTest {
protected:
    // A wash shows as a change of texture on the body's material, so the car is dirty as long as
    // that material still has the dirt texture.
    static bool IsDirty(const Car& car) {
        return car->bodyRenderer->Materials()[car->bodyMaterialIndex]->texture == car->dirtTexture;
    }
};

TEST_F(WashTest, TheMachineWashesACarWhoseDriverPaysAtTheTillBeforeTheDayMayEnd) {
    StartInBusiness();
    const Car car = SendToWash(Driver::HelpsItself);
    // Night falls with the car still on the site, so the day must not end before it has left.
    SkipToNight();
    EXPECT_FALSE(Wash().IsAvailable());
    Await("the machine starts", [] { return Wash().IsAutoWashingOn(); });
    // Stops 0.1 seconds short of the end of the wash. The 0.2 seconds that follow lead 0.1 past
    // it, so the car must turn clean in between.
    RunSeconds(Wash().AutoWashingDuration - 0.1);
    EXPECT_TRUE(IsDirty(car));
    RunSeconds(0.2);
    EXPECT_FALSE(IsDirty(car));
    EXPECT_THAT(StartingFluid - Fluid(), AnyOf(10, 20));
    EXPECT_EQ(Save().GetWashingWithoutHelp(), 1);

    ServeAtTill();
    EXPECT_NEAR(Takings(), WashPrice, 0.005);
    // The payment alone is not enough: the day is held up until the car departs.
    EXPECT_FALSE(IsEndOfDayOffered());
    AwaitDeparture(car);
    EXPECT_TRUE(Wash().IsAvailable());
    Await("the day may end", IsEndOfDayOffered, 1);
}

TEST_F(WashTest, ThePlayerWashesACarByHandAndIsPaidOnTheSpot) {
    StartInBusiness();
    const Car car = SendToWash(Driver::WantsHelp);
    AwaitHelpRequest(car);
    driver::HelpDriver(Player(), *car);

    EXPECT_FALSE(IsDirty(car));
    EXPECT_FALSE(Wash().WashingParticles->emitting);
    EXPECT_FALSE(PlayerManager::Instance()->PlayerObject()->CurrentTool());
    EXPECT_NEAR(Takings(), WashPrice, 0.005);
    EXPECT_THAT(StartingFluid - Fluid(), AnyOf(10, 20));
    EXPECT_EQ(Save().GetWashingHelp(), 1);
    AwaitDeparture(car);
}

TEST_F(WashTest, TheGunWorksOnlyOnTheCarAndNotFromTheWalkingSideOfTheScreen) {
    StartInBusiness();
    const Car car = SendToWash(Driver::WantsHelp);
    AwaitHelpRequest(car);
    Player().Use(Wash());
    Player().WalkTo(car->GetNode().ToWorld({-2, 0, 0}), 0.5f);
    // Gives the progress made in one second of holding as a share of what that second can yield,
    // so about 1 is washing all the time and 0 is none. The press lies at `screenShare` of the
    // width and 0.7 of the height.
    const auto progressFromHolding = [&](engine::Vec3 aim, float screenShare) {
        const WashingMinigameManager& wash = *WashingMinigameManager::Instance();
        const float before = wash.Progress();
        Player().LookAt(car->GetNode().ToWorld(aim));
        Player().Press(engine::Screen().Size() * engine::Vec2(screenShare, 0.7f));
        RunSeconds(1);
        Player().Release();
        return (wash.Progress() - before) / wash.progressSpeed;
    };
    // A press at 0.36 of the width washes, while 0.3 below, with the same aim, falls on the side
    // for walking and adds nothing.
    EXPECT_GT(progressFromHolding({0, 0.7f, 0}, 0.36f), 0.95f);
    RunSeconds(0.3);
    EXPECT_FALSE(Wash().WashingParticles->emitting);
    // Turning to aim holds the pointer too, so the aim is taken before each measurement.
    EXPECT_EQ(progressFromHolding({0, 0.7f, 0}, 0.3f), 0);
    // Aims five units above the car's origin, with the press in the middle of the screen, so only
    // the aim can be what stops the wash.
    Player().LookAt(car->GetNode().ToWorld({0, 5, 0}));
    EXPECT_EQ(progressFromHolding({0, 5, 0}, 0.5f), 0);
}

TEST_F(WashTest, DriversTurnBackWhenTheFluidHasRunOut) {
    StartInBusiness();
    WashingStationsManager& manager = *WashingStationsManager::Instance();
    // Leaves 1 of 100: the station still takes cars but shows that its supply is low.
    manager.DecreaseCleaningFluidAmount(0, StartingFluid - 1);
    EXPECT_TRUE(Wash().IsAvailable());
    EXPECT_TRUE(Wash().lowSupplyInfo->IsActiveSelf());
    // Takes 20 from the 1 that is left, and the amount stops at 0 instead of going below.
    manager.DecreaseCleaningFluidAmount(0, 20);
    EXPECT_EQ(Fluid(), 0);
    EXPECT_FALSE(Wash().IsAvailable());
    EXPECT_EQ(manager.GetCleaningFluidAmount(7), 0);

    for (const Driver driver : {Driver::HelpsItself, Driver::WantsHelp}) {
        const Car car = SendToWash(driver);
        Await("the complaint", [&] { return Says(car->StoreClient(), "CLIENT_INFO_EMPTY_WASHING_STATION"); });
        AwaitDeparture(car);
        EXPECT_TRUE(IsDirty(car));
    }
    EXPECT_EQ(Takings(), 0);
}

TEST_F(WashTest, WithTheGunInHandNothingInTheShopAnswers) {
    StartInBusiness();
    const Shelf& shelf = StockShelf(1);
    AwaitHelpRequest(SendToWash(Driver::WantsHelp));
    Player().Use(Wash());
    InteractionSystem& system = *InteractionSystem::Instance();
    Player().LookAt(shelf.GetNode().Position());
    Player().Press(engine::Screen().Size() / 2.f);
    // Holds the press on the shelf for two seconds, and still no product may end up in the
    // player's grasp.
    RunSeconds(2);
    Player().Release();
    EXPECT_FALSE(system.GetGrabbedObject());
    EXPECT_FALSE(Till().CanBeInteracted(system));
}

TEST_F(WashTest, CashTakenFromTheSeatAtTheTillLeavesTheWayOutOfIt) {
    StartInBusiness();
    const Car car = SendToWash(Driver::WantsHelp);
    AwaitHelpRequest(car);
    // Only washes, without collecting, so that the cash is still held out when the player sits at
    // the till.
    driver::WashByHand(Player(), *car);
    driver::SitAtTill(Player());
    car->StoreClient()->PaymentObject()->OnInteraction(true);
    EXPECT_NEAR(Takings(), WashPrice, 0.005);
    // Taking the cash must not remove the action for getting up, or the player would be stuck in
    // the seat.
    EXPECT_TRUE(driver::FindAction(ActionType::LEAVE));
}

}  // namespace
}  // namespace tests
