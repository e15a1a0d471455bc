#pragma once

#include <functional>

#include "game/singleton/singleton.h"

namespace game {

class ClientCar;

/// Washing by hand: progress grows while the player's spray hits the car.
class WashingMinigameManager final : public Singleton<WashingMinigameManager> {
public:
    static constexpr float FullProgress = 100;

    struct Context {
        engine::Ref<game::ClientCar> ClientCar;
    };

    float progressSpeed = 1;  ///< Points for each second of hitting.

    void StartNew(ClientCar& car, std::function<void()> finished);
    void StartNew(const Context& wash, std::function<void()> finished);
    /// One frame of hitting the car.
    void RegisterProgress();
    /// Shows the progress on the screen.
    void RenderProgress() const;
    void Finish();

    bool IsRunning() const { return isRunning; }
    float Progress() const { return progress; }

private:
    Context context;
    std::function<void()> onFinish;
    float progress = 0;
    bool isRunning = false;
};

}  // namespace game
