/*
 * Turns a compiler's type name into a dotted one, and cuts that down to its last part.
 */
#include "base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "base/text.h"

namespace base {

std::string TypeName(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // This goes first, while the pattern's own "::" can still match.
    const std::string name =
        ReplaceAll(demangled ? demangled.get() : type.name(), "(anonymous namespace)::", "");
    return ReplaceAll(name, "::", ".");
}

std::string ShortTypeName(std::type_index type) {
    std::string name = TypeName(type);
    // Arguments go before scopes, since they may hold dots: "a.B<c.D>" gives "B".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

}  // namespace base
