#pragma once

#include <memory>
#include <span>

#include "framework/foundation/service/core_service.h"

namespace engine {
class Node;
}

namespace Quorvel {
// clang-format off
class IActivityService;
namespace Advertisements { class IAdvertsService; }
namespace Assets { class IAssetsService; }
namespace Audio { class IAudioService; }
namespace Config { class Config; }
namespace Data { class IDataService; }
namespace Engine { class IEngineHostService; }
namespace Initialization { class IRemoteConfigHandler; }
namespace Input { class IInputService; }
namespace Localization { class ILocalizationService; }
namespace Logging { class ILoggerConfiguratorService; }
namespace Plugins { class IPluginsService; }
namespace States { class IStateService; }
namespace UI { class IUIService; }
// clang-format on
}  // namespace Quorvel

/// The framework's entry point: it starts and stops the services and hands them out. Main thread only.
class Core {
public:
    static base::Event<>& WillInitialize();
    static base::Event<>& InitializationSucceeded();
    static base::Event<>& InitializationFailed();
    static base::Event<>& WillDeinitialize();
    static base::Event<>& Deinitialized();

    static bool IsInitialized();
    static bool IsInitializing();
    static bool IsDeinitializing();
    static bool IsShuttingDown();

    /// Starts all services in dependency order. While started or starting it does nothing, and never calls
    /// back. Throws for a dependency cycle or a damaged configuration file.
    static void Initialize(Quorvel::ResultCallback callback = {});
    /// Stops the state machine, empties the "Core" scene, then stops the services in reverse order.
    static void Deinitialize(Quorvel::Callback callback = {});
    /// Only stops the services. Without `clearServiceInstances` the slots keep them.
    static void ShutDown(bool clearServiceInstances, Quorvel::Callback callback = {});

    /// The first service in start order that is a `T`, whether or not it has started; null before the start
    /// and after a stop. The pointer stays valid until the runtime ends.
    template <class T>
    static T* GetService() {
        for (Quorvel::ICoreService* service : Services()) {
            if (T* match = dynamic_cast<T*>(service)) return match;
        }
        return nullptr;
    }

    /// The older name of `GetService`.
    template <class T>
    static T* GetModule() {
        return GetService<T>();
    }

    /// Loaded at first use.
    static Quorvel::Config::Config& Config();
    /// Holds until the next start.
    static void SetConfig(std::shared_ptr<Quorvel::Config::Config> config);

    /// The slots of the configurable services, filled before any service starts; null for one not installed.
    static Quorvel::Data::IDataService* Data();
    static Quorvel::Engine::IEngineHostService* EngineHost();
    static Quorvel::IActivityService* Activity();
    static Quorvel::States::IStateService* States();
    static Quorvel::Input::IInputService* Input();
    static Quorvel::Assets::IAssetsService* Assets();
    static Quorvel::Advertisements::IAdvertsService* Adverts();
    static Quorvel::Audio::IAudioService* Audio();
    static Quorvel::Localization::ILocalizationService* Localization();
    static Quorvel::Localization::ILocalizationService* Locale() { return Localization(); }
    static Quorvel::Plugins::IPluginsService* Plugins();
    static Quorvel::UI::IUIService* UI();
    static Quorvel::Logging::ILoggerConfiguratorService* LoggerConfigurator();
    static Quorvel::Initialization::IRemoteConfigHandler* RemoteConfigHandler();

    /// The node named "Core", made at first use. What lies under it ends with `Deinitialize`.
    static engine::Node& Scene();

    /// Offers a "back" press to the focused window, then to the state machine; failing both, hides the
    /// window.
    static void RequestBack();

private:
    static std::span<Quorvel::ICoreService* const> Services();
};
