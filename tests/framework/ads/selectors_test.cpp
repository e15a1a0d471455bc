/*
 * Plays the ad selectors against one scripted mediation provider and one scripted cross-promotion
 * provider, and compares their choices with an expected string of letters. Each test calls Use
 * first, because it relaunches and replaces the selector and both providers, and scripts the
 * answers afterwards. Pick then runs whole rounds: it asks for a provider, reports the outcome
 * through OnFinished and clears both ready flags. One selector lives through all rounds of a Pick,
 * so earlier letters can decide later ones.
 */
#include "framework/ads/ads.h"
#include "framework/ads/contracts/selector.h"
#include "framework/ads/scripted_provider.h"
#include "framework/foundation/utility/reflection_utility.h"
#include "framework/support/framework_test.h"

namespace tests {
namespace {

using Answer = ScriptedProvider::Answer;

class AdSelectorTest : public FrameworkTest {
protected:
    void Register(base::TypeRegistry& registry) override { RegisterAdvertisements(registry); }

    /// A new run with fresh providers. `policy` is JSON members of the interstitial unit's policy.
    void Use(const std::string& name, const std::string& policy = "") {
        // Puts the three policy numbers at zero before the case's own members go in, so a value
        // from the previous pass of a loop does not reach this one.
        Configure(
            R"({"OrlixSelectorConfigNode": {"interstitialConfiguration": {"cpAdInterval": 0, "crossPromoMaxNumber": 0, "revenueThreshold": 0}}})");
        Configure(R"({"OrlixSelectorConfigNode": {"interstitialConfiguration": {)" + policy + "}}}");
        Relaunch();
        selector = Quorvel::Utility::ReflectionUtility::CreateInstance<ISelector>(
            "Quorvel.Advertisements.Selectors." + name + "Selector`1",
            AdUnitType::Of<IInterstitialAdResult>());
        mediation = std::make_shared<ScriptedProvider>();
        crossPromo = std::make_shared<ScriptedCrossPromo>();
    }

    /// "M" for mediation, "X" for cross-promotion and "-" for none, each counted as a successful show.
    std::string Pick(int times = 1, bool immediate = false) {
        std::string picks;
        for (int i = 0; i < times; ++i) {
            const auto choice = selector->SelectProvider({mediation, crossPromo}, "default", immediate, {});
            // A provider that answers with Silence must not hold up the choice for ever; the
            // selector has to settle within this limit.
            EXPECT_TRUE(RunUntil([&] { return choice.IsCompleted(); }, 120));
            const ProviderPtr provider = choice.Result();
            picks += !provider ? '-' : provider->IsCrossPromo() ? 'X' : 'M';
            InterstitialAdResult result("default");
            result.WasSuccess = provider != nullptr;
            result.ProviderType = {typeid(IAdProvider), provider == crossPromo};
            selector->OnFinished(result);
            // Neither provider may carry its readiness into the next round, or that round would
            // not depend on the scripted answers.
            mediation->ready = crossPromo->ready = false;
        }
        return picks;
    }

    std::shared_ptr<ISelector> selector;
    std::shared_ptr<ScriptedProvider> mediation;
    std::shared_ptr<ScriptedCrossPromo> crossPromo;
};

TEST_F(AdSelectorTest, EachSelectorFollowsItsRule) {
    struct Case {
        const char* selector;
        const char* policy;
        Answer mediation;
        Answer crossPromo;
        std::string picks;
    };
    constexpr Answer Fill = Answer::Fill, NoFill = Answer::NoFill, Silence = Answer::Silence;
    // The length of the last string is also the number of rounds. With an interval of 3 the third
    // and sixth rounds go to cross-promotion; with an interval of 2 and a maximum of 1, the second
    // round uses up the maximum and the fourth stays with mediation. Mediation replaces an
    // unfilled cross-promotion at interval 2 but not at interval 1, and at -1 it is picked even
    // without a fill.
    const Case cases[] = {
        {"FirstReady", "", Fill, Fill, "M"},
        {"FirstReady", "", Silence, Fill, "X"},
        {"FirstReady", "", NoFill, Silence, "-"},
        {"CrossPromoFirst", "", Fill, Fill, "X"},
        {"CrossPromoFirst", "", Fill, NoFill, "M"},
        {"CrossPromoLast", "", Fill, Fill, "M"},
        {"CrossPromoLast", "", Silence, Fill, "X"},
        {"Orlix", "", Fill, Fill, "MMM"},
        {"Orlix", "", NoFill, NoFill, "-"},
        {"Orlix", R"("crossPromoMaxNumber": 2)", Silence, Fill, "XX-"},
        {"Orlix", R"("cpAdInterval": 3)", Fill, Fill, "MMXMMX"},
        {"Orlix", R"("cpAdInterval": 2, "crossPromoMaxNumber": 1)", Fill, Fill, "MXMMM"},
        {"Orlix", R"("cpAdInterval": 2)", Fill, NoFill, "MMM"},
        {"Orlix", R"("cpAdInterval": 1)", Fill, NoFill, "-"},
        {"Orlix", R"("cpAdInterval": -1)", NoFill, Fill, "M"},
    };
    for (const Case& test : cases) {
        Use(test.selector, test.policy);
        mediation->answer = test.mediation;
        crossPromo->answer = test.crossPromo;
        EXPECT_EQ(Pick(static_cast<int>(test.picks.size())), test.picks)
            << test.selector << " " << test.policy;
    }
}

TEST_F(AdSelectorTest, ACrossPromotionIsTaggedWithWhyItWasUsed) {
    Use("Orlix", R"("cpAdInterval": -2)");
    EXPECT_EQ(Pick(), "X");
    EXPECT_EQ(crossPromo->tag, "af_sub3=pre-fill");

    Use("Orlix");
    mediation->capped = true;
    EXPECT_EQ(Pick(), "X");
    EXPECT_EQ(crossPromo->tag, "af_sub3=internal-fill");
    mediation->capped = false;
    Pick();
    mediation->answer = Answer::NoFill;
    EXPECT_EQ(Pick(), "X");
    EXPECT_EQ(crossPromo->tag, "af_sub3=no-fill");

    Use("Orlix", R"("revenueThreshold": 0.5)");
    // The threshold is per thousand shows: 0.0004 makes 0.4, below 0.5, and 0.0006 makes 0.6,
    // above it.
    mediation->revenue = 0.0004;
    EXPECT_EQ(Pick(), "X");
    EXPECT_EQ(crossPromo->tag, "af_sub3=ecpm-fill");
    mediation->revenue = 0.0006;
    EXPECT_EQ(Pick(), "M");
}

TEST_F(AdSelectorTest, AShowTakesAReadyFallbackWithoutWaiting) {
    Use("Orlix");
    mediation->answer = Answer::Silence;
    crossPromo->ready = true;
    EXPECT_EQ(Pick(1, true), "X");
    // Mediation never answers here, so any waiting for it would show on the clock.
    EXPECT_EQ(clock->Seconds(), 0);
}

}  // namespace
}  // namespace tests
