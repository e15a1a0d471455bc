/*
 * Runs many transfers at once with a libcurl multi handle driven by the scheduler's pump;
 * SendBlocking runs a single one without it. At each pump, Poll moves the bytes, lets the
 * transfers check their limits and then delivers those concluded. The list keeps transfers at
 * fixed addresses, which libcurl's pointers to them need.
 */
#include "engine/net/curl_transport.h"

#include <list>

#include "base/runtime.h"
#include "base/scheduler.h"
#include "engine/net/curl_transfer.h"

namespace engine {
namespace {

class CurlTransport final : public IHttpTransport, public base::Lifetime {
public:
    CurlTransport() { base::Static<base::Scheduler>().Pumping.Subscribe(this, &CurlTransport::Poll); }

    ~CurlTransport() override {
        for (const CurlTransfer& transfer : transfers) curl_multi_remove_handle(multi, transfer.Handle());
        if (multi) curl_multi_cleanup(multi);
    }

    base::Task<HttpResponse> Send(HttpRequest request, base::CancellationToken token) override {
        const CurlTransfer& transfer = transfers.emplace_back(std::move(request), token);
        if (!multi) multi = curl_multi_init();
        // One that is already concluded or cancelled never reaches the network, but stays in the
        // list so that the next Poll delivers its outcome.
        if (!transfer.IsConcluded() && !token.IsCancellationRequested())
            curl_multi_add_handle(multi, transfer.Handle());
        return transfer.Answer();
    }

private:
    void Poll() {
        if (transfers.empty()) return;
        MoveBytes();
        for (CurlTransfer& transfer : transfers) transfer.Supervise();
        // Those who wait may send more, or drop this transport.
        for (CurlTransfer& transfer : TakeConcluded()) transfer.Deliver();
    }

    void MoveBytes() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            CurlTransfer* transfer = nullptr;
            // The pointer was stored by SetOptions. The handle stays in the multi for now, as
            // removing it would invalidate the message.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Conclude(message->data.result);
        }
    }

    std::list<CurlTransfer> TakeConcluded() {
        std::list<CurlTransfer> concluded;
        for (auto next = transfers.begin(); next != transfers.end();) {
            // next moves on before the splice takes this node to the other list.
            const auto transfer = next++;
            if (!transfer->IsConcluded()) continue;
            curl_multi_remove_handle(multi, transfer->Handle());
            concluded.splice(concluded.end(), transfers, transfer);
        }
        return concluded;
    }

    CURLM* multi = nullptr;  ///< Made at the first request, since starting libcurl takes milliseconds.
    std::list<CurlTransfer> transfers;
};

}  // namespace

HttpResponse SendBlocking(HttpRequest request) {
    // Read before the request is moved away. 1.5 s gives 1500, and 0 means no limit to libcurl
    // too.
    const auto milliseconds = static_cast<long>(request.timeout * 1000);
    CurlTransfer transfer(std::move(request), {});
    curl_easy_setopt(transfer.Handle(), CURLOPT_TIMEOUT_MS, milliseconds);
    if (!transfer.IsConcluded()) transfer.Conclude(curl_easy_perform(transfer.Handle()));
    transfer.Deliver();
    return transfer.Answer().Result();
}

std::shared_ptr<IHttpTransport> MakeCurlTransport() {
    return std::make_shared<CurlTransport>();
}

}  // namespace engine
