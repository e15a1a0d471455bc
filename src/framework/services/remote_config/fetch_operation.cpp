#include "framework/services/remote_config/fetch_operation.h"

#include "framework/foundation/logger/log.h"

namespace Quorvel::Firebase {
namespace {

constexpr const char* ClassName = "FirebaseAsyncFetchOperation";

}  // namespace

FirebaseAsyncFetchOperation::FirebaseAsyncFetchOperation(Callback fetchDelegate)
    : fetchDelegate(std::move(fetchDelegate)) {
    Log::InfoFormat("Created new {0}", ClassName);
}

void FirebaseAsyncFetchOperation::Start() {
    if (status != FetchStatus::Ready) return;
    SetStatus(FetchStatus::Running);
    if (fetchDelegate) fetchDelegate();
}

void FirebaseAsyncFetchOperation::Cancel() {
    if (IsRunning() && TryComplete("SignalCanceled", FetchStatus::Canceled, nullptr)) Canceled.Raise();
}

void FirebaseAsyncFetchOperation::SignalSuccess(const RemoteValues& values) {
    if (TryComplete("SignalSuccess", FetchStatus::Success, &values)) Succeeded.Raise(values);
}

void FirebaseAsyncFetchOperation::SignalFail() {
    if (TryComplete("SignalFail", FetchStatus::Fail, nullptr)) Failed.Raise();
}

void FirebaseAsyncFetchOperation::SetStatus(FetchStatus value) {
    status = value;
    Log::InfoFormat("Fetching status change: '{0}'.", status);
}

bool FirebaseAsyncFetchOperation::TryComplete(const char* signal, FetchStatus outcome,
                                              const RemoteValues* values) {
    Log::InfoFormat("{0} {1}.", ClassName, signal);
    SetStatus(outcome);
    return fetchToken.TrySetResult(values);
}

}  // namespace Quorvel::Firebase
