#include "engine/platform/application.h"
#include "engine/storage/resources.h"
#include "framework/foundation/build_info/build_info.h"
#include "framework/foundation/metadata/application_metadata_foldout.h"
#include "framework/foundation/metadata/application_metadata_service.h"
#include "framework/foundation/metadata/system_locale_provider.h"
#include "framework/foundation/module_info/core_module_info.h"
#include "framework/support/framework_test.h"
#include "framework/support/page_probe.h"

namespace Quorvel {
namespace {

using namespace Metadata;
using namespace ModuleInfo;
using namespace testing;

class MetadataTest : public tests::FrameworkTest {
protected:
    void Register(base::TypeRegistry& registry) override {
        RegisterService<ApplicationMetadataService>(registry);
    }

    const IApplicationMetadataService& LaunchIn(std::string language, std::string region) {
        RestartRuntime();
        engine::App().info.language = language;
        engine::App().info.region = region;
        Boot();
        return *Core::GetService<IApplicationMetadataService>();
    }
};

TEST_F(MetadataTest, LinksFollowTheDeviceLanguage) {
    Configure(R"({"core_applicationMetadata": {"privacyPolicyUrl": "all", "termsOfServiceUrl": null,
        "localizedUrls": [{"isoLanguageCode": "DE", "privacyPolicyUrl": "de", "termsOfServiceUrl": "agb"}]}})");

    EXPECT_EQ(LaunchIn("de", "AT").GetPrivacyPolicyUrl(true), "de?layout=mobile");
    EXPECT_EQ(SystemLocaleProvider::Current().CultureInfo.Name, "de-AT");
    EXPECT_EQ(LaunchIn("de", "").GetTermsOfServiceUrl(), "agb");
    EXPECT_EQ(SystemLocaleProvider::Current().CultureInfo.Name, "de");
    EXPECT_EQ(LaunchIn("fr", "FR").GetTermsOfServiceUrl(true), std::nullopt);
}

TEST_F(MetadataTest, AnUnknownLanguageKeepsTheInvariantCulture) {
    EXPECT_THAT(*LaunchIn("C", "").GetPrivacyPolicyUrl(), StartsWith("https://"));
    EXPECT_EQ(SystemLocaleProvider::Current().CultureInfo.Name, "");
    EXPECT_TRUE(Core::IsInitialized());
}

TEST_F(MetadataTest, ThePageShowsTheIdentifiers) {
    engine::App().info.identifier = "org.test";
    Boot();
    tests::PageProbe page;
    VazezaDID::ApplicationMetadataFoldout().FillContent(page);
    EXPECT_THAT(page.Texts(), ElementsAre("App identifier: org.test", "StoreApplicationIdentifier: org.test",
                                          "AppStore Id (meta): no value"));
}

TEST_F(MetadataTest, BuildInformationReadsBackWhatThePipelineWrote) {
    JenkinsJobStarter::BuildInfoConfigNode written;
    EXPECT_EQ(written.DateTime(), base::DateTime());
    const auto moment = base::DateTime::FromCivil(2024, 1, 2, 13, 4, 5);
    written.UpdateBuildInfo("Shop", "1.2", 7, "2024-01-02", moment);
    EXPECT_EQ(written.infoString, "Shop (1.2 build:7 (2024-01-02))");

    Configure(R"({"BuildInfo": {"dateTimeText": ")" + *written.dateTimeText + "\"}}");
    Boot();
    EXPECT_EQ(JenkinsJobStarter::BuildInfo::BuildDateTime(), moment);
}

TEST_F(MetadataTest, ModuleVersionsKeepAtMostFourNumbers) {
    const std::pair<std::string, std::string> cases[] = {{"1.4.2/beta", "1.4.2"},
                                                         {"2.0.0.5.9", "2.0.0.5"},
                                                         {"7", "0.0.0"},
                                                         {"x.y", "0.0.0"},
                                                         {"1.-2", "0.0.0"}};
    for (const auto& [text, version] : cases)
        EXPECT_EQ(CoreModuleData{.version = text}.Version().ToString(), version);
}

TEST_F(MetadataTest, ARepeatedModuleEndsTheTable) {
    EXPECT_TRUE(CoreModuleInfo::HasKey("orlix_selector"));

    RestartRuntime();
    engine::AddResource<std::string>(
        "Core/CoreModuleVersions",
        R"([{"id": "z", "displayName": "Zed"}, {"id": "a", "displayName": "alpha"}, {"id": "z"}, {"id": "late"}])");
    EXPECT_THAT(CoreModuleInfo::ModulesSorted(),
                ElementsAre(Field(&CoreModuleData::id, "a"), Field(&CoreModuleData::id, "z")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("listed twice")));
}

}  // namespace
}  // namespace Quorvel
