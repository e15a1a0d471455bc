#pragma once

#include <cstdio>

#include <curl/curl.h>

#include "engine/net/http.h"

namespace engine {

/// One request on its way, with the answer so far.
class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, base::CancellationToken token);
    CurlTransfer(const CurlTransfer&) = delete;
    ~CurlTransfer();

    CURL* Handle() const { return handle; }
    base::Task<HttpResponse> Answer() const { return answer.GetTask(); }

    /// Takes libcurl's verdict.
    void Conclude(CURLcode result);
    /// Reports progress, and concludes a transfer that is cancelled or out of time.
    void Supervise();
    bool IsConcluded() const { return concluded; }
    void Deliver();

private:
    void SetOptions();
    void Conclude(HttpOutcome outcome, std::string error);
    void TakeHeader(std::string_view line);
    bool TakeBody(std::string_view bytes);
    bool IsSavingBody() const;
    bool OpenFile();
    void CloseFile();

    HttpRequest request;
    base::CancellationToken token;
    HttpResponse response;
    base::TaskCompletionSource<HttpResponse> answer;

    CURL* handle = curl_easy_init();
    curl_slist* headerList = nullptr;
    std::FILE* file = nullptr;
    double startTime;
    double lastActivity;
    std::uint64_t received = 0;
    std::uint64_t reported = 0;
    bool concluded = false;
};

}  // namespace engine
