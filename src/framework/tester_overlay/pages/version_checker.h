#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/task.h"
#include "framework/foundation/config/config_node.h"
#include "framework/foundation/module_info/core_module_info.h"

namespace Quorvel::ModuleInfo::VazezaDID {

/// Where the module installer's backend answers questions about module versions.
class ModuleVersionReportConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "VazezaDIDModuleVersionReport";

    std::string serverUrl = "https://modules.forecourt.example";

    void Fields(auto& f) { f("serverUrl", serverUrl); }
};

/// What the backend says of one installed module.
struct CoreModuleDataWithStatus {
    std::string moduleId;
    std::string currentStream;
    std::string currentVersion;
    base::DateTime currentVersionReleaseDate;
    std::string latestNewerPublicVersion;
    base::DateTime latestNewerPublicVersionReleaseDate;
    int newerPublicVersionsCount = 0;
    int status = 0;  ///< 0 has no known major issues, 1 and 2 warn, 3 is an error.
    std::string statusDetails;

    void Fields(auto& f) {
        f("moduleId", moduleId);
        f("currentStream", currentStream);
        f("currentVersion", currentVersion);
        f("currentVersionReleaseDate", currentVersionReleaseDate);
        f("latestNewerPublicVersion", latestNewerPublicVersion);
        f("latestNewerPublicVersionReleaseDate", latestNewerPublicVersionReleaseDate);
        f("newerPublicVersionsCount", newerPublicVersionsCount);
        f("status", status);
        f("statusDetails", statusDetails);
    }
};

struct VersionResponseDto {
    std::vector<CoreModuleDataWithStatus> entries;

    void Fields(auto& f) { f("entries", entries); }
};

/// Asks the backend how far each installed module is behind. One checker makes one request.
class VersionChecker {
public:
    static constexpr std::string_view APIRoute = "/api/v2/modules/version-report";

    /// The backend's base address; its path is replaced by the route.
    std::string ServerUrl;

    VersionChecker();

    /// The entries of the answer, or nothing after a logged error. Throws when no answer came at all.
    static base::Task<std::optional<std::vector<CoreModuleDataWithStatus>>> CheckModules(
        std::string serverUrl, std::vector<CoreModuleData> modules);
    base::Task<std::optional<std::vector<CoreModuleDataWithStatus>>> CheckModules(
        std::vector<CoreModuleData> modules) const {
        return CheckModules(ServerUrl, std::move(modules));
    }

    /// The request's JSON text, with the modules in the given order.
    static std::string RequestBody(const std::vector<CoreModuleData>& modules);
};

}  // namespace Quorvel::ModuleInfo::VazezaDID
