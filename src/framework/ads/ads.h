#pragma once

namespace base {
class TypeRegistry;
}

namespace Quorvel::Advertisements {

/// The three standard ad units, the selectors and the units' tester page.
void RegisterAdvertisements(base::TypeRegistry& registry);
/// The mediation's providers and tester pages. It comes before any other source of ads.
void RegisterMediation(base::TypeRegistry& registry);

}  // namespace Quorvel::Advertisements
