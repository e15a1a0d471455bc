/*
 * Runs the tutorial as an index into a list of objectives, and shows its labels, hints, arrow and
 * pointing hand. A step is activated by ShowCurrent, reports back through NotifyObjetiveChanged
 * and, once completed, is closed by AdvanceStep, which saves the progress and lines up the next
 * one. Steps whose goal already holds are completed on the spot, so one call can run through
 * several. The index equals the list's size or more when the tutorial is over, and the entry
 * points test for that before they touch the current objective.
 */
#include "game/tutorial/tutorial_manager.h"

#include <array>

#include "base/log.h"
#include "engine/canvas/rect_transform.h"
#include "engine/localization/localization.h"
#include "game/analytics/analytics_manager.h"
#include "game/fuel/gas_pump.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/sound/sound_engine.h"
#include "game/strings/localization_manager.h"
#include "game/supermarket/supermarket.h"
#include "game/tutorial/player_objective.h"
#include "game/utility/followers.h"

namespace game {

namespace {

// Seconds between a finished step and the display of the next. Steps that complete themselves skip
// this wait.
constexpr float PauseBetweenSteps = 0.5f;

// In the order of their enumerations.
constexpr std::array InitialHints{"HINT_TAP_PRODUCT",  "HINT_TAP_MONEY",     "HINT_TAP_CARD",
                                  "HINT_GIVE_CHANGE",  "HINT_ENTER_PAYMENT", "HINT_SET_PRICE",
                                  "HINT_SCAN_GYM_BAND"};
constexpr std::array ErrorHints{"HINT_WRONG_PAYMENT", "HINT_NOT_ENOUGH", "HINT_CANNOT_MORE",
                                "HINT_CHANGE_TOO_MUCH"};

bool IsFirstPumpPriced() {
    const auto& pumps = GasPumpsManager::Instance()->GetGasPumps();
    return !pumps.empty() && pumps.front()->HasAvailablePrice();
}

bool IsAnyProductOnSale() {
    return !TheShop().GetAvailableProducts().empty();
}

}  // namespace

void TutorialManager::OnStart() {
    engine::Strings().LanguageChanged.Subscribe(this, &TutorialManager::OnLocaleChanged);
}

void TutorialManager::OnLocaleChanged() {
    base::LogInfo("Locale changed ");
    // The labels hold text that was already translated, so they have to be built again in the new
    // language.
    if (tutorialVisible && !IsFinished()) UpdateTutorialLabels();
}

// Throws std::out_of_range once the tutorial is finished, so callers must have ruled that out with
// IsFinished.
PlayerObjective& TutorialManager::Current() const {
    return *PlayerObjectives.at(currentObjective);
}

void TutorialManager::ShowTutorial() {
    // A negative step must be raised to zero before it becomes unsigned, or it would turn into a
    // huge index and count as finished.
    currentObjective = std::max(0, DataSaver::Instance()->GetTutorialStep());
    // With 3 saved steps, objectives 0, 1 and 2 are told that they lie in the past and objective 3
    // becomes current. The smaller bound covers a saved step beyond the end of the list.
    for (std::size_t i = 0; i < std::min(currentObjective, PlayerObjectives.size()); ++i) {
        PlayerObjectives[i]->OnCompletedAndInactiveStep();
    }
    if (IsFinished()) return;
    tutorialVisible = true;
    if (ShouldAutoCompleteTutorialStep()) {
        CompleteCurrentStep();
    } else {
        ShowCurrent();
    }
}

// Goes by the step's key, not its index, so reordering the list does not break it. It is asked
// only when a step becomes current, not while the step is on show.
bool TutorialManager::ShouldAutoCompleteTutorialStep() const {
    if (IsFinished()) return false;
    const std::string& key = Current().GetStepKey();
    if (key == "TUTORIAL_4" || key == "TUTORIAL_5") return IsFirstPumpPriced();
    return (key == "TUTORIAL_28" || key == "TUTORIAL_29") && IsAnyProductOnSale();
}

void TutorialManager::ShowCurrent() {
    if (IsFinished()) return;
    // Remembered because SetActive can run all the way into AdvanceStep. If step 5 passes that way
    // the index is 6 on return, and step 6 gets its labels and its report from its own delayed
    // call.
    const std::size_t step = currentObjective;
    base::LogInfo("Setting objective : {0}", Current().GetNode().Name());
    Current().SetActive();
    // An objective that was already met has moved the tutorial on.
    if (currentObjective != step) return;
    UpdateTutorialLabels();
    AnalyticsManager::ReportTutorial(static_cast<int>(step));
}

engine::Routine TutorialManager::ShowCurrentSoon() {
    co_await engine::Seconds(PauseBetweenSteps);
    ShowCurrent();
}

void TutorialManager::UpdateTutorialLabels() {
    base::LogInfo("Updating labels");
    const char* title = Current().TutorialObjective ? "TUTORIAL_TITLE" : "TUTORIAL_OBJECTIVE";
    MainUi().ShowTutorialMessage(Localized(title), Current().GetDesctiption());
}

void TutorialManager::NotifyObjetiveChanged() {
    if (IsFinished()) return;
    base::LogInfo("Notified tutorial changed");
    // Done before the completion test, so a counting objective shows its final number before the
    // step closes.
    UpdateTutorialLabels();
    if (Current().IsCompleted()) AdvanceStep();
}

void TutorialManager::CompleteCurrentStep() {
    if (IsFinished()) return;
    Current().Complete();
    NotifyObjetiveChanged();
}

void TutorialManager::AdvanceStep() {
    SoundEngine::Instance()->PlayGameEffect(GameplayEffect::TUTORIAL_DONE);
    MainUi().PunchTutorial();
    // Must run before the index moves, since Current would then give the next objective.
    Current().HandleDone();
    ++currentObjective;
    DataSaver::Instance()->IncreaseTutorialStep();

    // A display still waiting belongs to an earlier step and must not fire for the new one.
    pendingDisplay.Stop();
    if (IsFinished()) {
        MainUi().HideTutorial();
    } else if (ShouldAutoCompleteTutorialStep()) {
        // Comes back here through NotifyObjetiveChanged, one nested call per step, until a step
        // has to be done by the player or the list ends.
        CompleteCurrentStep();
    } else {
        pendingDisplay = StartRoutine(ShowCurrentSoon());
    }
}

bool TutorialManager::ShowInitialInteractionHint(InitialIteractionHint hintType, bool left) {
    // With the default limit, hints appear up to 4 checkouts and stop at 5. The flag is never set
    // again, so they stay off.
    if (DataSaver::Instance()->GetCheckouts() >= checkoutsForHints) initialInteractionHints = false;
    if (!initialInteractionHints) return false;
    // The enumerator's value picks the key, so a hint added without a key makes at() throw.
    GameManager::Instance()->ShowInfoMessage(Localized(InitialHints.at(static_cast<std::size_t>(hintType))),
                                             "", left);
    return true;
}

void TutorialManager::ShowInteractionError(ErrorHint hintType, bool left) {
    constexpr float UntilReplaced = -1;
    GameManager::Instance()->ShowErrorMessage(Localized(ErrorHints.at(static_cast<std::size_t>(hintType))),
                                              left, UntilReplaced);
}

void TutorialManager::ShowTutorialArrow(engine::Vec3 position, engine::Node& target) {
    if (!tutorialArrow) tutorialArrow = engine::Instantiate(TutorialArrowTemplate).Get<FollowingObject>();
    // The arrow has to be in place before SetFollowed, which takes the offset to keep from the
    // current position.
    tutorialArrow->GetNode().SetPosition(position);
    tutorialArrow->GetNode().SetActive(true);
    tutorialArrow->SetFollowed(target);
}

void TutorialManager::HideArrow() {
    if (tutorialArrow) tutorialArrow->GetNode().SetActive(false);
}

void TutorialManager::ShowGuiHand(engine::Node& parent, engine::Vec3 shift, engine::Vec3 rotation) {
    engine::Node& hand = GuiHand->GetNode();
    hand.SetParent(&parent, engine::Keep::LocalPose);
    hand.SetActive(true);
    // Set after the change of parent, because an anchored position is relative to the parent. Only
    // x and y of the shift are used.
    GuiHand->SetAnchoredPosition(engine::Vec2(shift));
    hand.SetLocalEulerAngles(rotation);
}

void TutorialManager::HideGuiHand() {
    GuiHand->GetNode().SetActive(false);
}

}  // namespace game
