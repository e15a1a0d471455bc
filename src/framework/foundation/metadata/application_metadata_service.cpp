/*
 * Answers for the application's identifier and its legal links. `OnInitialize` stores the
 * identifier and the configuration node; each link request then looks up the current language
 * anew, picks one set of links and adds the mobile suffix when asked.
 */
#include "framework/foundation/metadata/application_metadata_service.h"

#include "base/text.h"
#include "engine/platform/application.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/metadata/system_locale_provider.h"

namespace Quorvel::Metadata {
namespace {

constexpr std::string_view MobileViewUrlSuffix = "?layout=mobile";

std::optional<std::string> InView(std::optional<std::string> link, bool isMobile) {
    // An empty link stays empty instead of becoming a bare suffix. `link` is a copy, so the
    // configuration keeps its own text.
    if (link && !link->empty() && isMobile) *link += MobileViewUrlSuffix;
    return link;
}

}  // namespace

void ApplicationMetadataService::OnInitialize() {
    applicationIdentifier = engine::App().info.identifier;
    configNode = Core::Config().GetConfigNode<Configuration::ApplicationMetadataConfigNode>();
}

std::optional<std::string> ApplicationMetadataService::GetPrivacyPolicyUrl(bool shouldGetMobileView) const {
    return InView(LinksForDevice().privacyPolicyUrl, shouldGetMobileView);
}

std::optional<std::string> ApplicationMetadataService::GetTermsOfServiceUrl(bool shouldGetMobileView) const {
    return InView(LinksForDevice().termsOfServiceUrl, shouldGetMobileView);
}

Configuration::LocalizedPrivacyPolicyUrls ApplicationMetadataService::LinksForDevice() const {
    if (!configNode) return {};
    const std::string& language = SystemLocaleProvider::Current().CultureInfo.TwoLetterISOLanguageName;
    for (const auto& localized : configNode->localizedUrls) {
        // The first match wins as a whole: a link it lacks is not filled in from the general ones
        // below.
        if (base::EqualsIgnoringCase(localized.isoLanguageCode, language)) return localized;
    }
    return {.privacyPolicyUrl = configNode->privacyPolicyUrl,
            .termsOfServiceUrl = configNode->termsOfServiceUrl};
}

}  // namespace Quorvel::Metadata
