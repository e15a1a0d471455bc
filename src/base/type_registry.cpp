/*
 * Compares types by present and former names, and finds a base type's list by a linear search.
 */
#include "base/type_registry.h"

#include <algorithm>

#include "base/error.h"
#include "base/format.h"

namespace base {

std::string_view TypeInfo::ShortName() const {
    // Without a dot, `npos + 1` wraps to 0 and the whole name is kept.
    return std::string_view(name).substr(name.rfind('.') + 1);
}

bool TypeInfo::WasCalled(std::string_view former) const {
    return std::ranges::find(formerly, former) != formerly.end();
}

void TypeInfo::RequireDistinctFrom(const TypeInfo& other) const {
    if (name == other.name) throw ArgumentException(Format("The type {0} is registered twice.", name));
    // A present name may equal another type's former one; `TypeRegistry::Find` lets the present
    // name win.
    for (const std::string& former : formerly) {
        if (other.WasCalled(former)) {
            throw ArgumentException(Format("Both {0} and {1} were formerly {2}.", other.name, name, former));
        }
    }
}

void* TypeRegistry::ListOf(std::type_index base) const {
    const auto found = std::ranges::find(lists, base, &List::base);
    return found == lists.end() ? nullptr : found->entries.get();
}

}  // namespace base
