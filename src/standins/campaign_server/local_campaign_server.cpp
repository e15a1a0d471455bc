/*
 * Intercepts requests at the HTTP transport: those for CampaignHost are recorded and answered
 * inside the process, the others go to the wrapped transport. Send hands the work to Answer,
 * Respond picks the response by the configured outcome, method and path, and Delivered then saves
 * the body if the request names a file.
 */
#include "standins/campaign_server/local_campaign_server.h"

#include "engine/net/url.h"
#include "engine/storage/files.h"

namespace standins {
namespace {

using engine::HttpOutcome;
using engine::HttpResponse;

constexpr const char* StorePage = "https://play.store.example/store/apps/details?";

HttpResponse Ok(std::string contentType, std::string body) {
    return {.status = 200, .headers = {{"Content-Type", std::move(contentType)}}, .body = std::move(body)};
}

/// Moves the body into the file that the request names, if any.
HttpResponse Delivered(HttpResponse response, const engine::HttpRequest& request) {
    // Only a successful response is written, so the text of an error never lands in the file that
    // the caller asked for.
    if (request.saveTo.empty() || !response.IsSuccess()) return response;
    try {
        engine::WriteFileDurably(request.saveTo, std::exchange(response.body, {}));
        return response;
    } catch (const engine::IoError& error) {
        // Replaces the whole response, so the caller sees a failed write and not the status 200
        // that came before it.
        return {.outcome = HttpOutcome::WriteFailed, .error = error.Message(), .writeError = error.Code()};
    }
}

}  // namespace

LocalCampaignServer::LocalCampaignServer(std::shared_ptr<engine::IHttpTransport> network)
    : StandIn("campaignServer"), network(std::move(network)) {}

std::shared_ptr<LocalCampaignServer> LocalCampaignServer::Install() {
    // The current transport is fetched before the switch and becomes the network behind the
    // server; afterwards the server would be handing foreign requests to itself.
    auto server = std::make_shared<LocalCampaignServer>(engine::Http());
    engine::SetHttpTransport(server);
    return server;
}

base::Task<HttpResponse> LocalCampaignServer::Send(engine::HttpRequest request,
                                                   base::CancellationToken token) {
    const auto url = engine::Url::Parse(request.url);
    // An address that does not parse goes to the network as well and is not recorded.
    if (!url || url->Host() != CampaignHost) return network->Send(std::move(request), std::move(token));

    record.Add(request.method + " " + request.url);
    const base::TaskCompletionSource<HttpResponse> answer;
    Answer([this, request, token, answer] {
        // Checked when the answer is due, not when the request arrives, so a cancellation in
        // between wins and no file is written.
        if (token.IsCancellationRequested()) {
            answer.TrySetResult(
                HttpResponse{.outcome = HttpOutcome::Canceled, .error = "The request was canceled"});
        } else {
            answer.TrySetResult(Delivered(Respond(request), request));
        }
    });
    return answer.GetTask();
}

// Failure applies to every request. NoFill and Garbage touch only the queries in AnswerQuery, so
// pages, media and tracking still work under them.
HttpResponse LocalCampaignServer::Respond(const engine::HttpRequest& request) const {
    if (behaviour.outcome == Outcome::Failure)
        return {.outcome = HttpOutcome::ConnectionFailed, .error = "The campaign server is switched off"};
    // Send lets only parsed addresses through, so the result is used without a check.
    const engine::Url url = *engine::Url::Parse(request.url);
    try {
        if (request.method == "POST") return AnswerQuery(url.path, request.body);
        if (const auto file = campaigns.File(url.path)) return Ok(file->contentType, file->body);
    } catch (const base::Error& error) {
        return {.status = 400, .body = error.Message()};
    }
    // Only a caller that handles redirects itself sees the store address, with the query of the
    // link, such as "id=example.forecourt.x", appended to it. For the others a click ends in the
    // plain tracking answer below.
    if (url.path == "/track/click" && !request.followRedirects)
        return {.status = 302, .headers = {{"Location", StorePage + url.query.value_or("")}}};
    return url.path.starts_with("/track/") ? Ok("text/plain", "") : HttpResponse{.status = 404};
}

HttpResponse LocalCampaignServer::AnswerQuery(const std::string& route, const std::string& query) const {
    if (behaviour.outcome == Outcome::NoFill) return {.status = 204};
    // Comes with status 200, so a caller can tell it from a real answer only by its type or body.
    // Like NoFill, it is decided before the route is looked at.
    if (behaviour.outcome == Outcome::Garbage)
        return Ok("text/html", "<html>Please sign in to use this network.</html>");
    if (route == "/api/runtime/queue") return Ok("application/json", campaigns.QueueAnswer(query));
    if (route == "/api/runtime/MoreGamesQueue") return Ok("application/json", campaigns.MoreGamesAnswer());
    return {.status = 404};
}

}  // namespace standins
