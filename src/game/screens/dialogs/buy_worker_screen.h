#pragma once

#include <functional>

#include "game/screens/base_ui_screen.h"

namespace game {

class WorkerService;
struct HirePrice;

/// Lets the player choose for how many days to hire a worker.
class BuyWorkerScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Label> workerTypeLabel;
    engine::Ref<engine::Label> workerDescriptionLabel;
    engine::Ref<engine::Label> daysLabel;
    engine::Ref<engine::Label> toPayLabel;

    using BaseUIScreen::Show;
    /// `onHire` runs when the hire button closes the screen.
    void Show(WorkerService& service, std::function<void()> onHire);
    void RenderDays();
    void RenderToPay();

    void OnPlusClick();
    void OnMinusClick();
    void OnHireClick();
    void OnRejectClick();

private:
    void SetDays(int count);
    void RefuseHire();
    void Hire(const HirePrice& toPay);

    WorkerService* workerService = nullptr;
    int days = 1;
    std::function<void()> onHireWorker;
};

}  // namespace game
