#pragma once

#include <string>

#include "base/enum.h"
#include "framework/foundation/config/config_node.h"

namespace Quorvel::Privacy::Usercentrics::Configuration {

BOOST_DEFINE_ENUM_CLASS(UsercentricsPopupLayout, Default, Sheet, BottomPopup, CenterPopup, Fullscreen)
BOOST_DEFINE_ENUM_CLASS(UsercentricsLoggerLevel, None, Error, Warning, Debug)

/// The consent platform's section. The platform is set up with the first two ids and the logger level.
class UsercentricsConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "usercentrics";

    std::string settingsId;
    std::string ruleSetId;
    std::string alternativeRuleSetId;
    UsercentricsPopupLayout popupLayout = UsercentricsPopupLayout::Default;
    bool shouldPauseEngine = true;
    UsercentricsLoggerLevel loggerLevel = UsercentricsLoggerLevel::None;
    bool forcePopupDisplay = false;  ///< Asks at every start.

    void Fields(auto& f) {
        f("settingsId", settingsId);
        f("ruleSetId", ruleSetId);
        f("alternativeRuleSetId", alternativeRuleSetId);
        f("popupLayout", popupLayout);
        f("shouldPauseEngine", shouldPauseEngine);
        f("loggerLevel", loggerLevel);
        f("forcePopupDisplay", forcePopupDisplay);
    }
};

}  // namespace Quorvel::Privacy::Usercentrics::Configuration
