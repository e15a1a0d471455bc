#pragma once

#include "engine/scene/ref.h"
#include "sdk/in_world_ads.h"
#include "standins/call_record.h"

namespace standins {

/// Fills the in-world surfaces with posters of made-up brands. It reports an impression when one has been in
/// view for a while, and only notes a click.
class LocalInWorldAds final : public sdk::IInWorldAds {
public:
    CallRecord record;

    void Initialize() override;
    void SetGdprApplies(bool applies) override;
    void SetGdprConsent(bool consent) override;
    void SetCamera(engine::Camera* value) override;
    sdk::InWorldAdsLogLevel LogLevel() const override { return logLevel; }
    void SetLogLevel(sdk::InWorldAdsLogLevel level) override { logLevel = level; }
    sdk::IInWorldPlacement& AddPlacement(engine::Node& node, std::string id, float width,
                                         float height) override;

private:
    class Placement;

    void Note(const std::string& call);

    engine::Ref<engine::Camera> camera;
    sdk::InWorldAdsLogLevel logLevel = sdk::InWorldAdsLogLevel::Error;
    std::size_t placementCount = 0;
    bool initialized = false;
};

}  // namespace standins
