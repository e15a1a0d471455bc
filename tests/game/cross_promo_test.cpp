/*
 * Checks in the running game that promotions for other games open, close and report their results.
 * The player's clicks drive the screens, while the advertisement service delivers its outcome
 * through callbacks that each test stores for inspection.
 */
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "framework/ads/contracts/advertisements_service_interface.h"
#include "framework/cross_promo/providers/more_games_unit.h"
#include "framework/foundation/core/core.h"
#include "game/support/game_test.h"

namespace tests {
namespace {

using namespace Quorvel::Advertisements;

class CrossPromoGameTest : public GameTest {
protected:
    static bool Shows(std::string_view node) {
        return static_cast<bool>(engine::Scene::Current().Find(node));
    }
    static IAdvertisementsService& Ads() { return *Core::GetService<IAdvertisementsService>(); }
};

TEST_F(CrossPromoGameTest, TheMoreGamesButtonOpensThePageAndAClickStaysInTheGame) {
    Start();
    // Any attempt to open a link fails the test and prints the link, so the visit button has to
    // show its note inside the game.
    engine::App().urlOpener = [](const std::string& link) { ADD_FAILURE() << link; };
    Player().Click("SettingsButton");
    Player().Click("MoreGamesButton");
    EXPECT_TRUE(Shows("example.forecourt.tugboat"));
    Player().Click("AdVisitButton");
    EXPECT_TRUE(Shows("StoreNote"));
    Player().Click("AdCloseButton");
    EXPECT_FALSE(Shows("FullscreenAd"));
}

TEST_F(CrossPromoGameTest, MoreGamesIsAlsoAUnitOfTheAdvertisementsService) {
    Start();
    // Stays empty until the callback runs. If closing the ad never reported back, value() would
    // throw and fail the test.
    std::optional<IAdResult> result;
    Quorvel::CrossPromo::AdvertisementsProvider::GetCrossPromoMoreGamesController(Ads())->Show(
        [&](const IAdResult& finished) { result = finished; });
    Player().Click("AdCloseButton");
    EXPECT_TRUE(result.value().WasSuccess);
}

TEST_F(CrossPromoGameTest, AHouseAdEarnsTheRewardWhenTheSelectorAsksForOne) {
    // Written before the start, so the setting is in place when the game comes up.
    engine::WriteFileDurably(settings.paths.data + "/stand_ins.json",
                             R"({"remoteConfig": {"values": {"CPRewardedInterval": "1"}}})");
    Start();
    std::optional<IRewardedAdResult> result;
    Ads().GetRewardedController()->Show([&](const IRewardedAdResult& finished) { result = finished; });
    Player().WatchRewardedAd();
    EXPECT_TRUE(result.value().WasRewarded);
    // A reward alone could come from another provider, so the source is checked as well.
    EXPECT_TRUE(result.value().ProviderType->isCrossPromo);
}

}  // namespace
}  // namespace tests
