#pragma once

#include "game/store_services/store_service.h"

namespace game {

/// Clears the delivered boxes away into the warehouse.
class MoveCardboxesToWarehouse final : public StoreService {
public:
    bool CanRun() const override;
    void StartService() override;
};

}  // namespace game
