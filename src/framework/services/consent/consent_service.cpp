/*
 * Turns the configured entries into a list with one item per view class, shows the views that a
 * request needs one after another, and stores and announces the decisions. Start-up builds the
 * list and then starts the automatic request. AskForConsentAsync gathers the outcome of each view
 * in one total, which ApplyConsentChange stores and publishes; consent management ends in the same
 * step. Vendor decisions are read from the stored map, while the advertising identifier's status
 * comes from its own service.
 */
#include "framework/services/consent/consent_service.h"

#include <algorithm>

#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/reflection_utility.h"
#include "framework/services/advertising_id/advertising_id_service_interface.h"

namespace Quorvel::Privacy {
namespace {

using Configuration::ConsentConfigNode;

constexpr const char* ClassName = "ConsentService";
constexpr const char* SectionName = "ConsentConfigNode";
constexpr const char* AskName = "AskForConsentAsync";
// Sets the order of asking and is also the list of single types that DidAskForConsent goes
// through, so a new single type has to be added here.
constexpr std::array ConsentPriority{ConsentType::Legal, ConsentType::AdvertisingIdentifier};

// Position of the first single type that `types` contains: Legal or All gives 0,
// AdvertisingIdentifier gives 1, and None gives 2, behind all the others.
std::ptrdiff_t GetPriorityIndex(ConsentType types) {
    return std::ranges::find_if(ConsentPriority,
                                [types](ConsentType type) { return Overlaps(types, type); }) -
           ConsentPriority.begin();
}

std::string Describe(const ConsentViewResult& result) {
    if (!result.Succeeded()) return "an error: '" + result.Error + "'.";
    std::string lines;
    for (const Consent& consent : result.Consents) {
        lines += base::Format("\n{0} : {1} : {2}", consent.Type, consent.ServiceIdentifier, consent.Status);
    }
    return lines;
}

}  // namespace

void ConsentService::OnInitialize() {
    configNode = Core::Config().GetConfigNode<ConsentConfigNode>();
    // Without the section no view is listed and `supportedConsentTypes` stays None, so a later
    // request for any type is refused.
    if (!Core::Config().ContainsPropertyTreeKey(ConsentConfigNode::Key)) {
        return Log::ErrorFormat("'{0}' is not set up. This is required for {1} to work.", SectionName,
                                ClassName);
    }
    // Has to come before the automatic request, which is checked against the supported types
    // gathered here.
    CreateViewsInfos();
    AskForConsentAutomatically();
}

void ConsentService::OnDeinitialize() {
    consentViewInfos.clear();
    supportedConsentTypes = ConsentType::None;
    didAskForConsent.clear();
}

void ConsentService::CreateViewsInfos() {
    for (const auto& entry : configNode->consentTypeViewConfigurations) {
        if (ConsentViewInfo* info = GetOrCreateConsentViewInfo(entry.consentViewTypeName)) {
            // Several entries may name the same view. With Legal (1) and AdvertisingIdentifier (2)
            // it ends up with 3 and is shown once for both.
            info->consentType = info->consentType | entry.consentType;
            supportedConsentTypes = supportedConsentTypes | entry.consentType;
        }
    }
    // Sorted only now, because a view's place depends on all the types merged into it.
    std::ranges::sort(consentViewInfos, {},
                      [](const ConsentViewInfo& info) { return GetPriorityIndex(info.consentType); });
}

// The pointer leads into `consentViewInfos` and holds only until the next insertion, so the caller
// uses it at once. Null means that the entry names no view or an unknown one; only the latter is
// logged.
ConsentService::ConsentViewInfo* ConsentService::GetOrCreateConsentViewInfo(const std::string& typeName) {
    if (typeName.empty()) return nullptr;
    const auto* viewType = Utility::ReflectionUtility::GetType<IConsentView>(typeName);
    if (!viewType) {
        Log::ErrorFormat("{0} consent view type '{1}' not found. Check '{2}'.", ClassName, typeName,
                         SectionName);
        return nullptr;
    }
    for (ConsentViewInfo& info : consentViewInfos) {
        if (info.consentViewType.name == viewType->name) return &info;
    }
    consentViewInfos.push_back({*viewType});
    return &consentViewInfos.back();
}

void ConsentService::AskForConsentAutomatically() {
    Log::InfoFormat("{0} {1}", ClassName, "AskForConsentAutomatically");
    ConsentType types = ConsentType::None;
    for (const auto& entry : configNode->consentTypeViewConfigurations) {
        // An entry without a view is left out, since its type could make AskForConsentAsync refuse
        // the whole request.
        if (entry.askForConsentAutomatically && !entry.consentViewTypeName.empty())
            types = types | entry.consentType;
    }
    if (types != ConsentType::None) AskForConsentAsync(types);
}

base::Task<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType consentType) {
    // One type without a view is enough to refuse everything before any screen opens: All (3) with
    // only Legal (1) supported leaves AdvertisingIdentifier (2). None passes, shows nothing and
    // gives an empty success.
    if (Without(consentType, supportedConsentTypes) != ConsentType::None)
        co_return RefuseUnsupported(consentType);

    ConsentViewResult total;
    // A copy, since the service may be stopped while a view is open.
    for (const ConsentViewInfo& info : std::vector(consentViewInfos)) {
        // One shared type is enough, and the view is then shown for all the types configured for
        // it.
        if (!Overlaps(info.consentType, consentType)) continue;
        Log::InfoFormat("{0} {1} for type {2} using view {3}.", ClassName, AskName, info.consentType,
                        info.consentViewType.ShortName());
        const std::shared_ptr<IConsentView> view = info.consentViewType.create();
        // A view that could not be created counts as supporting None. The overlap above guarantees
        // that `info.consentType` is not None, so the next check refuses and a null view never
        // reaches Show.
        const ConsentType viewTypes = view ? view->SupportedConsentTypes() : ConsentType::None;
        if (Without(info.consentType, viewTypes) != ConsentType::None) {
            co_return RefuseMisconfigured(info, viewTypes, consentType);
        }
        // The next view is created only after this one has ended, which keeps the screens in order
        // of priority.
        Collect(info, co_await view->Show(), total);
    }
    // Runs even if some views failed, so the decisions from the successful ones are kept although
    // the total then carries an error.
    ApplyConsentChange(total.Consents);
    if (!total.ConsentErrors.empty())
        total.Error = "Error while showing consents in at least one consent view.";
    co_return total;
}

ConsentViewResult ConsentService::RefuseUnsupported(ConsentType requested) {
    Log::ErrorFormat(
        "{0} {1} unable to ask for consent of type '{2}'. Supported consent types are '{3}'. Configure "
        "consent views for missing types in '{4}'.",
        ClassName, AskName, Without(requested, supportedConsentTypes), supportedConsentTypes, SectionName);
    return Refuse("Unable to ask for consent. Unsupported consent type.");
}

ConsentViewResult ConsentService::RefuseMisconfigured(const ConsentViewInfo& info, ConsentType viewTypes,
                                                      ConsentType requested) {
    Log::ErrorFormat(
        "{0} {1} '{2}' does not support consent types '{3}'. Asking for consent type '{4}' failed. Fix "
        "configuration in '{5}'.",
        ClassName, AskName, info.consentViewType.ShortName(), Without(requested, viewTypes), requested,
        SectionName);
    return Refuse("Configuration error. Invalid consent type for view.");
}

// Listeners of the event learn of the refusal as well as the caller, which matters for the
// automatic request, whose result nobody reads.
ConsentViewResult ConsentService::Refuse(const std::string& error) {
    AskForConsentFailed.Raise(error);
    return {.Error = error};
}

// A failed view adds its error under its configured types but none of its decisions. It does not
// stop the loop in AskForConsentAsync, so later views are still shown.
void ConsentService::Collect(const ConsentViewInfo& info, const ConsentViewResult& shown,
                             ConsentViewResult& total) {
    Log::Info([&] {
        return base::Format("{0} {1} for type {2} using view {3}. Result is {4}", ClassName, AskName,
                            info.consentType, info.consentViewType.ShortName(), Describe(shown));
    });
    if (shown.Succeeded()) {
        total.Consents.insert(total.Consents.end(), shown.Consents.begin(), shown.Consents.end());
    } else {
        didAskForConsent.insert(info.consentType);
        AskForConsentFailed.Raise(shown.Error);
        total.ConsentErrors[info.consentType] = shown.Error;
    }
}

base::Task<ConsentViewResult> ConsentService::OpenConsentManagementAsync() {
    const auto legal = std::ranges::find(consentViewInfos, ConsentType::Legal, &ConsentViewInfo::consentType);
    const std::shared_ptr<IConsentView> view =
        legal == consentViewInfos.end() ? nullptr : legal->consentViewType.create();
    if (!view)
        co_return {.Error = "Unable to open consent management: legal consent view is not configured."};

    const ConsentViewResult result = co_await view->ShowLegalConsentManagement();
    // A failure leaves the stored decisions as they were and is told only to the caller.
    if (result.Succeeded()) ApplyConsentChange(result.Consents);
    co_return result;
}

// Two Legal decisions and one for the advertising identifier raise ConsentStatusChanged three
// times, then ConsentChanged twice, once per type. The second event waits for the end of the loop,
// so its listeners find all the decisions stored.
void ConsentService::ApplyConsentChange(const std::vector<Consent>& decisions) {
    std::vector<ConsentType> typesMet;
    for (const Consent& consent : decisions) {
        if (std::ranges::count(typesMet, consent.Type) == 0) typesMet.push_back(consent.Type);
        didAskForConsent.insert(consent.Type);
        // The advertising identifier's decision has no service identifier and is not stored;
        // ReadAdvertisingIdentifierStatus asks its service instead.
        if (!consent.ServiceIdentifier.empty()) consents.Set(consent.ServiceIdentifier, consent);
        ConsentStatusChanged.Raise(consent.Type, consent.ServiceIdentifier, consent.Status);
    }
    for (const ConsentType type : typesMet) ConsentChanged.Raise(type);
}

std::vector<Consent> ConsentService::GetConsents(ConsentType consentType) const {
    if (consentType == ConsentType::AdvertisingIdentifier) {
        return {{.Type = consentType, .Status = ReadAdvertisingIdentifierStatus()}};
    }
    // None and All end here too, with a warning and an empty list.
    if (consentType != ConsentType::Legal) {
        Log::WarningFormat(
            "{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form of bitmask.",
            ClassName, "GetConsents", "consentType");
        return {};
    }
    std::vector<Consent> legal;
    for (const auto& [_, consent] : consents) {
        if (consent.Type == ConsentType::Legal) legal.push_back(consent);
    }
    return legal;
}

ConsentStatus ConsentService::ReadAdvertisingIdentifierStatus() const {
    // An entry that lists the type but names no view says that it cannot be asked, and this takes
    // precedence over the service's cached status.
    for (const auto& entry : configNode->consentTypeViewConfigurations) {
        if (entry.consentType == ConsentType::AdvertisingIdentifier && entry.consentViewTypeName.empty()) {
            return ConsentStatus::Unavailable;
        }
    }
    const auto* advertisingId = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    return advertisingId ? advertisingId->GetCachedConsentStatus() : ConsentStatus::Unknown;
}

ConsentStatus ConsentService::GetConsentStatus(const std::string& serviceId) const {
    const Consent* consent = consents.Find(serviceId);
    return consent ? consent->Status : ConsentStatus::Unknown;
}

// Every single type within `consentType` must have been asked: for All, a Legal decision alone
// gives false. None gives false, where all_of by itself would be true.
bool ConsentService::DidAskForConsent(ConsentType consentType) const {
    return consentType != ConsentType::None && std::ranges::all_of(ConsentPriority, [&](ConsentType type) {
               return !Overlaps(consentType, type) || didAskForConsent.contains(type);
           });
}

}  // namespace Quorvel::Privacy
