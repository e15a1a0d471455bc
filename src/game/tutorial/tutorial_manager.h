#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "game/screens/widget_types.h"
#include "game/singleton/singleton.h"

namespace game {

class FollowingObject;
class PlayerObjective;

enum class InitialIteractionHint {
    TapToScan,
    TapMoney,
    TapCard,
    GiveTheChange,
    EnterPayment,
    SetPriceUseSlider,
    ScanGymBand
};
enum class ErrorHint { WrongPayment, WrongChange, ToMuchChange, WrongChangeTooMuch };

/// Leads the player through the objectives in order, and gives the hints of the first checkouts. Only the
/// number of finished steps is saved.
class TutorialManager final : public Singleton<TutorialManager> {
public:
    /// Goes before warnings.
    static constexpr const char* WrongColorPrefix = "<color=white>";

    std::vector<engine::Ref<PlayerObjective>> PlayerObjectives;
    engine::Template TutorialArrowTemplate;  ///< Its root has a `FollowingObject`.
    engine::Ref<engine::RectTransform> GuiHand;
    int checkoutsForHints = 5;

    /// Starts or resumes at the saved step.
    void ShowTutorial();
    /// For objectives, whenever their state may have changed.
    void NotifyObjetiveChanged();
    void CompleteCurrentStep();

    /// False once the player has outgrown these hints, so that the caller can show its own message.
    bool ShowInitialInteractionHint(InitialIteractionHint hintType, bool left);
    void ShowInteractionError(ErrorHint hintType, bool left);

    /// The arrow keeps its offset to `target`.
    void ShowTutorialArrow(engine::Vec3 position, engine::Node& target);
    void HideArrow();
    /// The hand becomes a child of `parent`.
    void ShowGuiHand(engine::Node& parent, engine::Vec3 shift, engine::Vec3 rotation);
    void HideGuiHand();

private:
    void OnStart() override;
    void OnLocaleChanged();
    bool IsFinished() const { return currentObjective >= PlayerObjectives.size(); }
    PlayerObjective& Current() const;
    bool ShouldAutoCompleteTutorialStep() const;
    void AdvanceStep();
    engine::Routine ShowCurrentSoon();
    void ShowCurrent();
    void UpdateTutorialLabels();

    engine::Ref<FollowingObject> tutorialArrow;
    engine::RoutineHandle pendingDisplay;
    std::size_t currentObjective = 0;
    bool tutorialVisible = false;
    bool initialInteractionHints = true;
};

}  // namespace game
