#pragma once

#include "framework/cross_promo/networking/network_handler.h"
#include "framework/cross_promo/source/messages.h"
#include "framework/cross_promo/source/source_config_node.h"

namespace Quorvel::CrossPromo::WaterfallSource {

/// Posts a source's queries to the configured server, and ends their retries when the source stops.
class CampaignClient {
public:
    base::Task<NetworkHandler::Answer> Post(const char* route, const CrossPromoWaterfallQuery& query,
                                            const char* logPrefix, bool returnEarly = false) {
        const auto handler = NetworkHandler::Create();
        std::erase_if(handlers, [](const auto& earlier) { return earlier.expired(); });
        handlers.push_back(handler);
        const std::string server = CrossPromoWaterfallSourceConfigNode::Current()->ServiceUrl();
        return handler->SendJsonPostAsync({server, route, query.ToJson(), logPrefix}, returnEarly);
    }

    void CancelRequests() const {
        for (const auto& weak : handlers) {
            if (const auto handler = weak.lock()) handler->CancelRequests();
        }
    }

private:
    std::vector<std::weak_ptr<NetworkHandler>> handlers;
};

}  // namespace Quorvel::CrossPromo::WaterfallSource
