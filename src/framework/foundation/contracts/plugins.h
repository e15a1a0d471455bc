/*
 * Gives the game one service from which it reaches the native plug-ins, each through a reference
 * to its own interface. Device, remote parameters and analytics are defined here in full. The
 * other six interfaces are forward-declared, which spares users of this header their definitions;
 * code that calls a member of one must include the adverts, device or social plug-ins header that
 * defines it. The three interfaces defined here have an `Initialize` and `Deinitialize` of their
 * own and report back through public events.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/foundation/service/core_service.h"

// The optional bundle of native plug-ins. No implementation ships with the game.
namespace Quorvel::Plugins {

// clang-format off
namespace Adverts { class IAds; }
namespace GameServices { class IGameServices; }
namespace LocalNotifications { class ILocalNotification; }
namespace Privacy { class IPrivacy; }
namespace PushNotifications { class IPushNotification; }
namespace Social { class ISocial; }
// clang-format on

namespace Sys {

/// The device.
class ISystem {
public:
    virtual ~ISystem() = default;

    base::Event<> EnableAllTouches;
    base::Event<> DisableAllTouches;
    base::Event<> BackFromBackground;
    base::Event<const std::string&> StartWithShortcutItem;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual std::string GetDeviceLocalization() const = 0;
    virtual std::string GetDeviceLanguage() const = 0;
    virtual std::string GetDeviceTypeString() const = 0;
    // An omitted level arrives as an empty optional, which differs from zero: `Vibrate()` passes
    // no value, `Vibrate(0)` passes a level of 0. An implementation has to test for a value before
    // it reads one.
    virtual void Vibrate(std::optional<int> level = {}) = 0;
    virtual void EnableOnDemandVibration() = 0;
    virtual void DisableOnDemandVibration() = 0;
    virtual bool IsOnDemandVibrationEnabled() const = 0;
};

}  // namespace Sys

namespace Configuration {

/// Remote parameters.
class IConfig {
public:
    virtual ~IConfig() = default;

    // Carries no data, so a handler that wants the new values has to ask for them with
    // `GetParameter`.
    base::Event<> NewConfigDownloaded;

    virtual bool IsConfigDownloaded() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool IsInReview() const = 0;
    // The caller supplies the fallback with each call, so two callers of the same key can pass
    // different defaults.
    virtual std::string GetParameter(const std::string& key, const std::string& defaultValue) const = 0;
};

}  // namespace Configuration

namespace Tracking {

using Parameters = std::map<std::string, std::string>;

/// Analytics events.
class ITracking {
public:
    virtual ~ITracking() = default;

    base::Event<> ExponeaReady;
    base::Event<> ExponeaSessionEnded;
    base::Event<> ExponeaSessionStarted;
    base::Event<> ExponeaFirstRan;
    base::Event<> ExponeaParametersUpdateRequired;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // Both keys and values are text, so numbers must be converted by the caller. The map holds one
    // value per key and iterates in key order, not in the order of insertion.
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void LogFiksuEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void LogGAEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void LogGABusinessEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void LogGAProgressionEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void LogGAResourcessEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void IdentifyExponeaUser(const std::string& userId) = 0;
    virtual int GetExponeaSessionNumber() const = 0;
    virtual void UpdateExponeaParameter(const std::string& key, const std::string& value) = 0;
    virtual void UpdateExponeaParameters(const Parameters& parameters) = 0;
    virtual void LogExponeaEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace Tracking

/// The service behind `Core::Plugins()`.
class IPluginsService : public virtual ICoreService {
public:
    base::Event<> Initialized;

    virtual std::string GameState() const = 0;
    // These accessors return references, so they have no way to answer that a part is absent.
    virtual Adverts::IAds& Ads() = 0;
    // A name before `::` is looked up among namespaces and types, not functions. That is why
    // `Social::ISocial` still finds the namespace although this method is also called `Social`.
    virtual Social::ISocial& Social() = 0;
    virtual Sys::ISystem& System() = 0;
    virtual PushNotifications::IPushNotification& PushNotification() = 0;
    virtual LocalNotifications::ILocalNotification& LocalNotification() = 0;
    virtual Tracking::ITracking& Tracking() = 0;
    virtual Configuration::IConfig& Config() = 0;
    // Within `Quorvel::Plugins` this name means the nested `GameServices` namespace, not
    // `Quorvel::GameServices`, whose `IGameServicesService` is an unrelated type.
    virtual GameServices::IGameServices& GameServices() = 0;
    virtual Privacy::IPrivacy& Privacy() = 0;
    virtual void SetGameState(const std::string& state) = 0;
};

using IPluginsModule = IPluginsService;

}  // namespace Quorvel::Plugins
