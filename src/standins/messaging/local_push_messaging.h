#pragma once

#include "sdk/push_messaging.h"
#include "standins/stand_in.h"

namespace standins {

/// Hands out a made-up token. The only messages are those that are injected.
class LocalPushMessaging final : public sdk::IPushMessaging, public StandIn {
public:
    LocalPushMessaging() : StandIn("messaging") {}

    /// Delivers `json` as a push message.
    void InjectMessage(std::string json);

    std::string SceneNodeName() const override { return "PushMessagingReceiver"; }
    void FetchToken() override;
    void ClearNotifications() override { record.Add("ClearNotifications"); }
    void ManualRegisterNotification() override { record.Add("ManualRegisterNotification"); }

private:
    void Send(void (IReceiver::*method)(const std::string&), std::string text);
};

}  // namespace standins
