/*
 * Gives access to the platform's message boxes and passes on button presses. Messages::Instance
 * and the button event share one static State. The platform that the factory makes here is the
 * null one, whose calls log an error and show nothing.
 */
#include "wrenly/native_messages/messages.h"

#include "base/log.h"
#include "base/numbers.h"
#include "wrenly/behaviours/behaviours.h"

namespace NativeMessages {
namespace {

class MessagesPlatformNull final : public IMessagesPlatform {
public:
    void ShowDialog(const std::string&, const std::string&, const std::string&, const std::string&) override {
        Refuse();
    }
    void ShowMessage(const std::string&, const std::string&, const std::string&) override { Refuse(); }
    void HideAllPopUps() override { Refuse(); }

private:
    static void Refuse() { base::LogError("Native Messages not supported on this platform!"); }
};

struct State {
    std::unique_ptr<IMessagesPlatform> platform = MessagesPlatformFactory::Create();
    base::Event<int> buttonPressed;
};

}  // namespace

base::Event<int>& NativeMessagesEvents::OnDialogPopUpButtonPressed() {
    return base::Static<State>().buttonPressed;
}

void NativeMessagesEvents::OnDialogPopUpCallBack(const std::string& buttonIndex) {
    base::LogInfo("BUTTON PRESSED: {0}", buttonIndex);
    const auto index = base::ParseInt(buttonIndex);
    // Text that is not a number is dropped, and the subscribers stay for the next press.
    if (!index) return;
    OnDialogPopUpButtonPressed().Raise(*index);
    // A subscription lasts for one press: clearing after the raise keeps one dialog's handlers
    // from hearing the answer to the next.
    OnDialogPopUpButtonPressed().Clear();
}

std::unique_ptr<IMessagesPlatform> MessagesPlatformFactory::Create() {
    return std::make_unique<MessagesPlatformNull>();
}

IMessagesPlatform& Messages::Instance() {
    // Makes sure that the NativeMessagesEvents component exists before a caller gets the platform,
    // and makes it again if it was destroyed.
    wrenly::LastingComponent<NativeMessagesEvents>("NativeMessages");
    return *base::Static<State>().platform;
}

}  // namespace NativeMessages
