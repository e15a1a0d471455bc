#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/foundation/config/config_node.h"

namespace Quorvel {
class PropertyTree;
}

namespace Quorvel::Config {

/// The base of a section that also carries free-form data, for what a field list cannot express.
class SerializedConfigNode : public ConfigNode {
public:
    /// The data as JSON. It is read at the first request, and is no part of the configuration file.
    std::string serializedGenericData;

    /// The tree at that path of names with "/" between them; null when one on the way is missing.
    std::shared_ptr<PropertyTree> GetGenericData(std::string_view path = {});
    /// Adds the trees that are missing.
    std::shared_ptr<PropertyTree> GetOrCreateGenericData(std::string_view path);

    void MarkDirty() { isDirty = true; }
    /// Writes the data back to `serializedGenericData`.
    void UpdateIfDirty();

private:
    std::shared_ptr<PropertyTree> Walk(std::string_view path, bool create);

    std::shared_ptr<PropertyTree> genericData;
    bool isDirty = false;
};

}  // namespace Quorvel::Config
