/*
 * Collects the versions of the ad, attribution and cross-promotion modules and passes them to the
 * attribution service once, during initialisation. Without that service it does nothing.
 */
#include "framework/services/business_logic/attribution_logic_service.h"

#include "base/error.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/module_info/core_module_info.h"
#include "framework/services/attribution/attribution_service_interface.h"

namespace Quorvel::BusinessLogic {
namespace {

using ModuleInfo::CoreModuleInfo::HasKey;

constexpr const char* ClassName = "AttributionLogicService";
constexpr const char* Operation = "SendAdditionalData";

std::string VersionOf(std::string_view moduleId, const char* whenMissing = "") {
    const ModuleInfo::CoreModuleData* module = ModuleInfo::CoreModuleInfo::Modules().Find(moduleId);
    return module ? module->Version().ToString() : whenMissing;
}

// The first key found wins, so an installation with both selectors reports "zq".
const char* SelectorCode() {
    if (HasKey("orlix_selector")) return "zq";
    return HasKey("advertisements_pattern_selector") ? "pt" : "-";
}

}  // namespace

ServiceInfo AttributionLogicService::Info() {
    // Attribution is optional here, but if present it has to be initialised first, because
    // `OnInitialize` calls it directly.
    return {.required = Services<>(), .after = Services<Attribution::IAttributionService>()};
}

void AttributionLogicService::OnInitialize() {
    auto* attribution = Core::GetService<Attribution::IAttributionService>();
    if (!attribution) return;
    Log::InfoFormat("{0} :: {1}", ClassName, Operation);
    attribution->SetAdditionalData(GetAdditionalData());
}

sdk::Texts AttributionLogicService::GetAdditionalData() {
    sdk::Texts data;
    // An exception is logged and not passed on. The entries set before it are still returned, so
    // the result can be partial or empty.
    try {
        // Version 8.1.0 of "ironsource" gives "8.1.0 IS"; that module takes precedence if both are
        // installed.
        data.Set("ads",
                 HasKey("ironsource") ? VersionOf("ironsource") + " IS" : VersionOf("applovin_max") + " AL");
        data.Set("af", VersionOf("appsflyer_sdk"));
        // With neither the module nor a selector present this is "- -".
        data.Set("cp", VersionOf("ravazuvari_cross_promotion", "-") + " " + SelectorCode());
        Log::InfoFormat("{0} :: {1} :: cp :: {2}", ClassName, Operation, data.At("cp"));
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} :: {1} :: Error while sending AppsFlyer Additional Metadata.\n{2}\n{3}",
                         ClassName, Operation, error.what(), base::Describe(error));
    }
    return data;
}

}  // namespace Quorvel::BusinessLogic
