/*
 * Sends requests through the engine's HTTP client to a server on the loopback interface and checks
 * the outcome, status, headers, body or saved file, then checks URL parsing and escaping on their
 * own. The fixture owns the server, so a test first registers paths with `Serve` and then calls
 * `Fetch`, which sends a request and waits for its task. The stall test starts two transfers side
 * by side and awaits them later. Time-outs run on the fixture's clock, which the test moves by
 * hand.
 */
#include <cerrno>
#include <filesystem>

#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"
#include "support/small_disk.h"

namespace engine {
namespace {

using Delivery = tests::LoopbackServer::Delivery;

class HttpTest : public tests::RuntimeTest {
protected:
    HttpResponse Await(const base::Task<HttpResponse>& task) {
        // `ASSERT_TRUE` returns without a value and so can't stand in a function that returns a
        // response.
        EXPECT_TRUE(WaitUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    HttpResponse Fetch(HttpRequest request) { return Await(Http()->Send(std::move(request))); }

    tests::LoopbackServer server;
};

TEST_F(HttpTest, FollowsARedirectOnlyWhenAskedAndNeverToALocalFile) {
    server.Serve("/old", {.status = 302, .location = "/new"});
    server.Serve("/new", {.body = "here", .contentType = "image/png"});
    server.Serve("/trap", {.status = 302, .location = "file:///etc/passwd"});

    const HttpResponse followed = Fetch({.url = server.Url("/old"), .saveTo = folder + "/got"});
    EXPECT_TRUE(followed.IsSuccess());
    EXPECT_EQ(followed.Header("content-type"), "image/png");
    EXPECT_EQ(ReadFile(folder + "/got"), "here");

    EXPECT_EQ(Fetch({.url = server.Url("/old"), .followRedirects = false}).Header("Location"), "/new");
    // `allowFileUrl` covers the address that the caller wrote, not one that a server redirects to,
    // so the trap fails even with the permission given.
    EXPECT_EQ(Fetch({.url = server.Url("/trap"), .allowFileUrl = true}).outcome, HttpOutcome::BadUrl);

    // Reads back the file that the first request saved, so this has to come after it.
    const std::string local = Url::FromFilePath(folder + "/got").ToString();
    EXPECT_EQ(Fetch({.url = local}).outcome, HttpOutcome::BadUrl);
    EXPECT_EQ(Fetch({.url = local, .allowFileUrl = true}).body, "here");
}

TEST_F(HttpTest, AStalledTransferEndsByTimeOutOrCancellation) {
    server.Serve("/slow", {.body = "12345678", .delivery = Delivery::Stall});
    std::uint64_t received = 0;
    const base::CancellationSource cancellation;
    const auto patient = Http()->Send({.url = server.Url("/slow")}, cancellation.Token());
    const auto limited = Http()->Send({.url = server.Url("/slow"),
                                       .inactivityTimeout = 5,
                                       .onProgress = [&](auto bytes, auto) { received = bytes; }});
    // Half of the eight bytes must have arrived before the clock moves, so that the time-out meets
    // a transfer that has begun and gone quiet.
    ASSERT_TRUE(WaitUntil([&] { return received == 4; }));

    // Equals the limit of five. `patient` set no limit and must live through this, or it would end
    // as timed out instead of canceled.
    clock->Advance(5);
    EXPECT_EQ(Await(limited).outcome, HttpOutcome::TimedOut);
    cancellation.Cancel();
    EXPECT_EQ(Await(patient).outcome, HttpOutcome::Canceled);
}

TEST_F(HttpTest, TellsItsFailuresApart) {
    server.Serve("/cut", {.body = "12345678", .delivery = Delivery::Cut});
    server.Serve("/ok", {.body = "fine"});

    EXPECT_EQ(Fetch({.url = server.Url("/missing"), .method = "POST", .body = "query"}).status, 404);
    EXPECT_EQ(server.Requests("/missing").at(0).body, "query");
    EXPECT_EQ(Fetch({.url = server.Url("/cut")}).outcome, HttpOutcome::Broken);
    // The folders above the target don't exist, so opening the file fails with `ENOENT`.
    EXPECT_EQ(Fetch({.url = server.Url("/ok"), .saveTo = folder + "/no/such/folder"}).writeError, ENOENT);
    // Comes last because the requests above need the server.
    server.Stop();
    EXPECT_EQ(Fetch({.url = server.Url("/ok")}).outcome, HttpOutcome::ConnectionFailed);
}

TEST_F(HttpTest, ADiskThatFillsUpFailsTheDownloadWithItsError) {
    const tests::SmallDisk disk(folder + "/small");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Refusal();
    // One runs out of room while the body still comes in; the other only with its last bytes, which the file
    // holds back until it is closed.
    const std::size_t cases[] = {4 * tests::SmallDisk::DefaultBytes, tests::SmallDisk::DefaultBytes + 100};
    for (const std::size_t size : cases) {
        server.Serve("/big", {.body = std::string(size, 'x')});
        const HttpResponse answer = Fetch({.url = server.Url("/big"), .saveTo = folder + "/small/big"});
        EXPECT_EQ(answer.outcome, HttpOutcome::WriteFailed) << size;
        EXPECT_EQ(answer.writeError, ENOSPC) << size;
        // Gives the room back, so that the second size meets an empty disk.
        std::filesystem::remove(folder + "/small/big");
    }
}

TEST_F(HttpTest, AFileSizeLimitFailsTheDownloadWithItsError) {
    // Needs no rights, so a real write fails even where no small disk can be mounted.
    constexpr rlim_t LimitBytes = 4096;
    server.Serve("/big", {.body = std::string(16 * LimitBytes, 'x')});
    // Holds until the end of the test. The body is 16 * 4096 = 65536 bytes, so the write passes
    // the limit early on.
    const tests::FileSizeLimit limit(LimitBytes);
    const HttpResponse answer = Fetch({.url = server.Url("/big"), .saveTo = folder + "/big"});
    EXPECT_EQ(answer.outcome, HttpOutcome::WriteFailed);
    EXPECT_EQ(answer.writeError, EFBIG);
}

TEST(Url, ResolvesReferencesAndEscapesText) {
    const Url page = *Url::Parse("HTTP://me@Host:80/a/b/c?q#f");
    EXPECT_EQ(page.Host(), "host");
    // Against the folder /a/b/, "../d?x" climbs to /a/ and gives /a/d?x, while a ".." at the root
    // is dropped. "#g" keeps path and query, and "//other/p" keeps only the scheme.
    const std::pair<const char*, const char*> cases[] = {
        {"../d?x", "http://me@Host:80/a/d?x"}, {"/../e", "http://me@Host:80/e"},
        {"#g", "http://me@Host:80/a/b/c?q#g"}, {"//other/p", "http://other/p"},
        {"mailto:a@b", "mailto:a@b"},
    };
    for (const auto& [reference, expected] : cases) EXPECT_EQ(page.Resolve(reference)->ToString(), expected);
    // A scheme has to begin with a letter, so text shaped like a command line option is no URL.
    EXPECT_FALSE(Url::Parse("--option=http://host"));
    EXPECT_EQ(EscapeUrlText("a b/ü~"), "a%20b%2F%C3%BC~");
    // The last escape lacks its second digit and stays as it is.
    EXPECT_EQ(UnescapeUrlText("%C3%BC%2"), "ü%2");
}

}  // namespace
}  // namespace engine
