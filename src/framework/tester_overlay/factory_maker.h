#pragma once

#include <memory>

#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/foundation/utility/reflection_utility.h"

namespace Quorvel::VazezaDID {

/// Makes the element factory of each page in the overlay's toolbar. The overlay's widgets module registers
/// the one kind there is with `RegisterFactoryMaker`; the overlay takes the first registered.
class IFactoryMaker {
public:
    virtual ~IFactoryMaker() = default;

    /// The page's own factory: its content is a new, closed foldout captioned with the page's name, which is
    /// also where `LogResult` writes. It lives as long as that foldout.
    virtual std::shared_ptr<IElementFactory> ForPage(IVazezaDIDFoldout& page) = 0;
};

template <class Maker>
void RegisterFactoryMaker(base::TypeRegistry& registry) {
    Utility::ReflectionUtility::Register<IFactoryMaker, Maker>(registry);
}

}  // namespace Quorvel::VazezaDID
