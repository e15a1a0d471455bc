#include "framework/services/analytics/firebase_service.h"

#include "base/utf8.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/services/common/backend.h"
#include "framework/services/consent/consent_service_interface.h"

namespace Quorvel::Firebase {

IFirebase& FirebaseWrapper::Firebase() {
    return GetBackend<IFirebase>("No Firebase implementation found.");
}

ServiceInfo FirebaseService::Info() {
    return {.identity = typeid(IFirebaseService),
            .required = Services<Privacy::IConsentService>(),
            .failsStartUp = true};
}

void FirebaseService::SetUserPropertyString(const std::string& name, std::optional<std::string> value) {
    if (!value) {
        Log::WarningFormat("User-property '{0}' received a null value – passing null (clears property).",
                           name);
    } else if (base::Utf16Length(*value) > UserPropertyValueMaxLength) {
        const std::string cut(base::FirstUtf16Units(*value, UserPropertyValueMaxLength));
        Log::InfoFormat(
            "Length of the value for '{0}' User Property exceeded {1} characters and will be truncated "
            "before sending to Firebase. Original value: '{2}', Truncated value: '{3}'.",
            name, UserPropertyValueMaxLength, *value, cut);
        value = cut;
    }
    backend.SetUserPropertyString(name, std::move(value));
}

void FirebaseSDKFoldout::FillContent(VazezaDID::IElementFactory& factory) {
    factory.AddButton("Test Event", [] {
        Log::Info("FirebaseSDKFoldout :: Test Event");
        auto* service = Core::GetService<IFirebaseService>();
        if (!service) throw base::InvalidOperationException("No Firebase service is installed.");
        LogTestEvent(*service);
    });
}

void FirebaseSDKFoldout::LogTestEvent(IFirebaseService& service) {
    service.LogEvent("testEvent", {{"keyA", 1.0f}, {"keyB", "val2"}, {"keyC", 15}});
}

}  // namespace Quorvel::Firebase
