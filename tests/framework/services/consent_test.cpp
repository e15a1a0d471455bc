#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/json/json.h"
#include "framework/services/advertising_id/advertising_id_service_interface.h"
#include "framework/services/attribution/attribution_service_interface.h"
#include "framework/services/consent/consent_service.h"
#include "framework/services/consent/usercentrics_consent_view.h"
#include "framework/services/services_test.h"

namespace tests {
namespace {

using namespace Quorvel;
using namespace Quorvel::Privacy;
using AdvertisingId::IAdvertisingIdService;
using engine::Key;

using ConsentTest = ServicesTest;

/// Changes the two shipped entries, legal consent first.
std::string Views(const std::string& legal, const std::string& identifier = "") {
    // An empty argument leaves {} in its place, so the other entry keeps its position in the list.
    // Views("", X) gives [{}, {X}] and thus changes the second entry alone.
    return R"({"consent": {"consentTypeViewConfigurations": [{)" + legal + "}, {" + identifier + "}]}}";
}

TEST_F(ConsentTest, AllDecisionsOfTheStartAreAppliedTogetherLegalOnesFirst) {
    Boot();
    Lines heard;
    // Subscribed between booting and settling: the service exists by now, but the decisions of the
    // start are still outstanding, so none of them is missed.
    Consents().ConsentStatusChanged.Subscribe(
        &listening, [&](ConsentType type, const std::string& id, ConsentStatus status) {
            heard.push_back(base::Format("{0} {1} {2}", type, id, status));
        });
    Consents().ConsentChanged.Subscribe(&listening,
                                        [&](ConsentType type) { heard.push_back(base::EnumName(type)); });
    EXPECT_FALSE(Consents().DidAskForConsent(ConsentType::Legal));
    EXPECT_EQ(Consents().AdvertisingIdentifierStatus(), ConsentStatus::Unknown);

    Settle();
    // The single statuses of both types come first, then one change event per type. A subscriber
    // to ConsentChanged therefore already finds the decisions of the other type in place. The
    // identifier has no service id, which leaves two spaces in its line.
    EXPECT_THAT(heard, ElementsAre("Legal 42vRvlulK96R-F Granted", "Legal GqhZxB-iiydzEk Granted",
                                   "Legal b5UwVqnTvXtU4Q Granted", "Legal tyf2XWF_k Granted",
                                   "Legal 8xxjcF558 Granted", "AdvertisingIdentifier  Granted", "Legal",
                                   "AdvertisingIdentifier"));
    EXPECT_THAT(Calls(ConsentPlugin().record), ElementsAre("FirstLayer pause=True layout=0 force=False"));
    EXPECT_TRUE(Consents().DidAskForConsent(ConsentType::All));
    EXPECT_FALSE(Consents().DidAskForConsent(ConsentType::None));
    EXPECT_EQ(Consents().GetConsents(ConsentType::Legal).size(), 5u);
    // Consents are looked up for a single type; the combined value All gives an empty list, not
    // the union.
    EXPECT_THAT(Consents().GetConsents(ConsentType::All), IsEmpty());
    EXPECT_EQ(Consents().GetConsentStatus("stranger"), ConsentStatus::Unknown);
}

/// Answers every first layer in the same way, inside the call.
struct FixedPlatform final : sdk::IConsentPlatform {
    std::function<void(IListener&)> answer;

    void ShowFirstLayerIfNeeded(std::shared_ptr<IListener> listener, bool, int, bool) override {
        // The reply comes before this call returns, so the view must be ready to take an answer
        // while it is still asking.
        answer(*listener);
    }
    void ShowSecondLayer(std::shared_ptr<IListener>, bool) override {}
    void Reinitialize(const std::string&) override {}
};

TEST_F(ConsentTest, AnAnswerThatIsNoJsonOrAFailureWithoutTextCountsAsAskedAndBlocksNobody) {
    // Four ways to get no usable answer: text that is not JSON, JSON that breaks off, an empty
    // response, and a failure that carries no message.
    const std::function<void(sdk::IConsentPlatform::IListener&)> answers[] = {
        [](auto& listener) { listener.ResponseReceived("<html>{}"); },
        [](auto& listener) { listener.ResponseReceived(R"({"consents": [)"); },
        [](auto& listener) { listener.ResponseReceived(""); },
        [](auto& listener) { listener.ResponseFailed(""); }};
    for (const auto& answer : answers) {
        // Installed ahead of the services, so that the question asked by the start itself already
        // meets the bad answer. A new platform is made for each pass.
        beforeStart = [&] {
            const auto platform = std::make_shared<FixedPlatform>();
            platform->answer = answer;
            sdk::Install<sdk::IConsentPlatform>(platform);
        };
        Restart();
        // A failed question still counts as asked. Otherwise services that wait for a decision,
        // such as attribution, would never start.
        EXPECT_TRUE(Consents().DidAskForConsent(ConsentType::All));
        EXPECT_TRUE(Get<Attribution::IAttributionService>().IsAttributionProviderStarted());

        const auto request = Consents().AskForConsentAsync(ConsentType::All);
        Settle();
        EXPECT_EQ(request.Result().Error, "Error while showing consents in at least one consent view.");
        EXPECT_THAT(request.Result().ConsentErrors,
                    ElementsAre(testing::Pair(ConsentType::Legal, Not(IsEmpty()))));
        // The one consent left belongs to the advertising identifier. A failing legal view marks
        // the request as failed but does not discard what the other type answered.
        EXPECT_EQ(request.Result().Consents.size(), 1u);
        EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("OnResponseFailed")));
    }
}

TEST_F(ConsentTest, ATypeWithoutAViewIsUnavailableAndCannotBeAsked) {
    // An empty type name takes the view away from the second entry, the one for the advertising
    // identifier.
    Configure(Views("", R"("consentViewTypeName": "")"));
    Start();
    EXPECT_EQ(Consents().AdvertisingIdentifierStatus(), ConsentStatus::Unavailable);
    // False although the legal question was answered, because All also covers the type that cannot
    // be asked.
    EXPECT_FALSE(Consents().DidAskForConsent(ConsentType::All));
    // The result is read without settling: an unsupported type is refused before anything is
    // shown, even though the legal part could have been asked.
    EXPECT_EQ(Consents().AskForConsentAsync(ConsentType::All).Result().Error,
              "Unable to ask for consent. Unsupported consent type.");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("type 'AdvertisingIdentifier'. Supported consent types are 'Legal'")));
}

TEST_F(ConsentTest, AViewThatCannotDoItsTypesEndsTheRequestAndDropsEarlierDecisions) {
    beforeStart = [] {
        // The name can be resolved, but the factory returns null. The other name in the loop is a
        // working view assigned to a type it does not serve; both cases must end in the same
        // error.
        base::Types().Add<IConsentView>(
            {{"NoView", {}, typeid(int)}, [] { return std::shared_ptr<IConsentView>(); }});
    };
    for (const std::string view : {"NoView", "Quorvel.Privacy.Usercentrics.UsercentricsConsentView"}) {
        Configure(Views("", R"("consentViewTypeName": ")" + view + '"'));
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("does not support consent types"))) << view;
        // Legal consent is handled first, yet its decisions are gone too: results are applied
        // together at the end, so a request that breaks off applies none of them.
        EXPECT_THAT(Consents().GetConsents(ConsentType::Legal), IsEmpty());
    }
}

using BareConsentTest = FrameworkTest;

TEST_F(BareConsentTest, WorksWithoutEntriesAndWithoutTheIdentifierService) {
    Core::SetConfig(std::make_shared<Config::Config>(*Json::GetPropertyTreeFromJson(R"({"consent": {}})")));
    ConsentService service;
    service.Initialize();
    // Having no entry at all gives Unknown, in contrast to an entry without a view, which gives
    // Unavailable.
    EXPECT_EQ(service.AdvertisingIdentifierStatus(), ConsentStatus::Unknown);
    EXPECT_THAT(service.OpenConsentManagementAsync().Result().Error, HasSubstr("view is not configured"));
    // Nothing is requested, so there is nothing to fail and the request succeeds at once.
    EXPECT_TRUE(service.AskForConsentAsync(ConsentType::None).Result().Succeeded());
}

TEST_F(BareConsentTest, ReadsTheListUnderItsFormerNameAndReportsAnUnknownView) {
    Core::SetConfig(std::make_shared<Config::Config>(*Json::GetPropertyTreeFromJson(
        R"({"consent": {"consentViewDefinitions": [{"consentType": 1, "consentViewTypeName": "Gone"}]}})")));
    ConsentService().Initialize();
    // The name 'Gone' appears solely in the list under consentViewDefinitions, so an error that
    // quotes it proves that this key is still read. Initialize reports it before anyone asks for
    // consent.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("consent view type 'Gone' not found")));
}

TEST_F(ConsentTest, AViewServesOneRequestAtATime) {
    Start();
    // A view of the test's own, apart from the one the service uses, so the requests it sees are
    // exactly those made below.
    Usercentrics::UsercentricsConsentView view;
    const auto first = view.Show();
    // The first request is still open as no frames have run. The second is turned away immediately
    // with an empty result and a logged error, and must not disturb the first.
    EXPECT_THAT(view.ShowLegalConsentManagement().Result().Consents, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unable to show consent management view")));
    Settle();
    EXPECT_EQ(first.Result().Consents.size(), 5u);
    // A refused request completes at once, so one that is still pending shows that the view is
    // free again.
    EXPECT_FALSE(view.Show().IsCompleted());
}

TEST_F(ConsentTest, IdentifierRequestsShareOneCallAndOnlyAChangeIsAnnounced) {
    Start();
    auto& service = Get<IAdvertisingIdService>();
    std::vector<ConsentStatus> changes;
    service.ConsentStatusChanged.Subscribe(&listening,
                                           [&](ConsentStatus status) { changes.push_back(status); });
    const auto first = service.GetAdvertisingIdInfoAsync();
    // Made while the first call is in flight, so both tasks end with the answer of one plug-in
    // call.
    const auto second = service.GetAdvertisingIdInfoAsync();
    Settle();
    EXPECT_EQ(IdPlugin().record.Calls().size(), 2u) << "One was the start's.";
    EXPECT_EQ(first.Result().Id, second.Result().Id);

    IdPlugin().limitAdTracking = true;
    const auto limited = service.GetAdvertisingIdInfoAsync();
    Settle();
    EXPECT_EQ(limited.Result().Id, "00000000-0000-0000-0000-000000000000");
    // The earlier requests confirmed the status known since the start and raised nothing; the
    // switch to limited tracking is the one real change.
    EXPECT_THAT(changes, ElementsAre(ConsentStatus::Denied));
}

TEST_F(ConsentTest, AfterAnIdentifierCallThatThrewTheNextCallerAsksAgain) {
    Start();
    // Takes the plug-in out so that the native call throws; it is put back below.
    const auto plugin =
        std::exchange(base::Static<sdk::Installed<sdk::IAdvertisingIdPlugin>>().plugin, nullptr);
    EXPECT_THROW(Get<IAdvertisingIdService>().GetAdvertisingIdInfoAsync().Result(),
                 base::InvalidOperationException);
    sdk::Install(plugin);
    // The failed call must not be kept as the one in flight, or later callers would be handed its
    // old exception instead of a new attempt.
    const auto again = Get<IAdvertisingIdService>().GetAdvertisingIdInfoAsync();
    Settle();
    EXPECT_TRUE(again.IsCompletedSuccessfully());
}

class ConsentDialogTest : public ServicesTest {
protected:
    ConsentDialogTest() {
        SetStandIns(R"({"consent": {"answer": "Ask"}})");
        beforeStart = [] { engine::Strings().Load("strings", {"en", "de", "es"}); };
        Start();
    }

    static engine::Ref<engine::Node> Dialog() { return engine::Scene::Current().Find("ConsentDialog"); }

    void Click(std::string_view name) {
        // The control must exist in the open dialog. Its centre is computed anew for each click,
        // so a changed layout does no harm.
        const engine::Vec2 point = engine::RectOf(*Dialog()->Find(name)).ScreenRect().Center();
        for (const auto phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
            engine::Input().Push(engine::PointerInput{0, phase, point});
        }
        Settle();
    }

    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            for (const bool down : {true, false}) engine::Input().Push(engine::KeyInput{key, down});
            // Settles after each key, so that a move of the focus has taken effect before the next
            // key is read.
            Settle();
        }
    }

    static Lines Granted() {
        Lines ids;
        for (const Consent& consent : Consents().GetConsents(ConsentType::Legal)) {
            if (consent.Status == ConsentStatus::Granted) ids.push_back(consent.ServiceIdentifier);
        }
        return ids;
    }
};

TEST_F(ConsentDialogTest, TheChoicesAreRememberedAndCanBeReviewed) {
    Click("ChooseButton");
    Click("CloseConsentButton");
    // Closing the page of choices is no decision.
    EXPECT_FALSE(Consents().DidAskForConsent(ConsentType::Legal)) << "That leads back to the question.";
    Click("ChooseButton");
    Click("SocialSwitch");
    Click("SaveChoicesButton");
    // One switch was touched and one service is granted, so the switches start in the off
    // position.
    EXPECT_THAT(Granted(), ElementsAre(Vendor::SocialSdk));

    Restart();
    EXPECT_FALSE(Dialog());
    const auto review = Consents().OpenConsentManagementAsync();
    // Asked for while the first review is open. Both tasks have to complete when the dialog
    // closes, or this caller would wait for good.
    const auto overlapping = Consents().OpenConsentManagementAsync();
    Settle();
    EXPECT_TRUE(Dialog()->Find("SocialSwitch")->Get<engine::Toggle>()->IsOn());
    Click("AdsSwitch");
    // Escape leaves the review without saving: the flipped ads switch has no effect and the grants
    // stay as they were.
    Press({Key::Escape});
    EXPECT_FALSE(Dialog());
    EXPECT_TRUE(review.IsCompleted() && overlapping.IsCompleted());
    EXPECT_THAT(Granted(), ElementsAre(Vendor::SocialSdk));
}

TEST_F(ConsentDialogTest, WorksByKeyboardAndCannotBeLeftWithoutADecision) {
    // Neither key may close the dialog, since no decision has been made yet.
    Press({Key::Escape, Key::Enter});
    ASSERT_TRUE(Dialog());
    Press({Key::Enter, Key::Down, Key::Enter, Key::Up, Key::Up, Key::Enter});
    // Accepting everything would grant five services, so a single one shows that the keys moved
    // the focus to a switch and then to saving.
    EXPECT_THAT(Granted(), ElementsAre(Vendor::FirebaseServices));
}

TEST_F(ConsentDialogTest, HoldsGameTimeAndTimersAndHidesInputUntilItIsAnswered) {
    // Created while the dialog is open. Five seconds pass below without completing it, and its one
    // second counts from the answer on.
    const base::Task<> timer = base::Delay(1);
    const double gameTime = engine::Time().now;
    bool pressSeen = false;
    engine::Input().PointerDown.Subscribe(&listening, [&](const engine::Pointer&) { pressSeen = true; });
    engine::Input().Push(engine::KeyInput{Key::W, true});
    RunSeconds(5);
    EXPECT_FALSE(engine::Input().IsKeyHeld(Key::W));
    EXPECT_EQ(engine::Time().now, gameTime);

    Click("DenyAllButton");
    // Even the click that answers the dialog stays hidden from subscribers to the engine's pointer
    // event.
    EXPECT_FALSE(pressSeen);
    EXPECT_FALSE(timer.IsCompleted());
    RunSeconds(1);
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_GT(engine::Time().now, gameTime);
}

TEST_F(ConsentDialogTest, EveryTextFitsInEveryLanguage) {
    const auto expectFit = [] {
        for (const auto& label : Dialog()->GetAllInChildren<engine::Label>())
            EXPECT_TRUE(label->Fits()) << label->Text();
    };
    // The indices 0 to 2 match the three languages loaded by the fixture. The language changes
    // while the dialog is open, so labels already on screen must be laid out again; each pass then
    // checks the page of choices and the question.
    for (int language = 0; language < 3; ++language) {
        engine::Strings().Select(language);
        Click("ChooseButton");
        expectFit();
        Click("CloseConsentButton");
        expectFit();
    }
}

}  // namespace
}  // namespace tests
