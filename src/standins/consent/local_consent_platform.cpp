/*
 * Decides whether the player must be asked, gathers the listeners that wait, and answers them with
 * the stored choices as JSON. Both entry points record the call and go through Answer to Serve,
 * which responds at once or puts the listener in the waiting list. Finish stores a new decision
 * and then responds to everyone in that list. The choices are kept only in the preferences, so
 * each answer reflects what is stored at that moment.
 */
#include "standins/consent/local_consent_platform.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "engine/storage/preferences.h"
#include "standins/consent/consent_dialog.h"
#include "standins/settings.h"

namespace standins {
namespace {

using consent::Choices;
using consent::Services;

constexpr const char* Section = "consent";
/// Holds the template ids of the allowed services, with commas between them.
constexpr const char* ChoicesPreference = "standin_consent_allowed";

// The presence of the key tells that a decision was made, not its content, since a refusal of
// every service leaves a list without ids.
bool HasStoredChoices() {
    return engine::Preferences().HasKey(ChoicesPreference);
}

// Stored ids that are not in Services are ignored, and a service whose id is not stored counts as
// denied.
Choices StoredChoices() {
    const std::vector<std::string> allowed =
        base::Split(engine::Preferences().GetString(ChoicesPreference), ',');
    Choices choices;
    for (std::size_t index = 0; index < Services.size(); ++index) {
        choices[index] = std::ranges::count(allowed, Services[index].templateId) > 0;
    }
    return choices;
}

void Store(Choices choices) {
    std::vector<std::string> allowed;
    for (std::size_t index = 0; index < Services.size(); ++index) {
        if (choices[index]) allowed.emplace_back(Services[index].templateId);
    }
    // Written even when nothing is allowed; otherwise the player would be asked again after
    // denying everything.
    engine::Preferences().SetString(ChoicesPreference, base::Join(allowed, ","));
    engine::Preferences().Save();
}

std::string ResponseText() {
    const Choices choices = StoredChoices();
    std::vector<std::string> entries;
    for (std::size_t index = 0; index < Services.size(); ++index) {
        // Doubled braces come out as single ones, and the status is an unquoted JSON boolean.
        entries.push_back(base::Format(R"({{"templateId":"{0}","status":{1}}})", Services[index].templateId,
                                       choices[index] ? "true" : "false"));
    }
    return base::Format(R"({{"consents":[{0}],"shouldCollectConsent":{1}}})", base::Join(entries, ","),
                        HasStoredChoices() ? "false" : "true");
}

}  // namespace

LocalConsentPlatform::LocalConsentPlatform() : StandIn(Section) {
    ReadSettings(Section, [this](const engine::JsonField& settings) {
        if (settings.Has("answer")) answer = settings["answer"].AsEnum<ConsentAnswer>();
    });
}

void LocalConsentPlatform::ShowFirstLayerIfNeeded(std::shared_ptr<IListener> listener, bool shouldPauseEngine,
                                                  int popupLayout, bool forcePopupDisplay) {
    record.Add(base::Format("FirstLayer pause={0} layout={1} force={2}", shouldPauseEngine, popupLayout,
                            forcePopupDisplay));
    // The check runs when the answer is due, so a decision stored since the call spares the player
    // the dialog.
    Answer([=, this] {
        // Choices that could not be kept are not asked for: the game does not start over preferences that it
        // cannot read, nor in a data folder that it may not write.
        const bool mustAsk =
            (forcePopupDisplay || !HasStoredChoices()) && !engine::Preferences().Unkeepable();
        // Serve runs this work before it returns or not at all, so it may capture by reference.
        // The callback inside it outlives the call and holds only this object.
        Serve(listener, mustAsk, [&] {
            consent::OpenFirstLayer(shouldPauseEngine, [this](Choices choices) { Finish(choices); });
        });
    });
}

void LocalConsentPlatform::ShowSecondLayer(std::shared_ptr<IListener> listener, bool shouldPauseEngine) {
    record.Add(base::Format("SecondLayer pause={0}", shouldPauseEngine));
    Answer([=, this] {
        // Asks even if choices are stored, and shows them as the starting position of the
        // switches.
        Serve(listener, true, [&] {
            consent::OpenSecondLayer(shouldPauseEngine, StoredChoices(),
                                     [this](std::optional<Choices> choices) { Finish(choices); });
        });
    });
}

void LocalConsentPlatform::Serve(const std::shared_ptr<IListener>& listener, bool mustAsk,
                                 const Work& openDialog) {
    // An outcome other than Success never opens a dialog. A call that need not ask is answered at
    // once, even while others wait for the player.
    if (behaviour.outcome != Outcome::Success || !mustAsk) return Respond(listener);
    awaitingPlayer.push_back(listener);
    // With more than one listener waiting, a dialog is already open, and its decision will answer
    // this one too.
    if (awaitingPlayer.size() > 1) return;
    if (answer == ConsentAnswer::Ask) return openDialog();
    // A preset answer takes the same way as one of the player, so it is stored as well.
    Finish(answer == ConsentAnswer::AcceptAll ? Choices().set() : Choices());
}

void LocalConsentPlatform::Finish(std::optional<Choices> choices) {
    if (choices) Store(*choices);
    // The list is emptied before the first response, so a request made during the responses counts
    // as the first one again and can open its own dialog.
    for (const auto& listener : std::exchange(awaitingPlayer, {})) Respond(listener);
}

void LocalConsentPlatform::Respond(const std::shared_ptr<IListener>& listener) {
    const Outcome outcome = behaviour.outcome;
    // The text is composed here and copied along, so the work that may run on another thread reads
    // neither the preferences nor the behaviour.
    OnAnyThread([listener, outcome, text = outcome == Outcome::Garbage ? GarbageText : ResponseText()] {
        if (outcome == Outcome::Success || outcome == Outcome::Garbage)
            return listener->ResponseReceived(text);
        listener->ResponseFailed(FailureText);
    });
}

}  // namespace standins
