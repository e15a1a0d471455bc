/*
 * Registers `Page` under the IVazezaDIDFoldout interface in the given registry, together with the
 * visibility it starts with.
 */
#pragma once

#include "framework/foundation/tester/foldout.h"
#include "framework/foundation/utility/reflection_utility.h"

namespace Quorvel::VazezaDID {

template <class Page>
void RegisterFoldout(base::TypeRegistry& registry, DefaultVisibilityAttribute visibility = {}) {
    Utility::ReflectionUtility::Register<IVazezaDIDFoldout, Page>(registry, {}, visibility);
}

}  // namespace Quorvel::VazezaDID
