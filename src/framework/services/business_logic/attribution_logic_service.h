#pragma once

#include "framework/foundation/service/core_service.h"
#include "framework/foundation/service/service_info.h"
#include "sdk/value.h"

namespace Quorvel::BusinessLogic {

/// Tells the attribution provider which modules are installed.
class AttributionLogicService final : public CoreService {
public:
    static ServiceInfo Info();

    /// "ads", "af" and "cp": the versions of mediation, attribution and cross-promotion.
    static sdk::Texts GetAdditionalData();

private:
    void OnInitialize() override;
    void OnDeinitialize() override {}
};

}  // namespace Quorvel::BusinessLogic
