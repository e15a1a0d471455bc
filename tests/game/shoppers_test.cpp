/*
 * Checks how shoppers, drivers and passers-by appear, walk, queue, pay and give up. A typical test
 * opens the business, sends one or more clients and lets the game run until a condition holds. The
 * client references turn false once the person has left the game, which is how the tests notice a
 * departure. The last test instead moves the player around a speaking driver and measures the
 * speech bubble in screen pixels.
 */
#include <set>

#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/boxes/cardbox_general.h"
#include "game/checkout/payment_object.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/shoppers/client_model.h"
#include "game/shoppers/client_spawner.h"
#include "game/shoppers/walking_client.h"
#include "game/support/station_test.h"
#include "game/utility/followers.h"
#include "wrenly/list_extensions.h"

namespace tests {
namespace {

using namespace game;
using ShoppersTest = StationTest;

// Far outside the shop; a door point put here cannot be reached.
const engine::Vec3 OffTheMap{0, 0, 500};

TEST_F(ShoppersTest, ARandomItemIsAnyElementOrTheDefault) {
    using Wrenly::Utils::ListExtensions::RandomItem;
    // An empty list and a null list both give the type's default value instead of failing.
    EXPECT_EQ(RandomItem(std::vector<engine::Color>{}), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(RandomItem(static_cast<const std::vector<int>*>(nullptr)), 0);

    std::set<int> drawn;
    // With even odds, the chance that 50 draws miss one of the three values is about 3 * (2/3)^50,
    // or 5 in a billion.
    for (int draw = 0; draw < 50; ++draw) drawn.insert(RandomItem(std::vector{1, 2, 3}));
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3));
}

TEST_F(ShoppersTest, EveryAllowedLookIsUsedBeforeOneRepeats) {
    ClientSpawner& spawner = engine::CreateNode("Spawner").Add<ClientSpawner>();
    for (const char* name : {"A", "B", "Banned", "C"}) {
        spawner.ClientTemplates.push_back({name, [](engine::Node& node) { node.Add<WalkingClient>(); }});
    }
    // Indices count from 0, so 2 is the template named "Banned".
    spawner.ProhibitedClientTemplatesIndices = {2};

    for (int round = 0; round < 3; ++round) {
        std::set<std::string> names;
        // A set drops repeats, so a look used twice within a round would leave fewer than three
        // names. Three rounds show that the looks come round again once all are used.
        for (int i = 0; i < 3; ++i) names.insert(spawner.SpawnPerson(spawner.GetNode()).GetNode().Name());
        EXPECT_THAT(names, testing::ElementsAre("A", "B", "C"));
    }
}

TEST_F(ShoppersTest, ShoppersComeOnlyAfterTheFirstSaleAndNeverMoreThanFour) {
    Start();
    StockShelf(8);
    OpenShop();
    RunSeconds(20);
    EXPECT_THAT(Shoppers().ShoppingClients(), testing::IsEmpty());
    // Passers-by do appear in the same 20 seconds, so the lack of shoppers is not a lack of
    // people.
    EXPECT_GE(Shoppers().CitizenSpawner->GetNode().GetAllInChildren<WalkingClient>().size(), 2u);

    Save().IncreaseCheckouts(1);
    RunFrames(2);
    EXPECT_EQ(Shoppers().ShoppingClients().size(), 1u);
    RunSeconds(90);
    // Nobody serves the till, so the shoppers pile up in the queue, and 90 seconds bring no fifth
    // one.
    EXPECT_EQ(Shoppers().ShoppingClients().size(), 4u);
    EXPECT_EQ(Till().GetQueueLength(), 4);
}

TEST_F(ShoppersTest, NoShopperComesWhileADriverWaitsForHelp) {
    SetSaved(keys::Checkouts, 1);
    StartInBusiness();
    StockShelf(8);
    const Car car = SendToPump(Driver::WantsHelp);
    AwaitHelpRequest(car);
    // Asks for a shopper directly, so the refusal shows at once. Ending the driver's wait for help
    // is all that changes before the same call succeeds.
    EXPECT_FALSE(Shoppers().TryGenerateNewClient());

    car->StopClientWaitingForFuelingHelpObjects();
    EXPECT_TRUE(Shoppers().TryGenerateNewClient());
}

TEST_F(ShoppersTest, ShoppersQueueAndPayThePriceOnTheShelfFirstInCashThenByCard) {
    StartInBusiness();
    Shelf& shelf = StockShelf(8);
    ProductData& product = *shelf.CurrentProductType();
    const float price = product.MyStorePrice();
    const Client shoppers[] = {SendShopper(2), SendShopper(3)};
    EXPECT_TRUE(shoppers[0]->ClientModel().ShoppingBag->IsActiveSelf());
    Await("both queue", [&] { return Till().GetQueueLength() == 2; });
    // Raised after both have taken their goods. The takings must still be 5 times the old price,
    // for 2 and 3 pieces; charging the new one would give 5 more.
    product.SetMyStorePrice(price + 1);

    std::vector<CheckoutType> payments;
    Player().FrameEnded.Subscribe(nullptr, [&] {
        const Client client = Till().CurrentClient();
        // Records each payment once, though this runs every frame. With no checkouts and an empty
        // list the first payment is added; then 1 against 0 blocks further entries until that
        // checkout is counted, and 1 against 1 lets the second in.
        if (client && client->PaymentObject() && std::ssize(payments) == Save().GetCheckouts()) {
            payments.push_back(client->PaymentObject()->PaymentType);
        }
    });
    ServeAtTill();
    ServeAtTill();

    EXPECT_THAT(payments, testing::ElementsAre(CheckoutType::Cash, CheckoutType::Card));
    EXPECT_NEAR(Takings(), 5 * price, 0.005);
    // 8 pieces less the 2 and 3 that were bought.
    EXPECT_EQ(shelf.Products().size(), 3u);
    Await("both have gone", [&] { return !shoppers[0] && !shoppers[1]; });
}

TEST_F(ShoppersTest, AShopperLeavesEmptyHandedWhenThePriceIsTooHigh) {
    Start();
    Shelf& shelf = StockShelf(3);
    // Twice the market price is enough to put the shopper off, and all 3 pieces stay on the shelf.
    shelf.CurrentProductType()->SetMyStorePrice(2 * shelf.CurrentProductType()->marketPrice);
    const Client shopper = SendShopper(2);
    Await("the shopper has gone", [&] { return !shopper; });
    EXPECT_EQ(shelf.Products().size(), 3u);
}

TEST_F(ShoppersTest, ACupboardThatVanishesIsAVisitWithoutBuying) {
    // The cupboard goes once while the shopper is still on the way and once after a first piece
    // has been taken. Even then the shopper must leave without joining the queue.
    for (const bool whileReaching : {false, true}) {
        whileReaching ? RestartAfterCrash() : Start();
        StockShelf(3);
        const Client shopper = SendShopper(1);
        if (whileReaching)
            Await("the shopper reaches out", [&] { return !shopper->BoughtProducts().empty(); });

        Cupboard& cupboard = *Shop().GetCupboards().front();
        // The shop drops the cupboard from its furniture before the node is destroyed, so that its
        // list does not keep a cupboard that is going away.
        Shop().RemoveFurniture(cupboard);
        cupboard.GetNode().Destroy();
        Await("the shopper has gone", [&] { return !shopper; });
        EXPECT_EQ(Till().GetQueueLength(), 0);
    }
}

TEST_F(ShoppersTest, PeopleWhoWereWalledInGoOnOnceTheWayIsClear) {
    StartInBusiness();
    StockShelf(8);
    const Client shoppers[] = {SendShopper(1), SendShopper(1)};
    // A shopper can count towards the queue while still walking to a place in it, so standing
    // still is checked as well.
    Await("both stand in the queue", [&] {
        return Till().GetQueueLength() == 2 && !shoppers[0]->WalkingClient().IsWalking() &&
               !shoppers[1]->WalkingClient().IsWalking();
    });
    engine::Node& wall = engine::CreateNode("Wall");
    wall.SetPosition(Till().GetNode().Position());
    wall.Add<engine::BoxCollider>(engine::Vec3(16, 6, 16));
    // The wall blocks the paths only once the navigation mesh is rebuilt, and the same holds for
    // opening them again below.
    Shop().UpdateNavmesh();
    // The till and the hired cashier now work without the player, so walking is all that holds the
    // shoppers up.
    Till().AutoProceedWithPayment();
    Hire("cashier_worker");
    RunSeconds(20);
    ASSERT_TRUE(shoppers[0] && shoppers[1]);

    // Removed at once rather than later, because the mesh is rebuilt on the next line and must no
    // longer find the wall.
    wall.DestroyNow();
    Shop().UpdateNavmesh();
    Await("both have paid and gone", [&] { return !shoppers[0] && !shoppers[1]; });
    EXPECT_EQ(Save().GetCheckouts(), 2);
}

TEST_F(ShoppersTest, APasserByPushesLooseBoxesOutOfTheWayAndDrivesNoneIntoTheGroundOrEachOther) {
    constexpr float Shoved = 0.2f;
    StartInBusiness();
    const auto& ends = Shoppers().CitizenSpawner->CitizensSpawnPoints;
    ASSERT_GE(ends.size(), 2u);
    const engine::Vec3 from = ends[0]->Position(), to = ends[1]->Position();
    // The boxes lie halfway between the two spawn points, lined up with the route. The direction
    // is flattened so that a difference in height does not tilt the row.
    const Boxes boxes =
        LayLooseBoxes(glm::mix(from, to, 0.5f), glm::normalize((to - from) * engine::Vec3(1, 0, 1)));
    // Lets the boxes come to rest first, or their settling would pass for a push when the places
    // are compared.
    RunSeconds(3);
    const std::vector<engine::Vec3> places = PlacesOf(boxes);
    ASSERT_EQ(SunkBoxes(boxes), 0);

    const engine::Ref<engine::Node> passerBy = Shoppers().CitizenSpawner->SpawnNextCitizen();
    SinkWatch watch(boxes);
    Await(
        "the passer-by has gone by",
        [&] {
            // Looks at the boxes on every check during the walk; the counts after it see only
            // where they end up.
            watch.Look();
            return !passerBy;
        },
        120);
    RunSeconds(3);
    EXPECT_EQ(watch.Lasting(), 0);
    EXPECT_EQ(SunkBoxes(boxes), 0);
    EXPECT_EQ(HangingBoxes(boxes), 0);
    // Only these two boxes have to move by more than 0.2. The others just must not sink or hang.
    for (const std::size_t i : {Alone, OnTop})
        EXPECT_GT(glm::distance(boxes[i]->GetNode().Position(), places[i]), Shoved) << "box " << i;
}

TEST_F(ShoppersTest, ADriverAtTheDoorKeepsTryingAFullQueue) {
    StartInBusiness();
    // Leaves a single place, the one at the checkout itself, and keeps the real places for later.
    // The driver then finds the queue full although nobody is in it.
    const auto spots = std::exchange(Till().queuePositions, {Till().GetCheckoutPosition()});
    const Client driver = SendToPump(Driver::HelpsItself)->StoreClient();
    Await("the first complaint", [&] { return Says(driver, "CLIENT_INFO_1"); });
    // A second, different complaint soon after the first shows that the driver has tried again.
    Await("the second complaint", [&] { return Says(driver, "CLIENT_INFO_2"); }, 2.1);

    Till().queuePositions = spots;
    Await("the driver is at the till", [&] { return driver->WhileCheckout(); });
}

TEST_F(ShoppersTest, ADriverWhoCannotGetInGivesUpAndLetsTheDayEnd) {
    StartInBusiness();
    Shop().DoorPoint->SetPosition(OffTheMap);
    const Car car = SendToWash(Driver::HelpsItself);
    SkipToNight();
    Await("the driver gives up", [&] { return Says(car->StoreClient(), "CLIENT_INFO_0"); });
    // The day cannot end while the driver is still around, even at night; it is offered within a
    // second of the departure.
    EXPECT_FALSE(IsEndOfDayOffered());

    AwaitDeparture(car);
    Await("the day may end", IsEndOfDayOffered, 1);
    EXPECT_EQ(Takings(), 0);
}

TEST_F(ShoppersTest, AGameLoadedAtNightMayEndItsDayAtOnce) {
    Start();
    SkipToNight();
    // The offer must be worked out on loading, since no client leaves after the restart to bring
    // it about.
    Restart();
    EXPECT_TRUE(IsEndOfDayOffered());
}

// Takes the newest child of the client's info point, so the client must be showing a bubble when
// this is called.
game::Info3dObject& InfoOf(const engine::Ref<game::StoreClient>& client) {
    return *client->InfoPos->Children().back()->Get<game::Info3dObject>();
}

/// Stands the player there, with the eye on the point.
void LookFrom(engine::Vec3 feet, engine::Vec3 point) {
    game::PlayerObject& body = *game::PlayerManager::Instance()->PlayerObject();
    body.GetNode().SetWorldPose({feet});
    // Measured after the body has moved, because the eye moves with it.
    const engine::Vec3 sight = point - body.CameraTransform()->Position();
    const float yaw = glm::degrees(std::atan2(sight.x, sight.z));
    // Looking up is a negative pitch: a point 1 above the eye and 1 away gives -45. The body takes
    // the yaw and the camera only the pitch.
    const float pitch = -glm::degrees(std::atan2(sight.y, glm::length(engine::Vec2(sight.x, sight.z))));
    body.GetNode().SetLocalRotation(engine::FromEuler({0, yaw, 0}));
    body.CameraTransform()->SetLocalEulerAngles({pitch, 0, 0});
}

/// The lowest point of the client's speech bubble and the highest of the client, in pixels from the bottom.
std::pair<float, float> BubbleAndSpeakerOnScreen(const engine::Ref<game::StoreClient>& client) {
    const engine::Camera& camera = *engine::Camera::Main();
    const auto height = [&camera](const engine::Node& node, engine::Vec3 point) {
        return camera.WorldToScreen(node.ToWorld(point)).y;
    };
    engine::Node& pill = *InfoOf(client).label->GetNode().Parent();
    const engine::Rect rect = engine::RectOf(pill).LocalRect();
    float bubbleBottom = 1e9f;
    // All four corners are projected, as the view decides which of them ends up lowest.
    for (const engine::Vec2& corner :
         {rect.Min(), rect.Max(), engine::Vec2(rect.x, rect.Max().y), engine::Vec2(rect.Max().x, rect.y)})
        bubbleBottom = std::min(bubbleBottom, height(pill, engine::Vec3(corner, 0)));
    float speakerTop = -1e9f;
    for (const auto& part : client->GetNode().GetAllInChildren<engine::MeshRenderer>()) {
        // The bubble hangs under the client too. Counting its meshes would raise the speaker's top
        // to the bubble itself.
        if (part->GetNode().IsUnder(*client->InfoPos)) continue;
        const engine::Bounds bounds = part->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number pick the side on each axis: 5 is binary 101, which
            // gives the largest x, the smallest y and the largest z.
            const engine::Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x,
                                     corner & 2 ? bounds.max.y : bounds.min.y,
                                     corner & 4 ? bounds.max.z : bounds.min.z};
            speakerTop = std::max(speakerTop, camera.WorldToScreen(point).y);
        }
    }
    return {bubbleBottom, speakerTop};
}

TEST_F(ShoppersTest, ASpeechBubbleFacesThePlayerAboveItsSpeakerFromNearAndFar) {
    StartInBusiness();
    const Car car = SendToPump(Driver::WantsHelp);
    AwaitHelpRequest(car);
    const Client driver = car->StoreClient();
    RunSeconds(1);
    const engine::Vec3 mouth = driver->InfoPos->Position();
    for (const float distance : {1.5f, 3.f, 6.f, 12.f}) {
        for (const float bearing : {0.f, 120.f, 240.f}) {
            // Bearing 0 stands the player on the +z side of the mouth and the others go round it,
            // making 12 views in all. The height is then set to the ground.
            engine::Vec3 feet = mouth + engine::FromEuler({0, bearing, 0}) * engine::Vec3(0, 0, distance);
            feet.y = 0;
            LookFrom(feet, mouth);
            // Gives the bubble time to turn towards the moved camera before it is measured.
            RunFrames(2);
            const auto [bubbleBottom, speakerTop] = BubbleAndSpeakerOnScreen(driver);
            EXPECT_GT(bubbleBottom, speakerTop) << distance << " m at " << bearing;
            const engine::Node& pill = *InfoOf(driver).label->GetNode().Parent();
            // A dot product above 0.99 allows the bubble to be turned away from the eye by about 8
            // degrees at most.
            const engine::Vec3 toEye = engine::Camera::Main()->GetNode().Position() - pill.Position();
            // A sign is read from the side its -z axis points to.
            EXPECT_GT(glm::dot(glm::normalize(toEye), -pill.Forward()), 0.99f)
                << distance << " m at " << bearing;
        }
    }
}

}  // namespace
}  // namespace tests
