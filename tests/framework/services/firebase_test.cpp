#include <thread>

#include "engine/platform/application.h"
#include "framework/services/analytics/firebase_service.h"
#include "framework/services/crash_reporting/crashlytics_service.h"
#include "framework/services/messaging/messaging_service.h"
#include "framework/services/permissions/native_permissions_service.h"
#include "framework/services/services_test.h"
#include "framework/support/page_probe.h"
#include "standins/crash_reports/local_crash_reports.h"
#include "standins/device/local_device.h"
#include "standins/in_world_ads/local_in_world_ads.h"
#include "standins/messaging/local_push_messaging.h"

namespace tests {
namespace {

using namespace Quorvel;
using namespace Quorvel::Firebase;

class FirebaseTest : public ServicesTest {
protected:
    static IFirebaseService& Analytics() { return Get<IFirebaseService>(); }
    static IFirebaseMessagingService& Messaging() { return Get<IFirebaseMessagingService>(); }
    static auto& CrashPlugin() { return Plugin<standins::LocalCrashReports, sdk::ICrashReports>(); }
    static auto& Device() { return Plugin<standins::LocalDevice, sdk::IDevice>(); }
    // The prefix is cut off the returned lines, so an event reads "granted" and not "Event
    // granted".
    static Lines Events() { return Calls(AnalyticsPlugin().record, "Event "); }
};

TEST_F(FirebaseTest, AnEventFromBeforeTheDecisionGoesOutWithConsentAndOnlyOnceForAnInstallation) {
    // Set before the start because the event logged there depends on the screen.
    beforeStart = [] { engine::App().screen = {1080, 2400, 400}; };
    Boot();
    EXPECT_THAT(Events(), IsEmpty());
    Settle();
    EXPECT_THAT(Events(), ElementsAre("no_tablet"));
    Restart();
    // The record is empty after a restart, so no line here means that the event was not logged a
    // second time.
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(FirebaseTest, RefusalAndWithdrawalReachEveryConsumerAndStopTheEvents) {
    SetStandIns(R"({"consent": {"answer": "DenyAll"}})");
    Boot();
    std::vector<bool> changes;
    Analytics().HasConsentChanged().Subscribe(&listening, [&](bool consent) { changes.push_back(consent); });
    // Logged before the decision and therefore held back. The refusal that follows drops it, so it
    // must not turn up later, when consent is granted.
    Analytics().LogEvent("undecided");
    Settle();
    Analytics().LogEvent("refused");
    ChangeConsent(ConsentAnswer::AcceptAll);
    Analytics().LogEvent("granted");
    ChangeConsent(ConsentAnswer::DenyAll);
    Analytics().LogEvent("withdrawn");

    EXPECT_THAT(Events(), ElementsAre("granted"));
    EXPECT_TRUE(WasLogged("Firebase Consent Status is 'Denied'. Won't log Firebase events."));
    // The first refusal raises no event, since consent was not given before it either. The
    // plug-ins below are told of it all the same.
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_THAT(Calls(AnalyticsPlugin().record, "Property allow_personalized_ads="),
                ElementsAre("false", "true", "false"));
    EXPECT_THAT(Calls(CrashPlugin().record, "Collection "), ElementsAre("False", "True", "False"));
    EXPECT_THAT(Calls(SocialPlugin().record, "AutoLog "), ElementsAre("False", "True", "False"));
    // This plug-in hears False twice before the grant, once more than the other consumers.
    EXPECT_THAT(Calls(Plugin<standins::LocalInWorldAds, sdk::IInWorldAds>().record, "GdprConsent "),
                ElementsAre("False", "False", "True", "False"));
}

TEST_F(FirebaseTest, AfterAStopOnlyTheNewConsentServiceIsFollowed) {
    Start();
    Privacy::IConsentService& former = Consents();
    Core::Deinitialize();
    Settle();
    // Raised while no services run: a handler still attached to the former consent service would
    // add a line to the records compared below.
    former.ConsentChanged.Raise(Privacy::ConsentType::Legal);
    Core::Initialize();
    Settle();
    ChangeConsent(ConsentAnswer::DenyAll);
    former.ConsentChanged.Raise(Privacy::ConsentType::Legal);
    // One line per start and one for the refusal. The second raise on the former service must not
    // add a fourth.
    EXPECT_THAT(Calls(AnalyticsPlugin().record, "Consent "), ElementsAre("True", "True", "False"));
    EXPECT_THAT(Calls(CrashPlugin().record, "Collection "), ElementsAre("True", "True", "False"));
}

TEST_F(FirebaseTest, CrashCollectionKeepsADecisionThatWasKnownAtItsStart) {
    Start();
    auto& crashes = Get<IFirebaseCrashlyticsService>();
    crashes.Deinitialize();
    EXPECT_THROW(crashes.LogMessage("stopped"), base::InvalidOperationException);
    // Consent is already decided at this second start, so the service takes it over and no longer
    // follows changes. The refusal below adds no "False", unlike in the tests where the decision
    // came after the start.
    crashes.Initialize();
    ChangeConsent(ConsentAnswer::DenyAll);
    EXPECT_THAT(Calls(CrashPlugin().record, "Collection "), ElementsAre("True", "True"));
}

TEST_F(FirebaseTest, UserPropertiesAreCutToThirtySixUnitsOrCleared) {
    Start();
    // The last letter takes two bytes in UTF-8 but counts as one unit, so this is 36 units in 37
    // bytes. It passes uncut, and with "y" added it is cut back to the same text; counting bytes
    // would split the letter.
    const std::string longest = std::string(35, 'x') + "é";
    Analytics().SetUserPropertyString("p", longest);
    Analytics().SetUserPropertyString("p", longest + "y");
    Analytics().SetUserPropertyString("p", std::nullopt);
    EXPECT_THAT(Calls(AnalyticsPlugin().record, "Property p"),
                ElementsAre("=" + longest, "=" + longest, " cleared"));
}

TEST_F(FirebaseTest, TheTesterPagesReachThePlugins) {
    Start();
    PageProbe page;
    // The foldouts are temporaries, so the clicks below run handlers whose page object no longer
    // exists; they must not refer back to it.
    FirebaseSDKFoldout().FillContent(page);
    FirebaseCrashlyticsFoldout().FillContent(page);
    page.Click("Test Event");
    page.Click("Crash");
    EXPECT_THAT(Events(), ElementsAre("testEvent keyA=1 keyB=val2 keyC=15"));
    EXPECT_THAT(Calls(CrashPlugin().record, "Crash "), ElementsAre("This is a test crash, ignore."));
}

TEST_F(FirebaseTest, ThePushTokenArrivesAndIsNeverLogged) {
    Start();
    ASSERT_TRUE(Messaging().PushToken());
    EXPECT_TRUE(WasLogged("OnTokenFetchSucceeded '***'."));
    EXPECT_FALSE(WasLogged(*Messaging().PushToken()));
}

TEST_F(FirebaseTest, MessagesAnnounceThePublishersKeysOrNothing) {
    Start();
    std::vector<std::optional<sdk::Texts>> heard;
    Messaging().MessageReceived.Subscribe(&listening, [&](const sdk::Texts* data) {
        // Null means a message without usable data. The contents are copied because the pointer is
        // not kept beyond the handler.
        heard.push_back(data ? std::optional(*data) : std::nullopt);
    });

    Device().intentExtras = sdk::Values{{"vantorp.gift", 5}};
    Messaging().FetchMessages();
    EXPECT_TRUE(Messaging().LastMessageData().empty()) << "Without an id the extras are no message.";
    Device().intentExtras->Set("google.message_id", "m1");
    Messaging().FetchMessages();
    // The extras are unchanged and carry the same message id, so the repeated fetch must not
    // announce the message again.
    Messaging().FetchMessages();

    // The first message keeps the key with the publisher's prefix and loses "other". The rest are
    // no JSON, data that is no object, and 100,000 nested arrays, which must end as a parse error
    // and not exhaust the stack. Each of these three is announced as null and logs one error.
    for (const std::string& json :
         {std::string(R"({"data": {"vantorp.n": 7, "other": "x"}})"), std::string("nonsense"),
          std::string(R"({"data": 1})"), R"({"data": )" + std::string(100'000, '[')}) {
        Plugin<standins::LocalPushMessaging, sdk::IPushMessaging>().InjectMessage(json);
    }
    Settle();
    EXPECT_THAT(heard, ElementsAre(sdk::Texts{{"vantorp.gift", "5"}}, sdk::Texts{{"vantorp.n", "7"}},
                                   std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(TakeErrors().size(), 3u);
}

// Gives one fixed value per platform whatever key is asked for, so a test states just the two
// values to be compared.
struct Parameters final : Config::IPublisherSdkConfigurationImporter {
    Parameters(std::string android, std::string ios) : android(std::move(android)), ios(std::move(ios)) {}
    std::string GetValueAndroid(const std::string&) const override { return android; }
    std::string GetValueIos(const std::string&) const override { return ios; }

    std::string android;
    std::string ios;
};

TEST_F(FirebaseTest, AnImportTakesTheValueOnWhichThePlatformsDoNotDisagree) {
    FirebaseCloudMessagingConfigNode section;
    EXPECT_TRUE(section.ImportConfigurationFromPublisherSdk(Parameters("", "")));
    EXPECT_FALSE(section.ImportConfigurationFromPublisherSdk(Parameters("true", "false")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Value of 'push_manual' in AndroidParameters 'true'")));
    // Text that is no boolean throws, while a disagreement between the platforms returns false. In
    // both cases the section keeps its former value.
    EXPECT_THROW(section.ImportConfigurationFromPublisherSdk(Parameters("maybe", "")), base::FormatException);
    EXPECT_FALSE(section.pushManual);
    EXPECT_TRUE(section.ImportConfigurationFromPublisherSdk(Parameters("", "TRUE")));
    EXPECT_TRUE(section.pushManual);
}

TEST_F(FirebaseTest, PermissionAnswersReachWhoeverSubscribedBeforeTheStart) {
    using namespace Native::Permissions;
    Start();
    // An instance made by hand, so that the subscription can come before Initialize.
    Native::Permissions::Android::AndroidNativePermissionsService service;
    Lines heard;
    service.PermissionRequestCompleted.Subscribe(&listening, [&](const NativePermission& answer) {
        heard.push_back(base::Format("{0} {1}", answer.Name, answer.Status));
    });
    service.Initialize();
    service.RequestRuntimePermission("camera");
    // Joined at once, so the request comes from another thread but its order among the requests
    // stays fixed.
    std::jthread([&] { service.RequestRuntimePermission("android.permission.INTERNET"); }).join();
    Settle();
    Device().behaviour.outcome = Outcome::Failure;
    service.RequestRuntimePermission("denied for good");
    Settle();
    // The request that met the failure is not announced, hence two lines for three requests.
    EXPECT_THAT(heard, ElementsAre("camera Denied", "android.permission.INTERNET Granted"));
    EXPECT_TRUE(service.IsPermissionGranted("android.permission.INTERNET"));
    EXPECT_FALSE(service.IsPermissionGranted("camera"));
}

}  // namespace
}  // namespace tests
