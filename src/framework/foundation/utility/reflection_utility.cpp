#include "framework/foundation/utility/reflection_utility.h"

#include <algorithm>

#include "base/text.h"

namespace Quorvel::Utility::ReflectionUtility {

std::string StripAssemblyFullyQualifiedTypeName(std::string_view name) {
    std::string stripped(name);
    for (const std::string_view part : {", Version=", ", Culture=", ", PublicKeyToken="}) {
        for (auto start = stripped.find(part); start != std::string::npos;
             start = stripped.find(part, start)) {
            const std::size_t end = std::min(stripped.find_first_of(",]", start + 1), stripped.size());
            stripped.erase(start, end - start);
        }
    }
    return stripped;
}

std::string BareTypeName(std::string_view name) {
    const std::string stripped = StripAssemblyFullyQualifiedTypeName(name);
    return std::string(base::Trim(std::string_view(stripped).substr(0, stripped.rfind(','))));
}

}  // namespace Quorvel::Utility::ReflectionUtility
