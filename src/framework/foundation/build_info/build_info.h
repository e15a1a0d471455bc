#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "framework/foundation/config/config_node.h"

namespace Quorvel::JenkinsJobStarter {

/// The section in which the build pipeline records which build this is.
class BuildInfoConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "BuildInfo";

    std::string infoString = "N/A";
    std::optional<std::string> version;
    int build = 0;
    std::optional<std::string> dateTimeText;  ///< "MM/dd/yyyy HH:mm:ss".

    void Fields(auto& f) {
        f("infoString", infoString);
        f("version", version);
        f("build", build);
        f("dateTimeText", dateTimeText);
    }

    /// The earliest date when the text is missing or unreadable.
    base::DateTime DateTime() const;

    void UpdateBuildInfo(const std::string& productName, const std::string& buildVersion, int buildNumber,
                         const std::string& buildDate, base::DateTime buildDateTime);
};

// What the configuration says of this build.
namespace BuildInfo {

const BuildInfoConfigNode& ConfigNode();

inline std::optional<std::string> BuildVersion() {
    return ConfigNode().version;
}

inline int BuildNumber() {
    return ConfigNode().build;
}

inline base::DateTime BuildDateTime() {
    return ConfigNode().DateTime();
}

inline std::string InfoString() {
    return ConfigNode().infoString;
}

}  // namespace BuildInfo

}  // namespace Quorvel::JenkinsJobStarter
