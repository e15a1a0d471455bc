/*
 * Keeps a section's free-form data as a tree that is parsed from its JSON text at the first
 * request and written back on demand.
 */
#include "framework/foundation/config/serialized_config_node.h"

#include <utility>

#include "base/text.h"
#include "framework/foundation/json/json_parser.h"
#include "framework/foundation/json/property_tree.h"

namespace Quorvel::Config {

namespace JsonParser = Serialization::Json::JsonParser;

PropertyTree::Ptr SerializedConfigNode::GetGenericData(std::string_view path) {
    return Walk(path, false);
}

PropertyTree::Ptr SerializedConfigNode::GetOrCreateGenericData(std::string_view path) {
    return Walk(path, true);
}

void SerializedConfigNode::UpdateIfDirty() {
    // Clears the flag and writes only if it was set; a caller that changes the tree must call
    // MarkDirty first.
    if (std::exchange(isDirty, false))
        serializedGenericData = JsonParser::GetJsonFromPropertyTree(*GetGenericData());
}

PropertyTree::Ptr SerializedConfigNode::Walk(std::string_view path, bool create) {
    if (!genericData) genericData = JsonParser::ParseJsonToPropertyTree(serializedGenericData);
    PropertyTree::Ptr tree = genericData;
    for (const std::string& name : base::Split(path, PropertyTree::ConfigTreeSeparatorChar)) {
        // Empty names are skipped, so "a//b" equals "a/b" and an empty path gives the root.
        if (!tree || name.empty()) continue;
        if (create && !tree->ContainsPropertyTreeKey(name))
            tree->AddPropertyTree(name, std::make_shared<PropertyTree>());
        tree = tree->GetPropertyTree(name);
    }
    return tree;
}

}  // namespace Quorvel::Config
