#pragma once

#include <span>
#include <string_view>

#include "framework/foundation/activity/activity_service.h"
#include "framework/foundation/assets/assets_service_interface.h"
#include "framework/foundation/contracts/adverts.h"
#include "framework/foundation/contracts/audio.h"
#include "framework/foundation/contracts/data.h"
#include "framework/foundation/contracts/date_time_provider.h"
#include "framework/foundation/contracts/localization.h"
#include "framework/foundation/contracts/plugins.h"
#include "framework/foundation/contracts/states.h"
#include "framework/foundation/contracts/ui.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/input/input_service.h"
#include "framework/foundation/logger_configurator/logger_configurator.h"

namespace Quorvel::Initialization {

/// A service interface whose implementation the configuration chooses by name.
struct ConfigurableService {
    const std::type_info& type;
    bool (*isImplementedBy)(const ICoreService& service);
    std::string_view typeKey;      ///< Under "servicesFacade/servicesConfig".
    std::string_view defaultType;  ///< Need not exist.
    bool failsStartUp;
};

/// In the order in which they start when nothing else decides.
std::span<const ConfigurableService> ConfigurableServices();

}  // namespace Quorvel::Initialization
