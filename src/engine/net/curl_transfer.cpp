/*
 * Carries one HTTP request through a libcurl easy handle and gathers the answer. libcurl hands
 * headers and body to callbacks, which fill the response or a file; libcurl's result, a timeout or
 * a cancellation then concludes the transfer, and Deliver passes the response to whoever waits.
 * The first conclusion stands and later ones are ignored. The handle holds pointers to this object
 * and to its request body and header list, so the object must stay where it is until the handle is
 * cleaned up.
 */
#include "engine/net/curl_transfer.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "base/clock.h"
#include "base/log.h"
#include "base/runtime.h"
#include "base/text.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr long MaxRedirects = 32;
constexpr const char* WebProtocols = "http,https";

// A missing local file counts as a failed connection, and a redirect to a forbidden protocol as a
// bad address.
HttpOutcome OutcomeOf(CURLcode result) {
    switch (result) {
        case CURLE_OK: return HttpOutcome::Answered;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpOutcome::BadUrl;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_FILE_COULDNT_READ_FILE: return HttpOutcome::ConnectionFailed;
        case CURLE_OPERATION_TIMEDOUT: return HttpOutcome::TimedOut;
        default: return HttpOutcome::Broken;
    }
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request, base::CancellationToken token)
    : request(std::move(request)),
      token(std::move(token)),
      startTime(base::RealClock().Seconds()),
      lastActivity(startTime) {
    const auto url = Url::Parse(this->request.url);
    if (!url) {
        Conclude(HttpOutcome::BadUrl, "Not an absolute address");
        return;
    }
    // A local file sends no status line, and IsSavingBody needs a 2xx status before the first
    // bytes arrive.
    if (url->scheme == "file" && this->request.allowFileUrl) response.status = 200;
    SetOptions();
}

CurlTransfer::~CurlTransfer() {
    CloseFile();
    curl_easy_cleanup(handle);
    curl_slist_free_all(headerList);
}

void CurlTransfer::SetOptions() {
    const curl_write_callback onHeader = [](char* data, size_t, size_t size, void* self) {
        static_cast<CurlTransfer*>(self)->TakeHeader({data, size});
        return size;
    };
    const curl_write_callback onBody = [](char* data, size_t, size_t size, void* self) {
        // Any count but the one given makes libcurl abort the transfer, which is how a write error
        // stops it.
        return static_cast<CurlTransfer*>(self)->TakeBody({data, size}) ? size : 0;
    };
    for (const auto& [name, value] : request.headers)
        headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
    // Otherwise a large body waits for the server's permission.
    headerList = curl_slist_append(headerList, "Expect:");

    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, request.allowFileUrl ? "http,https,file" : WebProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Never wait for a name lookup that is no longer wanted.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    if (request.method == "GET") return;
    // An explicit size lets the body hold zero bytes. POSTFIELDS is not copied, so request.body
    // must stay unchanged until the end; it also makes the method POST, which CUSTOMREQUEST
    // renames for others such as PUT.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    if (request.method != "POST") curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

void CurlTransfer::Conclude(CURLcode result) {
    // An empty body is a file too.
    if (result == CURLE_OK && IsSavingBody()) OpenFile();
    // Closing writes out buffered bytes and can fail on a full disk, so it comes before the check
    // of writeError. A write error goes before libcurl's result, which would just tell of an
    // aborted callback.
    CloseFile();
    if (response.writeError != 0)
        return Conclude(HttpOutcome::WriteFailed, std::strerror(response.writeError));
    Conclude(OutcomeOf(result), result == CURLE_OK ? "" : curl_easy_strerror(result));
}

void CurlTransfer::Supervise() {
    if (request.onProgress && std::exchange(reported, received) != received) {
        curl_off_t total = 0;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        base::Guarded([&] { request.onProgress(received, std::max<curl_off_t>(total, 0)); });
    }
    const double now = base::RealClock().Seconds();
    const auto exceeds = [&](double since, double limit) { return limit > 0 && now - since >= limit; };
    // Checked before the time limits: the first conclusion stands, so a transfer that is both
    // cancelled and late counts as cancelled.
    if (token.IsCancellationRequested()) Conclude(HttpOutcome::Canceled, "The request was canceled");
    if (exceeds(startTime, request.timeout) || exceeds(lastActivity, request.inactivityTimeout)) {
        Conclude(HttpOutcome::TimedOut, "The request timed out");
    }
}

void CurlTransfer::Deliver() {
    // A transfer cancelled or timed out may still have its file open; it is closed before anyone
    // who waits gets the response.
    CloseFile();
    answer.TrySetResult(std::move(response));
}

void CurlTransfer::Conclude(HttpOutcome outcome, std::string error) {
    if (std::exchange(concluded, true)) return;
    response.outcome = outcome;
    response.error = std::move(error);
}

void CurlTransfer::TakeHeader(std::string_view line) {
    lastActivity = base::RealClock().Seconds();
    // A status line opens a new answer, so the headers of a redirect are dropped: after 302 and
    // then 200, those of the 200 remain.
    if (line.starts_with("HTTP/")) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.headers.clear();
    } else if (const auto colon = line.find(':'); colon != line.npos) {
        response.headers.emplace_back(line.substr(0, colon), base::Trim(line.substr(colon + 1)));
    }
}

bool CurlTransfer::TakeBody(std::string_view bytes) {
    lastActivity = base::RealClock().Seconds();
    received += bytes.size();
    if (!IsSavingBody()) {
        response.body += bytes;
    } else if (OpenFile() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        response.writeError = errno;
    }
    return response.writeError == 0;
}

bool CurlTransfer::IsSavingBody() const {
    // A 404 gives 4 here, so its error page goes to response.body and leaves the file untouched.
    return !request.saveTo.empty() && response.status / 100 == 2;
}

bool CurlTransfer::OpenFile() {
    if (file) return true;
    const int descriptor = CreateNewFile(request.saveTo);
    file = descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
    // errno is saved before close, which may change it. Once fdopen succeeds, fclose closes the
    // descriptor as well.
    if (!file) response.writeError = errno;
    if (!file && descriptor >= 0) close(descriptor);
    return file != nullptr;
}

void CurlTransfer::CloseFile() {
    // file becomes null even if fclose fails, since a stream may not be closed twice.
    if (file && std::fclose(std::exchange(file, nullptr)) != 0) response.writeError = errno;
}

}  // namespace engine
