#include "framework/foundation/build_info/build_info.h"

#include "base/format.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"

namespace Quorvel::JenkinsJobStarter {

base::DateTime BuildInfoConfigNode::DateTime() const {
    return base::DateTime::Parse(dateTimeText.value_or("")).value_or(base::DateTime());
}

void BuildInfoConfigNode::UpdateBuildInfo(const std::string& productName, const std::string& buildVersion,
                                          int buildNumber, const std::string& buildDate,
                                          base::DateTime buildDateTime) {
    version = buildVersion;
    build = buildNumber;
    dateTimeText = buildDateTime.ToString();
    infoString = base::Format("{0} ({1} build:{2} ({3}))", productName, buildVersion, buildNumber, buildDate);
}

const BuildInfoConfigNode& BuildInfo::ConfigNode() {
    struct Cached {
        std::shared_ptr<BuildInfoConfigNode> configNode = Core::Config().GetConfigNode<BuildInfoConfigNode>();
    };
    return *base::Static<Cached>().configNode;
}

}  // namespace Quorvel::JenkinsJobStarter
