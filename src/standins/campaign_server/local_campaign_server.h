#pragma once

#include "engine/net/http.h"
#include "standins/campaign_server/campaigns.h"
#include "standins/stand_in.h"

namespace standins {

/// Answers for `CampaignHost` inside the process, and hands every other request on.
class LocalCampaignServer final : public StandIn, public engine::IHttpTransport {
public:
    explicit LocalCampaignServer(std::shared_ptr<engine::IHttpTransport> network);

    /// Puts one in front of the runtime's transport.
    static std::shared_ptr<LocalCampaignServer> Install();

    base::Task<engine::HttpResponse> Send(engine::HttpRequest request,
                                          base::CancellationToken token) override;

private:
    engine::HttpResponse Respond(const engine::HttpRequest& request) const;
    engine::HttpResponse AnswerQuery(const std::string& route, const std::string& query) const;

    std::shared_ptr<engine::IHttpTransport> network;
    Campaigns campaigns;
};

}  // namespace standins
