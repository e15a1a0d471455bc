#pragma once

#include <string>

namespace sdk {

/// The plugin that receives push messages.
class IPushMessaging {
public:
    /// For a component of the node that `SceneNodeName` names. It is called on the main thread.
    class IReceiver {
    public:
        virtual ~IReceiver() = default;

        /// `{"data": {"key": value, …}}`
        virtual void OnMessageReceived(const std::string& json) = 0;
        virtual void OnTokenFetchSucceeded(const std::string& token) = 0;
        virtual void OnTokenFetchFailed(const std::string& error) = 0;
    };

    virtual ~IPushMessaging() = default;

    virtual std::string SceneNodeName() const = 0;
    virtual void FetchToken() = 0;
    virtual void ClearNotifications() = 0;
    virtual void ManualRegisterNotification() = 0;
};

}  // namespace sdk
