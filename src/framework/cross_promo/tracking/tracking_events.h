#pragma once

#include <memory>

#include "framework/cross_promo/model/waterfall_entry.h"

namespace Quorvel::CrossPromo {

struct AdData;

/// Turns one ad's tracking templates into the addresses that are called.
class ITrackingEvents {
public:
    virtual ~ITrackingEvents() = default;

    /// Drops empty addresses, fills the macros of those with a query, and appends the parameters.
    virtual Urls ProcessUrls(const Urls& urls) const = 0;
    /// A later value for a key replaces the earlier one in its place.
    virtual void AddParameter(const std::string& key, const std::string& value) = 0;
    virtual Urls Clicks() const = 0;
    virtual Urls Impressions() const = 0;
};

/// The macros and parameters of every platform. A platform registers a subclass under this one.
class TrackingEvents : public ITrackingEvents {
public:
    using FactorySignature = std::shared_ptr<TrackingEvents>(std::shared_ptr<const AdData>);
    using TextMap = base::OrderedMap<std::string, std::string>;

    static constexpr const char* AssetIdParam = "af_ad_id";
    static constexpr const char* AssetUnitFormatParam = "af_ad";

    explicit TrackingEvents(std::shared_ptr<const AdData> adData);

    Urls ProcessUrls(const Urls& urls) const override;
    void AddParameter(const std::string& key, const std::string& value) override;
    Urls Clicks() const override;
    Urls Impressions() const override;

protected:
    /// From macro to its value at this moment, in the order they are applied.
    virtual TextMap BuildReplaceMap() const;

private:
    std::string WithMacrosFilled(std::string url) const;
    std::string ParameterSuffix() const;

    std::shared_ptr<const AdData> adData;
    TextMap additionalAssetParams;
};

}  // namespace Quorvel::CrossPromo
