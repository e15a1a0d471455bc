/*
 * Shows the consent platform's two layers and passes on the change of rule set. Show and
 * ShowLegalConsentManagement differ in the bridge method they give to Request, which turns the
 * bridge's callback into a task to await. The bridge is created at first use and then kept by the
 * view.
 */
#include "framework/services/consent/usercentrics_consent_view.h"

#include "base/error.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/reflection_utility.h"

namespace Quorvel::Privacy::Usercentrics {
namespace {

constexpr const char* ClassName = "UsercentricsConsentView";

}  // namespace

base::Task<ConsentViewResult> UsercentricsConsentView::Show() {
    Log::InfoFormat("{0}::Show", ClassName);
    return Request(&UsercentricsNativeProxyWrapper::ShowFirstLayerIfNeeded, "consent view");
}

base::Task<ConsentViewResult> UsercentricsConsentView::ShowLegalConsentManagement() {
    Log::InfoFormat("{0}::ShowConsentManagement", ClassName);
    return Request(&UsercentricsNativeProxyWrapper::ShowSecondLayer, "consent management view");
}

void UsercentricsConsentView::ReinitializeConsent() {
    Log::InfoFormat("{0}::ReinitializeConsent", ClassName);
    NativeProxy().ReinitializeConsent();
}

base::Task<ConsentViewResult> UsercentricsConsentView::Request(ShowLayer showLayer, const char* layerName) {
    if (!latestRequest.IsCompleted()) {
        Log::ErrorFormat("{0} is unable to show {1}, this instance is already busy showing another view.",
                         ClassName, layerName);
        co_return {};
    }
    // The callback owns a copy of this source, so it can still complete the task however late the
    // answer comes.
    const base::TaskCompletionSource<ConsentViewResult> answer;
    (NativeProxy().*showLayer)([answer](const ConsentViewResult& result) { answer.TrySetResult(result); });
    // Remembered so that the check above can turn away a second request while this one is open.
    latestRequest = answer.GetTask();
    co_return co_await answer.GetTask();
}

UsercentricsNativeProxyWrapper& UsercentricsConsentView::NativeProxy() {
    if (!lazyNativeProxy) {
        // Finds the bridge by its base class, so this view needs no device-specific code. The
        // first registered class is used.
        const auto types = Utility::ReflectionUtility::GetInheritingTypes<UsercentricsNativeProxyWrapper>();
        if (types.empty()) throw base::InvalidOperationException("No consent platform bridge is registered.");
        lazyNativeProxy = types.front().create();
    }
    return *lazyNativeProxy;
}

}  // namespace Quorvel::Privacy::Usercentrics
