#include "framework/tester_overlay/pages/version_checker.h"

#include "base/error.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::ModuleInfo::VazezaDID {
namespace {

using Serialization::Json::Json;

std::string ReportUrl(const std::string& serverUrl) {
    auto url = engine::Url::Parse(serverUrl);
    if (!url || !url->authority) throw base::ArgumentException("No module backend at '" + serverUrl + "'.");
    url->path = VersionChecker::APIRoute;
    url->query.reset();
    url->fragment.reset();
    return url->ToString();
}

}  // namespace

VersionChecker::VersionChecker()
    : ServerUrl(Core::Config().GetConfigNode<ModuleVersionReportConfigNode>()->serverUrl) {}

std::string VersionChecker::RequestBody(const std::vector<CoreModuleData>& modules) {
    // Laid out by hand, one member to a line, as the backend's own tools write it.
    std::string body = "{\"entries\": [\n";
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const CoreModuleData& module = modules[i];
        body += "{\n";
        body += "\t\"moduleId\": \"" + Json::Escape(module.id) + "\",\n";
        body += "\t\"version\": \"" + Json::Escape(module.version) + "\",\n";
        body += "\t\"stream\": \"" + Json::Escape(module.subscriptionStream) + "\"\n";
        body += i + 1 < modules.size() ? "},\n" : "}\n";
    }
    return body + "]}";
}

base::Task<std::optional<std::vector<CoreModuleDataWithStatus>>> VersionChecker::CheckModules(
    std::string serverUrl, std::vector<CoreModuleData> modules) {
    engine::HttpRequest request{.url = ReportUrl(serverUrl), .method = "POST", .body = RequestBody(modules)};
    request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    const engine::HttpResponse answer = co_await engine::Http()->Send(std::move(request));

    if (answer.outcome != engine::HttpOutcome::Answered)
        throw base::InvalidOperationException("The module backend gave no answer: " + answer.error);
    if (answer.status != 200) {
        Log::ErrorFormat("Installer api returned a response with status : {0}",
                         engine::HttpStatusName(answer.status));
        Log::Error(answer.body);
        co_return std::nullopt;
    }
    try {
        co_return Json::DeserializeFromString<VersionResponseDto>(answer.body).entries;
    } catch (const std::exception& error) {
        Log::Error("[ModuleVersionChecker] Exception while deserializing response :" +
                   std::string(error.what()));
        co_return std::nullopt;
    }
}

}  // namespace Quorvel::ModuleInfo::VazezaDID
