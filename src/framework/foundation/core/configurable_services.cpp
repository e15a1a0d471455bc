/*
 * Builds at compile time the table that ties a service interface to its configuration key, its
 * fallback class name and a test for implementing it. Planning code reads the rows through the
 * returned span, and `CoreInitializer` uses a row's test before it fills the slot of that
 * interface.
 */
#include "framework/foundation/core/configurable_services.h"

namespace Quorvel::Initialization {
namespace {

// `dynamic_cast` needs the interface at compile time, so it is a template argument. The lambda
// captures nothing and therefore converts to the plain function pointer in the row, which lets a
// caller test a service knowing only the row.
template <class Interface>
constexpr ConfigurableService Entry(std::string_view typeKey, std::string_view defaultType,
                                    bool failsStartUp = true) {
    return {typeid(Interface),
            [](const ICoreService& service) { return dynamic_cast<const Interface*>(&service) != nullptr; },
            typeKey, defaultType, failsStartUp};
}

constexpr ConfigurableService Table[] = {
    Entry<IActivityService>("activityModuleType", "Quorvel.ActivityService"),
    Entry<IDateTimeProviderService>("dateTimeServiceType", "", false),
    Entry<States::IStateService>("stateServiceType", "Quorvel.States.StateService"),
    Entry<UI::IUIService>("uiModuleType", "Quorvel.UI.UIService"),
    Entry<Engine::IEngineHostService>("engineHostServiceType", "Quorvel.Engine.EngineHostService"),
    Entry<Logging::ILoggerConfiguratorService>(
        "loggerConfiguratorServiceType", "Quorvel.FilteredLoggerConfigurator.LoggerConfiguratorService"),
    Entry<Localization::ILocalizationService>("localizationServiceType",
                                              "Quorvel.Localization.LocalizationService"),
    Entry<Input::IInputService>("inputServiceType", "Quorvel.Input.InputService"),
    Entry<Audio::IAudioService>("audioServiceType", "Quorvel.Audio.AudioService"),
    Entry<Assets::IAssetsService>("assetsServiceType", "Quorvel.Assets.AssetsService"),
    Entry<Advertisements::IAdvertsService>("advertsServiceType", "Quorvel.Advertisements.AdvertsService"),
    Entry<Plugins::IPluginsService>("pluginsServiceType", "Quorvel.TestPlugins.TestPluginsService", false),
    Entry<Data::IDataService>("dataServiceType", "Quorvel.Data.DataService"),
};

}  // namespace

// The rows have static storage, so a pointer to one stays valid for the whole run.
std::span<const ConfigurableService> ConfigurableServices() {
    return Table;
}

}  // namespace Quorvel::Initialization
