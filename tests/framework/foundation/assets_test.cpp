/*
 * Drives the asset service against a loopback web server and checks how it downloads, caches,
 * loads, cancels and cleans up. The fixture's constructor serves its files first, then writes the
 * configuration, which needs the server's address, and boots last. A test starts requests through
 * the service and waits until a callback has filled a shared outcome or the request reports that
 * it is done. It then compares status codes, the files left in the cache, the requests the server
 * counted and the errors that were logged.
 */
#include <filesystem>

#include "engine/render/texture.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/files.h"
#include "framework/foundation/assets/assets_request_status_code.h"
#include "framework/foundation/assets/assets_service_interface.h"
#include "framework/foundation/assets/cache.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/utility/application.h"
#include "framework/support/framework_test.h"
#include "support/loopback_server.h"

namespace Quorvel::Assets {
namespace {

using namespace AssetsRequestStatusCode;
using namespace testing;
using Delivery = tests::LoopbackServer::Delivery;

constexpr double Day = 86'400;

class AssetsTest : public tests::FrameworkTest {
protected:
    // The callback copies these values, so a test can read them without holding on to the request.
    // Their order matters, since FieldsAre matches the status first and the path second.
    struct Outcome {
        int status;
        std::string path;
    };

    AssetsTest() {
        server.Serve("/logo.png", {.body = png, .contentType = "image/png"});
        server.Serve("/art/sign", {.body = png, .contentType = "application/octet-stream"});
        server.Serve("/pack", {.body = engine::AssetBundle{"pack", {{"a.txt", "1:2"}}}.Pack()});
        server.Serve("/stall", {.body = png, .delivery = Delivery::Stall});
        // Several entries are odd on purpose. "pack" has a named variant but no default one,
        // "shipped" has no server path, and both "../save" and "thief" use a path that climbs out
        // of its folder.
        Configure(R"({"CoreAssets": {"timeout": 1000, "serverConfig": {"url": ")" + server.Url("/") +
                  R"("}, "resources": [
            {"identifier": "sign", "defaultVariant": {"serverRelativePath": "/art/sign", "requiredVersion": 2}},
            {"identifier": "pack", "variants": [{"identifier": "hd", "serverRelativePath": "pack", "resourceName": "pack"}]},
            {"identifier": "slow", "defaultVariant": {"serverRelativePath": "stall"}},
            {"identifier": "shipped", "defaultVariant": {"streamingAssetsPath": "s.png", "versionInStreamingAssets": 2}},
            {"identifier": "../save", "defaultVariant": {"serverRelativePath": "art/sign"}},
            {"identifier": "thief", "defaultVariant": {"serverRelativePath": "../save"}}]}})");
        Boot();
    }

    static IAssetsService& Assets() { return *Core::Assets(); }

    // Returns a slot that stays empty until one of the two ending callbacks runs. The callbacks
    // share ownership of it, so a late ending still has somewhere to write after the caller has
    // let go.
    std::shared_ptr<std::optional<Outcome>> StartDownload(const std::string& path, std::uint32_t version = 1,
                                                          std::function<void(float)> progressed = nullptr) {
        const auto outcome = std::make_shared<std::optional<Outcome>>();
        // Builds one callback per result. Each checks that the status agrees with the callback
        // chosen: Success must come through `succeeded`, and another code through `failed`. The
        // inner lambda copies what it uses, because `succeeded` is a parameter that is gone when
        // the callback runs.
        const auto ending = [outcome](bool succeeded) {
            return [=](const IAssetFileDownloadRequest& request) {
                EXPECT_EQ(request.StatusCode() == Success, succeeded);
                *outcome = {request.StatusCode(), request.DestinationPath()};
            };
        };
        Assets().DownloadTemporaryResource(
            server.Url(path), version,
            {.progressChangedTo = std::move(progressed), .succeeded = ending(true), .failed = ending(false)});
        return outcome;
    }

    Outcome Await(const std::shared_ptr<std::optional<Outcome>>& outcome) {
        EXPECT_TRUE(WaitUntil([&] { return outcome->has_value(); }));
        // EXPECT_TRUE does not stop the test, so after a wait in vain value() throws here instead
        // of reading an empty slot.
        return outcome->value();
    }

    Outcome Download(const std::string& path, std::uint32_t version = 1) {
        return Await(StartDownload(path, version));
    }

    // Takes any pointer-like request with IsDone, and hands it back so that a check can be chained
    // to the call. The copy keeps the request alive during the wait.
    template <class Request>
    Request Done(Request request) {
        EXPECT_TRUE(WaitUntil([&] { return request->IsDone(); }));
        return request;
    }

    // Plants a cached file as an earlier run would have left it, with its version in a ".meta"
    // file beside it. The doubled braces are escapes for Format: version 2 gives
    // {"fileVersion":2}.
    void Put(const std::string& path, const std::string& bytes, int version) {
        engine::WriteFileDurably(Cache::FullPath(path), bytes);
        engine::WriteFileDurably(Cache::FullPath(path + ".meta"),
                                 base::Format("{{\"fileVersion\":{0}}}", version));
    }

    /// The names of all files and empty folders in the cache.
    std::vector<std::string> Cached() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder + "/data")) {
            // An empty folder counts, so a test that expects no names also demands that emptied
            // folders are removed. Files directly in data are left out, because the cache keeps
            // its own in subfolders such as Temp and AssetBundles.
            const bool isOurs = entry.is_directory() ? std::filesystem::is_empty(entry)
                                                     : entry.path().parent_path() != folder + "/data";
            if (isOurs) names.push_back(entry.path().filename());
        }
        return names;
    }

    tests::LoopbackServer server;
    // Initialised before the constructor's body runs, which already serves it. The image is 3
    // pixels wide and 2 high, and the texture test recognises it by that width.
    const std::string png = engine::EncodePng(engine::Bitmap(3, 2));
};

TEST_F(AssetsTest, ATemporaryFileIsNamedByItsAddress) {
    // The last path segment gives "name", without extension or query. The number is pinned because
    // files cached under another name would no longer be found.
    EXPECT_EQ(AssetsUtility::GetTemporaryBasePathForUrl("https://a.example/b/name.png?v=1"),
              "Temp/name_543139689");
}

TEST_F(AssetsTest, ARepeatIsServedFromTheCacheUntilTheVersionRises) {
    const Outcome first = Download("/logo.png");
    EXPECT_THAT(first.path, MatchesRegex(".*/data/Temp/logo_[0-9]+\\.png"));
    EXPECT_EQ(engine::ReadFile(first.path), png);

    Relaunch();
    // The slot is read without waiting, so a cached file must be reported inside the call itself.
    // The server's count stays at one, even though a relaunch lies between.
    EXPECT_THAT(*StartDownload("/logo.png"), Optional(FieldsAre(Success, first.path)));
    EXPECT_THAT(server.Requests(), SizeIs(1));

    // Version 2 is above the cached 1, which forces a new download. The new content type also
    // changes the extension, so the old .png has to go: one .gif and its .meta remain.
    server.Serve("/logo.png", {.body = "newer", .contentType = "image/gif"});
    EXPECT_EQ(engine::ReadFile(Download("/logo.png", 2).path), "newer");
    EXPECT_TRUE(Assets().IsTemporaryResourceUpToDate(server.Url("/logo.png"), 2));
    EXPECT_THAT(Cached(), UnorderedElementsAre(EndsWith(".gif"), EndsWith(".meta")));

    Assets().DeleteTemporaryResource(server.Url("/logo.png"));
    EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(AssetsTest, AFailedDownloadLeavesNothingBehind) {
    server.Serve("/busy", {.status = 503});
    server.Serve("/cut", {.body = png, .delivery = Delivery::Cut});
    EXPECT_EQ(Download("/missing").status, BadWebRequest);
    EXPECT_EQ(Download("/busy").status, ServerError);
    EXPECT_EQ(Download("/cut").status, UnknownError);

    // The time-out counts from the last byte that came, so the clock moves only once the first half is in.
    bool halfCame = false;
    const auto stalled = StartDownload("/stall", 1, [&](float) { halfCame = true; });
    ASSERT_TRUE(WaitUntil([&] { return halfCame; }));
    ASSERT_TRUE(RunUntil([&] { return stalled->has_value(); }, 2));
    EXPECT_EQ((*stalled)->status, UnknownError);

    // Each error is returned for whichever write comes first, and the logged message shows that
    // this concerns the meta file. A full disk has a status of its own, while another I/O error
    // becomes ResourceSaveFailed.
    for (const auto [error, status] :
         {std::pair(ENOSPC, NoSpaceOnDisk), std::pair(EIO, ResourceSaveFailed)}) {
        base::Static<engine::WriteFaults>().inject = [error](engine::WriteStep, const std::string&) {
            return error;
        };
        EXPECT_EQ(Download("/logo.png").status, status);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not create meta file for asset")));
    }
    EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(AssetsTest, OneDownloadsFailureSparesAnothersFile) {
    const auto stalled = StartDownload("/stall");
    // The first request must have reached the server before the answer is exchanged, or it would
    // receive "whole" as well and never stall.
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }));
    server.Serve("/stall", {.body = "whole"});
    const Outcome second = Download("/stall");

    // Lets the first download time out after the second has finished. Cleaning up after the
    // failure must not delete the file that the second one stored for the same address.
    RunSeconds(3);
    EXPECT_EQ(Await(stalled).status, UnknownError);
    EXPECT_EQ(engine::ReadFile(second.path), "whole");
}

TEST_F(AssetsTest, TheStartCleansTheCache) {
    Download("/logo.png");
    // Version 2 is what the configuration requires of "sign", so this pair survives the start. The
    // next file belongs to no configured resource, and its folder is named like a meta file.
    Put("AssetBundles/sign", png, 2);
    Put("AssetBundles/old.meta/gone", png, 1);
    engine::WriteFileDurably(Cache::FullPath("Temp/x.3.part"), "half");
    // Broken, empty and cut-off JSON, and an extension that would lead out of the folder. None of
    // them may stop the start.
    for (const std::string damage :
         {"{oops", "", "{\"fileVersion\":1,\"mime", R"({"fileVersion":1,"fileExtension":"/../../save"})"}) {
        // The length of the text serves as the file name, so the four do not overwrite each other:
        // "{oops" becomes 5.meta.
        engine::WriteFileDurably(Cache::FullPath(base::Format("Temp/{0}.meta", damage.size())), damage);
    }

    Relaunch(6 * Day);
    EXPECT_TRUE(Core::IsInitialized());
    // "logo" appears twice, once for the file and once for its meta file.
    EXPECT_THAT(Cached(), UnorderedElementsAre("sign", "sign.meta", StartsWith("logo"), StartsWith("logo")));

    // Using the file starts its age again. The next relaunch comes 12 days after the first
    // download but 6 after this use, and the file stays. Two more days make 8, and it is dropped.
    Download("/logo.png");
    Relaunch(6 * Day);
    EXPECT_THAT(Cached(), Contains(StartsWith("logo")));
    Relaunch(2 * Day);
    EXPECT_THAT(Cached(), Not(Contains(StartsWith("logo"))));
}

TEST_F(AssetsTest, ATextureIsDownloadedOnceAndThenLoadedInsideTheCall) {
    const auto first = Assets().LoadTexture("sign");
    // A second call during the download gets a request of its own that has already failed, while
    // the first goes on undisturbed.
    EXPECT_EQ(Assets().LoadTexture("sign")->StatusCode, AlreadyDownloading);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(Done(first)->LoadedTexture->Width(), 3);

    int ends = 0;
    // No wait follows, so the cached texture must be loaded, the progress be 1 and `ended` have
    // run once by the time the call returns.
    const auto second = Assets().LoadTexture("sign", {.ended = [&](TextureRequest&) { ++ends; }});
    EXPECT_THAT(std::tuple(second->IsSuccessful(), second->Progress(), ends), FieldsAre(true, 1, 1));
    EXPECT_THAT(server.Requests(), SizeIs(1));

    Assets().DeleteCachedResource("sign");
    EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(AssetsTest, ALegacyCopyReplacesAStaleOne) {
    // Version 1 is below the required 2. The copy planted next lies under the server path
    // "art/sign" instead of the identifier and has version 2, so it is used and the server is not
    // asked.
    Put("AssetBundles/sign", "stale", 1);
    Put("AssetBundles/art/sign", png, 2);
    EXPECT_TRUE(Assets().LoadTexture("sign")->IsSuccessful());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(AssetsTest, WhatCannotBeLoadedFailsAsSuch) {
    server.Serve("/broken", {.body = "no image"});
    EXPECT_EQ(Done(Assets().LoadTemporaryTexture(server.Url("/broken"), 1))->StatusCode, ResourceLoadFailed);
    EXPECT_EQ(Done(Assets().LoadTemporaryBundle(server.Url("/broken"), 1))->StatusCode, ResourceLoadFailed);
    EXPECT_EQ(Done(Assets().LoadTexture("shipped"))->StatusCode, ResourceLoadFailed);
    EXPECT_THAT(TakeErrors(), SizeIs(3));

    // Until now the streaming assets offered no s.png, which made "shipped" fail above. With the
    // folder set and the file written, the same request succeeds.
    Engine::Application::Current().StreamingAssetsPath = folder;
    engine::WriteFileDurably(folder + "/s.png", png);
    EXPECT_TRUE(Done(Assets().LoadTexture("shipped"))->IsSuccessful());
    EXPECT_TRUE(WasLogged("Resource \"shipped\" version in streaming assets is higher than required."));
}

TEST_F(AssetsTest, ABundleNeedsAVariantAndIsThenSharedFromMemory) {
    // These fail in three ways: "pack" has no default variant, "sd" is not among its variants, and
    // "nothing" is not configured.
    EXPECT_THROW(Assets().LoadBundle("pack"), base::ArgumentException);
    EXPECT_THROW(Assets().LoadBundle({"pack", "sd"}), base::ArgumentException);
    EXPECT_THROW(Assets().LoadBundle("nothing"), base::ArgumentException);

    // From here on a plain "pack" means its "hd" variant.
    Assets().AddDefaultVariant("hd");
    const auto bundle = Done(Assets().LoadBundle("pack"))->Bundle;
    EXPECT_THAT(bundle->files, ElementsAre(Pair("a.txt", "1:2")));
    Assets().DeleteCachedBundle("pack");
    // The cached bundle was deleted, yet the same object comes back, because it is still in
    // memory.
    EXPECT_EQ(Assets().LoadBundle("pack")->Bundle, bundle);
}

TEST_F(AssetsTest, ACancelledRequestFinishesTwice) {
    std::vector<int> statuses;
    Assets().LoadTexture("slow",
                         {.ended = [&](TextureRequest& request) { statuses.push_back(request.StatusCode); }});
    Assets().CancelDownload("slow");
    EXPECT_TRUE(WaitUntil([&] { return !Assets().IsDownloadingResource("slow"); }));
    // One request calls `ended` twice, first for the cancelling and then for the end of the web
    // request. Code in that callback has to bear a second call.
    EXPECT_THAT(statuses, ElementsAre(ClientClosedRequest, WebRequestCanceled));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(AssetsTest, StoppingEndsWhatIsUnderWay) {
    Put("AssetBundles/pack/hd", engine::AssetBundle{"pack"}.Pack(), 1);
    const auto loading = Assets().LoadBundle({"pack", "hd"});
    const auto downloading = Assets().LoadTexture("slow");
    Core::Deinitialize();
    // No frame runs after Deinitialize, so both the load from disk and the stalled download must
    // have been ended within it.
    EXPECT_TRUE(loading->IsDone() && !loading->IsSuccessful() && !loading->Bundle);
    EXPECT_EQ(downloading->StatusCode, ClientClosedRequest);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(AssetsTest, AMissingServerDoesNotBlockTheVariantForGood) {
    Config::ConfigTools::ApplyPatch(R"({"CoreAssets": {"serverConfig": null}})", true);
    EXPECT_THROW(Assets().LoadTexture("sign"), base::ArgumentException);
    // An empty patch takes the place of the last one, which brings the server's settings back. The
    // attempt that threw must not have left "sign" marked as downloading, or the download below
    // could not start.
    Config::ConfigTools::ApplyPatch("{}", true);

    bool succeeded = false;
    Assets().DownloadResource("sign", {.succeeded = [&](const auto&) { succeeded = true; }});
    EXPECT_TRUE(Done(Assets().GetCurrentDownloadRequest("sign"))->IsSuccessful());
    EXPECT_TRUE(succeeded && Assets().IsResourceUpToDate("sign"));
}

TEST_F(AssetsTest, LinksPlantedInTheCacheAreReplacedAndNeverWrittenThrough) {
    const std::string outside = folder + "/outside";
    const std::string base = AssetsUtility::GetTemporaryBasePathForUrl(server.Url("/logo.png"));
    // Plants links where the download puts its partial file, its temporary meta file and its
    // finished image. Their target does not exist, so writing through one of them would create it,
    // which the check on `outside` would notice.
    for (const std::string& at : {base + ".1.part", base + ".meta.tmp", base + ".png"}) {
        std::filesystem::create_directories(std::filesystem::path(Cache::FullPath(at)).parent_path());
        std::filesystem::create_symlink(outside, Cache::FullPath(at));
    }
    const Outcome outcome = Download("/logo.png");
    EXPECT_EQ(outcome.status, Success);
    EXPECT_EQ(engine::ReadFile(outcome.path), png);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));

    // A folder of the cache that is a link leads out of it.
    Assets().DeleteTemporaryResource(server.Url("/logo.png"));
    std::filesystem::remove_all(Cache::FullPath("Temp"));
    std::filesystem::create_directory(outside);
    std::filesystem::create_directory_symlink(outside, Cache::FullPath("Temp"));
    EXPECT_EQ(Download("/logo.png").status, ResourceSaveFailed);
    EXPECT_TRUE(std::filesystem::is_empty(outside));
}

TEST_F(AssetsTest, NothingOutsideTheCacheIsTouched) {
    // This lies one level above AssetBundles, just where "AssetBundles/../save" leads. Version 9
    // is higher than the entries ask for, so a service that followed the path would take the file
    // as up to date.
    Put("save", "precious", 9);
    EXPECT_EQ(Done(Assets().LoadTexture("../save"))->StatusCode, ResourceSaveFailed);
    // "thief" has a harmless identifier but climbs out through its server path, which is also
    // looked up in the cache for legacy copies.
    EXPECT_FALSE(Done(Assets().LoadTexture("thief"))->IsSuccessful());
    Assets().DeleteCachedResource("../save");
    EXPECT_EQ(engine::ReadFile(folder + "/data/save"), "precious");
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

}  // namespace
}  // namespace Quorvel::Assets
