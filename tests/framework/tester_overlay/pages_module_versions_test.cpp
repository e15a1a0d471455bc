/*
 * Runs the module version page against a local HTTP server. The page lists modules from a
 * resource; its check button posts them to the server, and the answer rewrites the matching rows
 * or, on failure, the button's text. The module list and the server's address have to be in place
 * before Boot, so the fixture sets up both first and then opens the page. Tests install an answer
 * with Serve, press the button through CheckOnline and read the rows again through Row.
 */
#include "engine/platform/application.h"
#include "engine/storage/resources.h"
#include "framework/tester_overlay/pages/module_info_foldout.h"
#include "pages_test.h"
#include "support/loopback_server.h"

namespace tests {
namespace {

namespace doc = engine::document;
using namespace Quorvel::ModuleInfo;
using namespace Quorvel::ModuleInfo::VazezaDID;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view Route = "/api/v2/modules/version-report";

// Builds one entry of the backend's answer as JSON; doubled braces stand for literal ones in the
// format. The newer release date is 1 January 2024 plus daysApart, so 35 gives 5 February 2024.
std::string Entry(std::string_view id, int status, int newer, int daysApart, std::string_view details = "") {
    return base::Format(R"({{"moduleId": "{0}", "currentVersion": "1.2.0", "status": {1},
        "newerPublicVersionsCount": {2}, "statusDetails": "{3}",
        "currentVersionReleaseDate": "2024-01-01T00:00:00",
        "latestNewerPublicVersionReleaseDate": "{4}"}})",
                        id, status, newer, details,
                        (base::DateTime::FromCivil(2024, 1, 1) + base::TimeSpan::FromDays(daysApart))
                            .ToString(base::DateTime::SortablePattern));
}

class ModuleVersionsTest : public PagesTest {
protected:
    ModuleVersionsTest() {
        engine::AddResource<std::string>("Core/CoreModuleVersions", R"([
            {"id": "a", "version": "1.2.0", "displayName": "Alpha", "subscriptionStream": "public"},
            {"id": "b", "version": "2.0.1/x", "displayName": "Beta", "subscriptionStream": "beta"},
            {"id": "d", "version": "3.1", "displayName": "Delta", "subscriptionStream": "public"}])");
        // The configured address has a path and a query of its own, yet the request arrives at
        // Route, so neither of them is carried over.
        Configure(R"({"VazezaDIDModuleVersionReport": {"serverUrl": ")" + server.Url("/old/path?q=1") +
                  "\"}}");
        Boot();
        factory = Open(page);
        // Taken by position as the page's second button. Its text changes during a request, so a
        // search by caption would not keep finding it.
        button = factory->Content()->FindAll<doc::Button>()[1];
    }

    /// The backend's answers take real time, and the rows then change a few milliseconds apart.
    void Poll() override {
        clock->Advance(0.005);
        PagesTest::Poll();
    }

    bool CheckOnline() {
        button->Click();
        // A report that was applied hides the button and a failed one gives it another text, so
        // either ends the wait. This relies on the click putting up the waiting text before the
        // first check.
        return WaitUntil([&] {
            return button->style.display == doc::Display::None || button->Text() != "Awaiting response....";
        });
    }

    std::shared_ptr<doc::Element> Row(const std::string& name) {
        for (const auto& box : factory->Content()->FindAll("", "valueBox")) {
            // A prefix is compared because a report can extend the name, as in "Alpha [1.2.0] (No
            // known major issues)".
            if (Labels(*box).front().starts_with(name)) return box;
        }
        return nullptr;
    }

    LoopbackServer server;
    ModuleInfoFoldout page;
    std::shared_ptr<Factory> factory;
    std::shared_ptr<doc::Button> button;
};

TEST_F(ModuleVersionsTest, ThePageListsTheModulesAndCopiesTheirVersions) {
    // The part of the version after the slash is not shown, and the stream is added only when it
    // is not "public", as the Alpha row shows.
    EXPECT_THAT(Labels(*Row("Beta")), ElementsAre("Beta", "b 2.0.1 / beta"));
    EXPECT_THAT(Labels(*Row("Alpha")), ElementsAre("Alpha", "a 1.2.0"));
    Click(*factory->Content(), "Copy versions to clipboard");
    EXPECT_EQ(engine::App().Clipboard(),
              "Core Module Versions:\nAlpha : 1.2.0\nBeta : 2.0.1 / beta\nDelta : 3.1\n");
}

TEST_F(ModuleVersionsTest, TheReportMarksEachRowWithTheBackendsAnswer) {
    // The entries cover a module without newer versions, one that is 3 versions and 35 days
    // behind, one that is 1 version and 34 days behind, and an id that no row has, which must not
    // disturb the others.
    server.Serve(std::string(Route),
                 {.body = "{\"entries\": [" + Entry("a", 0, 0, 0) + "," + Entry("b", 2, 3, 35, "Old") + "," +
                          Entry("d", 3, 1, 34, "Broken") + "," + Entry("unknown", 3, 9, 0) + "]}",
                  .contentType = "application/json"});
    ASSERT_TRUE(CheckOnline());

    const auto requests = server.Requests(std::string(Route));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json; charset=utf-8");
    // The request sends the version as it is in the resource, "2.0.1/x", and not in the shortened
    // form of the row. Modules keep the order of the list.
    EXPECT_EQ(requests[0].body,
              "{\"entries\": [\n{\n\t\"moduleId\": \"a\",\n\t\"version\": \"1.2.0\",\n\t\"stream\": "
              "\"public\"\n},\n"
              "{\n\t\"moduleId\": \"b\",\n\t\"version\": \"2.0.1/x\",\n\t\"stream\": \"beta\"\n},\n"
              "{\n\t\"moduleId\": \"d\",\n\t\"version\": \"3.1\",\n\t\"stream\": \"public\"\n}\n]}");

    const auto alpha = Row("Alpha");
    EXPECT_EQ(Labels(*alpha).front(), "Alpha [1.2.0] (No known major issues)");
    // The version has moved into the row's first label, so the separate version label and the
    // button are hidden and the row is dimmed.
    EXPECT_EQ(alpha->FindAll<doc::Label>()[1]->style.display, doc::Display::None);
    EXPECT_EQ(alpha->Find<doc::Button>()->style.display, doc::Display::None);
    EXPECT_FLOAT_EQ(*alpha->style.opacity, 0.4f);

    const auto beta = Row("Beta");
    // 35 days are written as 5 weeks; Delta's 34 days below bring no age at all.
    EXPECT_THAT(Labels(*beta), ElementsAre("Beta", "b 2.0.1 / beta", "Old",
                                           "Module is 3 versions behind (5 weeks older than newest) "));
    EXPECT_EQ(beta->FindAll<doc::Label>()[2]->style.color, engine::Color(1, 1, 0, 1));
    EXPECT_EQ(Labels(*Row("Delta")).back(), "Module is 1 versions behind");
    EXPECT_EQ(button->style.display, doc::Display::None);
}

TEST_F(ModuleVersionsTest, AFailedReportLeavesTheRowsAndSaysWhy) {
    const struct {
        LoopbackServer::Answer answer;
        std::string buttonText;
        // An error status logs the status, then the body, then the closing message. A body that
        // does not parse logs the parse failure and the same closing message.
        std::vector<std::string> errors;
    } cases[] = {
        {{.status = 404, .body = "gone"}, "No response", {"status : NotFound", "gone", "No response from"}},
        {{.body = "{entries"}, "No response", {"Exception while deserializing", "No response from"}},
    };
    // The loop clicks the same button again for each case, so a failure has to leave it usable.
    for (const auto& c : cases) {
        server.Serve(std::string(Route), c.answer);
        ASSERT_TRUE(CheckOnline());
        EXPECT_EQ(button->Text(), c.buttonText);
        const auto errors = TakeErrors();
        ASSERT_EQ(errors.size(), c.errors.size());
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_THAT(errors[i], HasSubstr(c.errors[i]));
    }
    // With no server to reach, the button gets a different text from the one for an answer that
    // could not be used.
    server.Stop();
    ASSERT_TRUE(CheckOnline());
    EXPECT_EQ(button->Text(), "Exception while getting response.");
    EXPECT_THAT(Labels(*Row("Alpha")), ElementsAre("Alpha", "a 1.2.0"));
}

TEST_F(ModuleVersionsTest, AnAnswerAfterTheOverlayClosedStillMarksTheRowsItWasAskedFor) {
    server.Serve(std::string(Route), {.body = "{\"entries\": [" + Entry("a", 0, 0, 0) + "]}"});
    Overlay().Show();
    button->Click();
    // The row is watched through a weak pointer to see when the request releases it, while the
    // label is held strongly so that its text can be read after the row is gone.
    const std::weak_ptr<doc::Element> askedRow = Row("Alpha");
    const auto askedName = Row("Alpha")->Find<doc::Label>();
    // Opening the page again replaces the fixture's old factory, and the next line drops the old
    // button. After that the test itself holds nothing of the old page but the label, and Row
    // searches the new one.
    factory = Open(page);
    button.reset();
    Overlay().Hide();
    ASSERT_TRUE(WaitUntil([&] { return askedRow.expired(); })) << "The request lets go of its rows when done";
    EXPECT_EQ(askedName->Text(), "Alpha [1.2.0] (No known major issues)");
    EXPECT_THAT(Labels(*Row("Alpha")), ElementsAre("Alpha", "a 1.2.0")) << "The new page was not asked for";
}

TEST_F(ModuleVersionsTest, AReportOfNoModulesIsAnEmptyList) {
    EXPECT_EQ(VersionChecker::RequestBody({}), "{\"entries\": [\n]}");
}

}  // namespace
}  // namespace tests
