#pragma once

namespace base {
class TypeRegistry;
}

namespace Quorvel::CrossPromo {

/// What the service finds by itself: the queue source, the platform's filter and tracking, the click and
/// impression targets; and the tester page.
void RegisterCrossPromo(base::TypeRegistry& registry);

/// Offers the units to the advertisements service, which must be registered first.
void RegisterCrossPromoProviders(base::TypeRegistry& registry);

}  // namespace Quorvel::CrossPromo
