#include "framework/services/services_test.h"
#include "framework/services/social/facebook_service.h"
#include "framework/support/page_probe.h"

namespace tests {
namespace {

using namespace Quorvel::Facebook;

class SocialTest : public ServicesTest {
protected:
    static IFacebookService& Social() { return Get<IFacebookService>(); }
};

TEST_F(SocialTest, EarlyEventsAreSentInOrderAfterTheConsentsAndEarlyRequestsAreDropped) {
    SetStandIns(R"({"advertisingId": {"limitAdTracking": true}})");
    // Boot without Settle leaves the SDK unready, so the calls below arrive early. Events are held
    // back and sent later in order; a share request is dropped and its callback must never run.
    Boot();
    Social().LogLevelEvent(3);
    Social().LogCompletedTutorial("t1", false);
    Social().LogSpentCreditsEvent("pump", "upgrade", 2.5f);
    Social().ShareLink("https://example.org", [](const ShareResult&) { ADD_FAILURE(); });
    // An event logged from the ready signal has to come after the held ones, which is why "ready"
    // is last in the list.
    Social().SdkInitialized.Subscribe(&listening, [] { Social().LogEvent("ready"); });
    Settle();
    EXPECT_THAT(Calls(SocialPlugin().record),
                ElementsAre("Init placeholder", "DataProcessingOptions []", "AutoLog True", "Tracking False",
                            "ActivateApp", "Event fb_mobile_level_achieved fb_level=3",
                            "Event fb_mobile_tutorial_completion fb_content_id=t1 fb_success=0",
                            "Event fb_mobile_spent_credits 2.5 fb_content_id=pump fb_content_type=upgrade",
                            "Event ready"));
}

TEST_F(SocialTest, WithoutTheAutomaticStartThePageStartsTheSdkOnce) {
    Configure(R"({"facebook": {"initializeAutomatically": false}})");
    Start();
    EXPECT_FALSE(Social().IsSdkInitialized());
    PageProbe page;
    FacebookFoldout().FillContent(page);
    page.Click("Initialize");
    // The second click comes before any frame has run, so it meets a start that is still under
    // way. A single Init call is expected.
    page.Click("Initialize");
    Settle();
    page.Click("Login");
    Settle();
    EXPECT_EQ(Calls(SocialPlugin().record, "Init").size(), 1u);
    EXPECT_TRUE(WasLogged("FACEBOOK LOGGED IN? :: False whole result LoginResult :: IsLoggedIn=False"));
}

TEST_F(SocialTest, RequestsCallBackWithTheSdksResult) {
    Start();
    Lines errors;
    const auto note = [&](const Result& result) { errors.push_back(result.Error); };
    Social().FacebookLogin({FacebookLoginPermissions::Email}, false, note);
    Social().GraphApiCall("/me", IFacebookService::HttpMethod::Post, sdk::Texts{{"a", "1"}}, note);
    Social().Invite("Come", note);
    // An empty callback must be accepted. Four requests are made but only three can report, so
    // three errors are expected.
    Social().ShareLink("https://example.org", {});
    Settle();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("offline"), HasSubstr("offline"), HasSubstr("offline")));
    // A superset is enough, because the record also holds the calls made at the start.
    EXPECT_THAT(Calls(SocialPlugin().record),
                testing::IsSupersetOf({"LogIn publish email", "Api Post /me a=1"}));
}

TEST_F(SocialTest, TheTextOfALoginShowsNoToken) {
    sdk::social::LoginResult answer;
    // One token is the beginning of the other. Replacing the shorter one first would turn
    // SECRET-ACCESS into ***-ACCESS and leave part of it readable. The last entry repeats a token,
    // so each occurrence has to be replaced, while the user id stays visible.
    answer.authenticationToken = "SECRET";
    answer.accessToken = {.text = "SECRET-ACCESS", .userId = "42"};
    answer.raw = R"({"auth": "SECRET", "access": "SECRET-ACCESS", "again": "SECRET-ACCESS"})";
    EXPECT_THAT(LoginResult(answer, true).ToString(),
                testing::AllOf(HasSubstr("UserId=42"),
                               HasSubstr(R"({"auth": "***", "access": "***", "again": "***"})")));
}

}  // namespace
}  // namespace tests
