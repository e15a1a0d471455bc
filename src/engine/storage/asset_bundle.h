#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A named package of data files; it never holds code. It counts as loaded for as long as anyone holds it,
/// and only one bundle of a name can be loaded.
class AssetBundle {
public:
    std::string name;
    std::map<std::string, std::string> files;  ///< Bytes by path.

    /// Null for damaged bytes, and when a bundle of that name is loaded already.
    static std::shared_ptr<AssetBundle> Load(std::string_view bytes);
    static std::shared_ptr<AssetBundle> FindLoaded(const std::string& name);

    /// The bytes that `Load` reads.
    std::string Pack() const;
};

}  // namespace engine
