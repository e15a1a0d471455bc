/*
 * Follows gym visitors from the band to the till in a shop whose machines come from a prepared
 * save. Each test starts the game, sends a visitor with a list of wanted trainings and waits for
 * the states the visitor passes through. The reservation on a machine and the visitor's own record
 * of used machines show which way the visit went, and the record decides the price.
 */
#include "game/gym/gym_band.h"
#include "game/gym/gym_machine.h"
#include "game/shoppers/client_spawner.h"
#include "game/support/station_test.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;
using testing::HasSubstr;

/// A shop with the catalogue's first two gym machines in it.
class GymVisitTest : public StationTest {
protected:
    // The constructor runs before SetUp and the test body, so the machines are in the save before
    // a game is started. The stored count has to match the number of indexed entries, here 2 for
    // the indices 0 and 1.
    GymVisitTest() {
        const keys::List& list = keys::GymMachines;
        firstSave.Set(list.countEntry, list.countKey, 2);
        for (const int index : {0, 1}) {
            GymMachineSaveTable machine;
            machine.FurnitureIndex = index;
            machine.FurnitureTypeId = TheCatalogue().gymMachines[index].productId;
            machine.FurniturePosition = {index == 0 ? 4.5f : -0.5f, 0, 4.5f};
            firstSave.Set(list.entry, std::string(list.prefix) + std::to_string(index), machine);
        }
    }

    // Throws when the shop has no machine at that index.
    static GymMachine& Machine(int index) { return *Shop().GetGymMachines().at(index); }

    // Kinds are catalogue indices and may repeat, one entry per use. The wishes have to be set
    // before the visitor starts moving, so that they replace whatever the spawner chose.
    Client SendVisitor(std::initializer_list<int> kinds) {
        std::vector<const GymMachineTypeData*> wanted;
        for (const int kind : kinds) wanted.push_back(TheCatalogue().gymMachines[kind].GymMachineType());
        const Client visitor = Shoppers().ClientSpawner->SpawnNextClient().Get<StoreClient>();
        visitor->SetWantedTrainings(wanted);
        EXPECT_TRUE(visitor->StartMovingToGetGymBand());
        return visitor;
    }
};

TEST_F(GymVisitTest, AVisitorFetchesABandTrainsAndPaysForEachUse) {
    StartInBusiness();
    const Client visitor = SendVisitor({0, 1, 0});
    Await("the visitor is at the till", [&] { return visitor->HasLaidProductsDown(); }, 120);
    const GymMachineData *first = Machine(0).GymMachineData(), *second = Machine(1).GymMachineData();
    EXPECT_THAT(visitor->UsedGymMachines(), testing::ElementsAre(first, second, first));

    const auto band = visitor->GymBandPos->GetInChildren<GymBandObject>();
    // The band is scanned before the till is served. Once the player has used it the object is
    // destroyed, which empties the reference.
    visitor->StartGymBandScan();
    RunSeconds(1);
    Player().Use(*band);
    RunFrames(2);
    EXPECT_FALSE(band);
    ServeAtTill();
    // The wishes 0, 1, 0 cost the first machine's price twice and the second's once.
    EXPECT_NEAR(Takings(), 2 * first->UsePrice() + second->UsePrice(), 0.005);
    Await("the visitor has gone", [&] { return !visitor; });
}

TEST_F(GymVisitTest, ADirtyMachineIsGivenUpForAnotherAndNotLeftReserved) {
    Start();
    const Client visitor = SendVisitor({0, 1});
    Await("the machine is reserved", [&] { return Machine(0).IncomingStoreClient() == visitor; });
    // The machine turns dirty while the visitor is still on the way. Its reservation must be
    // cleared, or it would stay taken by someone who never comes.
    Machine(0).SetIsDirty();
    Await("the other machine is reserved", [&] { return Machine(1).IncomingStoreClient() == visitor; });
    EXPECT_THAT(Bubble(visitor), HasSubstr("so dirty"));
    EXPECT_FALSE(Machine(0).IncomingStoreClient());

    Await("the visitor is at the till", [&] { return visitor->WhileCheckout(); });
    // Only the machine really trained on is recorded, not the one given up.
    EXPECT_EQ(visitor->UsedGymMachines().size(), 1u);
}

TEST_F(GymVisitTest, AVisitorWhoFindsNoMachineLeavesAfterTheSecondTry) {
    Start();
    // Index 2 is the third kind in the catalogue, while the shop holds only the first two. No
    // search can succeed, and the visitor goes without a checkout.
    const Client visitor = SendVisitor({2});
    Await("the visitor gives up", [&] { return !Bubble(visitor).empty(); });
    EXPECT_THAT(Bubble(visitor), HasSubstr("I can't wait"));
    Await("the visitor has gone", [&] { return !visitor; });
    EXPECT_EQ(Save().GetCheckouts(), 0);
}

}  // namespace
}  // namespace tests
