#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quorvel::Config {

/// The publisher SDK's parameters for each platform. A missing one is empty.
class IPublisherSdkConfigurationImporter {
public:
    virtual ~IPublisherSdkConfigurationImporter() = default;

    virtual std::string GetValueAndroid(const std::string& key) const = 0;
    virtual std::string GetValueIos(const std::string& key) const = 0;

    /// Hands `take` the key's value, if either platform has one. False, after an error line that names the
    /// section, when the two disagree.
    [[nodiscard]] bool Import(std::string_view sectionName, const std::string& key,
                              const std::function<void(const std::string&)>& take) const;
};

/// A section that a build tool can fill from those parameters.
class IPublisherSdkConfigurationImportingConfigNode {
public:
    virtual ~IPublisherSdkConfigurationImportingConfigNode() = default;

    virtual bool ImportConfigurationFromPublisherSdk(const IPublisherSdkConfigurationImporter& importer) = 0;
};

}  // namespace Quorvel::Config
