#pragma once

#include "base/type_registry.h"

namespace Quorvel::VazezaDID {

/// The factory that the overlay gives its pages, and its own tool pages: module versions, application facts,
/// the scene inspector, clean-up, custom parameters and time.
void RegisterToolPages(base::TypeRegistry& registry);

}  // namespace Quorvel::VazezaDID
