// Each line of the input is a permanent patch for live sections. Whatever they hold, applying them never
// throws, and the next launch gets through with whatever they left on the disk.

#include <cstdint>
#include <filesystem>

#include <unistd.h>

#include "base/text.h"
#include "engine/storage/resources.h"
#include "framework/foundation/assets/assets_config_node.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/diagnostics/exceptions.h"
#include "framework/foundation/foundation.h"
#include "framework/foundation/metadata/application_metadata_config_node.h"

namespace {

using namespace Quorvel;

// Gives the sections that Launch reads some content, so that patches have existing values and
// lists to work on.
constexpr const char* Shipped = R"({
    "diagnostics": {"throwExceptions": true},
    "logger": {"releaseBuildFilterSettings": {"typeFilter": 6}, "customCategories": [{"category": "Quorvel"}]},
    "CoreAssets": {"timeout": 1, "resources": [{"identifier": "a", "variants": [{"identifier": "b"}]}]},
    "core_applicationMetadata": {"privacyPolicyUrl": "p", "localizedUrls": []}})";

// One run of the application from start to end. The runtime is local, so it is gone on return and
// only what was written to `folder` reaches the next launch.
void Launch(const std::string& folder, const std::vector<std::string>& patches) {
    const base::Runtime runtime({.paths = {folder, folder, folder}});
    engine::AddResource<std::string>("Core/config", Shipped);
    RegisterFoundation(base::Types());
    PrepareFramework();
    Exceptions::Initialize(Core::Config().GetPropertyTree("diagnostics").get());
    Core::Config().GetConfigNode<Assets::AssetsConfigNode>();
    Core::Config().GetConfigNode<Metadata::Configuration::ApplicationMetadataConfigNode>();
    // Nothing here catches, so an exception that escapes a patch ends the process and shows up as
    // a finding.
    for (const std::string& patch : patches) Config::ConfigTools::ApplyPatch(patch, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id keeps fuzzers that run side by side out of each other's folders.
    const auto folder =
        std::filesystem::temp_directory_path() / ("forecourt-fuzz-" + std::to_string(getpid()));
    Launch(folder, base::Split({reinterpret_cast<const char*>(data), size}, '\n'));
    // Same folder, no patches: this launch meets whatever the first one stored.
    Launch(folder, {});
    // Removed so that one input's patches cannot affect the next.
    std::filesystem::remove_all(folder);
    return 0;
}
