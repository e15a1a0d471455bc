#include "framework/foundation/utility/reflection_utility.h"

#include <algorithm>

#include "base/format.h"
#include "base/ordered_map.h"
#include "base/text.h"

namespace Quorvel::Utility::ReflectionUtility {
namespace {

struct FormerNames {
    base::OrderedMap<std::string, std::string> currentByPrevious;
};

}  // namespace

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

void AddFormerTypeName(std::string_view currentName, std::string_view previousName) {
    if (!base::Static<FormerNames>().currentByPrevious.TryAdd(BareTypeName(previousName),
                                                              BareTypeName(currentName))) {
        throw base::ArgumentException(base::Format("The former type name {0} is taken.", previousName));
    }
}

std::string CurrentTypeName(std::string_view name) {
    const std::string bare = BareTypeName(name);
    const std::string* current = base::Static<FormerNames>().currentByPrevious.Find(bare);
    return current ? *current : bare;
}

}  // namespace Quorvel::Utility::ReflectionUtility
