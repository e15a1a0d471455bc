#pragma once

#include "base/type_registry.h"

namespace Quorvel::VazezaDID {

/// The overlay's own pages, its layout and its launcher and frame-rate services. The overlay service itself
/// is registered with the other services.
void RegisterTesterOverlay(base::TypeRegistry& registry);

}  // namespace Quorvel::VazezaDID
