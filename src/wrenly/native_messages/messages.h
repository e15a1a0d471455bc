#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace NativeMessages {

/// The system's own message boxes.
class IMessagesPlatform {
public:
    virtual ~IMessagesPlatform() = default;
    virtual void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no) = 0;
    virtual void ShowMessage(const std::string& title, const std::string& message, const std::string& ok) = 0;
    virtual void HideAllPopUps() = 0;
};

/// Takes a platform's report of a pressed button.
class NativeMessagesEvents final : public engine::Component {
public:
    /// Each subscriber hears one press at most; 0 is the `yes` button.
    static base::Event<int>& OnDialogPopUpButtonPressed();

    void OnDialogPopUpCallBack(const std::string& buttonIndex);
};

namespace MessagesPlatformFactory {

/// The one platform there is only logs that it has no message boxes.
std::unique_ptr<IMessagesPlatform> Create();

}  // namespace MessagesPlatformFactory

namespace Messages {

/// Also makes sure that the node which takes the callbacks exists.
IMessagesPlatform& Instance();

}  // namespace Messages
}  // namespace NativeMessages
