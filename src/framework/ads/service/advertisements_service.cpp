/*
 * Keeps one controller per ad result type in `units`, which lookups by result type and the event
 * broadcast both read. Initialize loads the configuration, then creates and starts the
 * controllers, and last ties Deinitialize to the host's quit event. GetAdUnitController runs
 * Initialize itself, so it may be called at any time, while GetSelector reads `configNode`
 * directly and needs Initialize to have run before.
 */
#include "framework/ads/service/advertisements_service.h"

#include <algorithm>
#include <utility>

#include "framework/ads/config/advertisements_config_node.h"
#include "framework/ads/contracts/registration.h"
#include "framework/ads/contracts/selector.h"
#include "framework/ads/user_journey/user_journey_service.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"
#include "framework/services/attribution/attribution_service_interface.h"
#include "framework/services/consent/consent_service_interface.h"

namespace Quorvel::Advertisements {
namespace {

const AdUnitType& UnitOf(const base::TypeInfo& controllerClass) {
    // The cast throws `std::bad_any_cast` for a class registered with metadata other than an
    // AdUnitType.
    return std::any_cast<const AdUnitType&>(controllerClass.meta);
}

/// Of the first class registered for the unit.
std::shared_ptr<IAdUnitControllerBase> CreateController(const AdUnitType& unit) {
    const auto classes = base::Types().Of<IAdUnitControllerBase>();
    const auto serves = [&](const base::TypeInfo& entry) {
        return UnitOf(entry).resultType == unit.resultType;
    };
    if (std::ranges::count_if(classes, serves) > 1) {
        Log::InfoFormat("[AdvertisementsService:Initialize] Multiple controller types found for {0},",
                        unit.ResultName());
    }
    // The iterator is dereferenced unchecked, so the unit must come from GetAdResultTypes. That
    // reads the same registry, which means at least one class matches.
    return std::ranges::find_if(classes, serves)->create();
}

}  // namespace

std::vector<AdUnitType> GetAdResultTypes() {
    std::vector<AdUnitType> types;
    for (const auto& entry : base::Types().Of<IAdUnitControllerBase>()) {
        // Two classes registered for one result type give a single entry, the first one's, and
        // registration order is kept.
        if (std::ranges::count(types, UnitOf(entry).resultType, &AdUnitType::resultType) == 0)
            types.push_back(UnitOf(entry));
    }
    return types;
}

ServiceInfo AdvertisementsService::Info() {
    return {.required = Services<>(),
            .after = Services<Engine::IEngineHostService, Attribution::IAttributionService,
                              Privacy::IConsentService, UserJourney::IUserJourneyService>()};
}

void AdvertisementsService::Initialize() {
    // The flag is set before the work starts, so a controller that asks this service for another
    // one during its own start does not recurse. It also stays set if a later step throws: the
    // next call returns at once and `isInitialized` remains false.
    if (std::exchange(startTried, true)) return;
    configNode = Core::Config().GetConfigNode<Configuration::AdvertisementsConfigNode>();
    if (configNode->adUnitConfigs.empty()) {
        Log::Info("[AdvertisementsService] No ad unit configurations found, creating defaults");
        configNode->InitializeTypes();
    }
    for (const AdUnitType& unit : GetAdResultTypes()) {
        // The controller is stored before it starts, so it can already be found during its own
        // Initialize, whereas units further down the list cannot.
        units.emplace_back(unit.resultType, CreateController(unit)).controller->Initialize();
    }
    isInitialized = true;
    if (auto* host = Core::GetService<Engine::IEngineHostService>()) {
        host->ApplicationQuit.Subscribe(this, &AdvertisementsService::Deinitialize);
    }
}

void AdvertisementsService::Deinitialize() {
    // The list and both flags are left alone, so pointers handed out earlier stay valid and a
    // later Initialize does nothing.
    for (const Unit& unit : units) unit.controller->Deinitialize();
}

IAdUnitControllerBase* AdvertisementsService::GetAdUnitController(const AdUnitType& unit) {
    Initialize();
    const auto found = std::ranges::find(units, unit.resultType, &Unit::resultType);
    if (found != units.end()) return found->controller.get();
    Log::InfoFormat(
        "[AdvertisementsService:GetAdUnitController] could not find an instance of controller for result "
        "type {0}",
        unit.ResultName());
    return nullptr;
}

std::shared_ptr<ISelector> AdvertisementsService::GetSelector(const AdUnitType& unit) const {
    const std::string name = configNode->GetSelectorTypeForAdUnit(unit);
    return Utility::ReflectionUtility::CreateInstance<ISelector>(name, unit);
}

void AdvertisementsService::NotifyFullscreen(bool shown) const {
    // An exception from a listener is logged here and does not reach the code that raised the
    // event. Handlers in the controllers run earlier, outside this guard.
    try {
        FullscreenAdShown.Raise(shown);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[AdvertisementsService:FullscreenAdShown] Exception while invoking event {0}.",
                         error.what());
    }
}

}  // namespace Quorvel::Advertisements
