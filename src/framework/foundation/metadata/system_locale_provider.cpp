/*
 * Turns the engine's language and region into the shared culture and region. `Initialize` has to
 * run before others read `Current()`, or they see the defaults.
 */
#include "framework/foundation/metadata/system_locale_provider.h"

#include <algorithm>

#include "base/runtime.h"
#include "base/text.h"
#include "engine/platform/application.h"

namespace Quorvel::Metadata {
namespace {

bool IsCode(const std::string& text, std::size_t maxLength) {
    return text.size() >= 2 && text.size() <= maxLength &&
           std::ranges::all_of(base::ToLower(text), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

SystemLocaleProvider& SystemLocaleProvider::Current() {
    return base::Static<SystemLocaleProvider>();
}

void SystemLocaleProvider::Initialize() {
    // Language "DE" with region "at" gives "de-AT". Language "es" with region "419" gives plain
    // "es", and the region keeps its default.
    const std::string language = base::ToLower(engine::App().info.language);
    const std::string country = base::ToUpper(engine::App().info.region);
    const bool knowsCountry = IsCode(country, 2);
    if (knowsCountry) Current().RegionInfo = {country};
    if (IsCode(language, 3))
        Current().CultureInfo = {language, knowsCountry ? language + '-' + country : language};
}

}  // namespace Quorvel::Metadata
