#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class WalkingClient;

/// Makes people, using every allowed template once before it repeats one.
class ClientSpawner final : public engine::Component {
public:
    std::vector<engine::Template> ClientTemplates;
    std::vector<int> ProhibitedClientTemplatesIndices;
    std::vector<engine::Ref<engine::Node>> ClientSpawnPoints;  ///< Shoppers also leave by these.
    std::vector<engine::Ref<engine::Node>>
        CitizensSpawnPoints;  ///< Passers-by go from the first to the second.
    engine::Ref<engine::Node> ClientsParent;
    engine::Ref<engine::Node> CitizensParent;

    engine::Node& SpawnNextClient();
    engine::Node& SpawnNextCitizen();
    WalkingClient& SpawnPerson(const engine::Node& at);
    engine::Node& GetLeaveTransform() const;
    void InitRandomClients();

private:
    void OnCreate() override { InitRandomClients(); }

    std::vector<int> randomizedClients;  ///< Indices of the templates still to hand out.
};

}  // namespace game
