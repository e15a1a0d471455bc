#pragma once

#include <optional>

#include "framework/foundation/service/core_service.h"
#include "sdk/value.h"

namespace Quorvel::Firebase {

/// Announces the push token and the data of push messages. Main thread only.
class IFirebaseMessagingService : public virtual ICoreService {
public:
    /// Null for a message that cannot be read.
    base::Event<const sdk::Texts*> MessageReceived;
    base::Event<const std::string&> TokenReceived;

    /// Only the entries whose keys begin with "vantorp.".
    virtual const sdk::Texts& LastMessageData() const = 0;
    virtual void ClearMessages() = 0;
    virtual const std::optional<std::string>& PushToken() const = 0;
    /// Looks for the notification that opened the application, which is announced once.
    virtual void FetchMessages() = 0;
    virtual void ManualRegisterNotification() = 0;
};

}  // namespace Quorvel::Firebase
