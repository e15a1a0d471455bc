#include <cerrno>
#include <filesystem>

#include "engine/storage/files.h"
#include "framework/foundation/web/file_download_request.h"
#include "framework/foundation/web/payloads.h"
#include "framework/foundation/web/web_request.h"
#include "framework/support/framework_test.h"
#include "support/loopback_server.h"
#include "support/small_disk.h"

namespace Quorvel::Web {
namespace {

using namespace FileDownloaderStatusCode;
using namespace testing;
using Delivery = tests::LoopbackServer::Delivery;

class WebTest : public tests::FrameworkTest {
protected:
    WebTest() {
        Prepare();
        server.Serve("/file.txt", {.body = body});
        server.Serve("/stall", {.body = body, .delivery = Delivery::Stall});
    }

    std::shared_ptr<FileDownloadRequest> Start(const std::string& url) {
        const auto request =
            std::make_shared<FileDownloadRequest>(url, "", Utility::TargetDirectory::Cache, 2000);
        request->Succeded.Subscribe(nullptr, [this] { events += "succeeded "; });
        request->Failed.Subscribe(nullptr, [this] { events += "failed "; });
        request->Executed.Subscribe(nullptr, [this] { events += "executed"; });
        request->StartDownload();
        return request;
    }

    int StatusOf(const std::shared_ptr<FileDownloadRequest>& request) {
        EXPECT_TRUE(WaitUntil([&] { return request->Completed(); }));
        return request->StatusCode();
    }

    std::shared_ptr<FileDownloadRequest> StartAndStall() {
        const auto request = Start(server.Url("/stall"));
        EXPECT_TRUE(WaitUntil([&] { return request->DownloadProgress() == 0.5f; }));
        return request;
    }

    tests::LoopbackServer server;
    const std::string body = std::string(1000, 'x');
    std::string events;
};

TEST_F(WebTest, DownloadsUnderTheAddressesFileNameButNotOverAFile) {
    const auto request = Start(server.Url("/file.txt?v=1"));
    EXPECT_EQ(StatusOf(request), Success);
    EXPECT_EQ(engine::ReadFile(folder + "/cache/file.txt"), body);
    EXPECT_EQ(request->DownloadProgress(), 1);
    EXPECT_EQ(events, "succeeded executed");

    EXPECT_EQ(Start(server.Url("/file.txt"))->StatusCode(), FileAlreadyExist);
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(WebTest, EveryFailureHasAStatusAndAReason) {
    const std::string local = "file://" + folder + "/data/secret";
    engine::WriteFileDurably(folder + "/data/secret", "secret");
    server.Serve("/busy", {.status = 503});
    server.Serve("/cut", {.body = body, .delivery = Delivery::Cut});
    server.Serve("/away", {.status = 302, .location = local});
    const std::pair<std::string, int> cases[] = {{server.Url("/missing"), BadWebRequest},
                                                 {server.Url("/busy"), ServerError},
                                                 {server.Url("/cut"), UnknownError},
                                                 {server.Url("/away"), BadWebRequest},
                                                 {local, BadWebRequest}};
    for (const auto& [url, status] : cases) {
        events.clear();
        const auto request = Start(url);
        EXPECT_EQ(StatusOf(request), status) << url;
        EXPECT_NE(request->Error(), "");
        EXPECT_NE(engine::ReadFile(request->DestinationPath()), "secret");
        EXPECT_EQ(events, "failed executed");
    }
}

TEST_F(WebTest, AFullDiskIsNamed) {
    server.Serve("/big", {.body = std::string(100'000, 'x')});
    const tests::SmallDisk disk(folder + "/cache");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Refusal();
    EXPECT_EQ(StatusOf(Start(server.Url("/big"))), NoSpaceOnDisk);
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't start download, because disk is full"));
}

TEST_F(WebTest, AStalledDownloadTimesOut) {
    const auto request = StartAndStall();
    RunSeconds(1.5);
    EXPECT_FALSE(request->Completed());
    RunSeconds(1);
    EXPECT_EQ(StatusOf(request), Timeout);
}

TEST_F(WebTest, ADownloadCanBeCancelled) {
    const auto request = StartAndStall();
    request->CancelDownload();
    EXPECT_EQ(StatusOf(request), WebRequestCanceled);
    EXPECT_EQ(events, "failed executed");
}

struct BrokenPayload : IWebRequestPayload {
    std::string Payload() const override { return {}; }
    std::string ContentType() const override { return {}; }
    std::string DefaultMethod() const override { return "POST"; }
    bool AttachToUri() const override { return false; }
    std::optional<std::string> BinaryData() const override { throw base::Error("No body."); }
};

TEST_F(WebTest, ARequestCarriesItsPayloadAndAlwaysEndsWithAResponse) {
    const auto send = [&](const std::string& path, auto payload) {
        const auto request =
            std::make_shared<WebRequest>(server.Url(path), std::make_shared<decltype(payload)>(payload));
        request->Authorization = "Bearer t";
        bool calledBack = false;
        request->Send([&] { calledBack = true; });
        EXPECT_TRUE(WaitUntil([&] { return calledBack; }));
        return request->Response().value();
    };
    EXPECT_TRUE(
        send("/file.txt", UrlEncodedPayload::CreateFromDictionary({{"a", "1"}, {"b", "x y"}})).success);
    EXPECT_EQ(server.Requests().back().target, "/file.txt?a=1&b=x%20y");

    EXPECT_THAT(send("/missing", JsonPayload::CreatePostFromObject(std::vector{1, 2})),
                FieldsAre(false, HasSubstr("404")));
    EXPECT_THAT(server.Requests().back(), FieldsAre("POST", _, _,
                                                    AllOf(Contains(Pair("Authorization", "Bearer t")),
                                                          Contains(Pair("Content-Type", "application/json"))),
                                                    "[1,2]"));

    EXPECT_THAT(send("/file.txt", BrokenPayload()), FieldsAre(false, "No body."));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unhandled exception with request")));

    server.Stop();
    EXPECT_THAT(send("/file.txt", UrlEncodedPayload()), FieldsAre(false, Ne("")));
}

}  // namespace
}  // namespace Quorvel::Web
