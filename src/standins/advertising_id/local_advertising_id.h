#pragma once

#include "sdk/advertising_id.h"
#include "standins/stand_in.h"

namespace standins {

/// Answers every call with a random id of this installation, or with zeros while tracking is limited.
class LocalAdvertisingId final : public sdk::IAdvertisingIdPlugin, public StandIn {
public:
    LocalAdvertisingId();

    bool limitAdTracking = false;

    void FetchAdvertisingIdInfo(std::function<void(const sdk::AdvertisingIdAnswer&)> received) override;

private:
    sdk::AdvertisingIdAnswer MakeAnswer() const;
};

}  // namespace standins
