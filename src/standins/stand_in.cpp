#include "standins/stand_in.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "base/runtime.h"
#include "base/scheduler.h"
#include "engine/storage/preferences.h"
#include "standins/settings.h"

namespace standins {

StandIn::StandIn(std::string_view section) {
    ReadSettings(section, [this](const engine::JsonField& settings) {
        if (settings.Has("outcome")) behaviour.outcome = settings["outcome"].AsEnum<Outcome>();
        if (settings.Has("delay")) behaviour.delay = settings["delay"].AsFloat();
        if (settings.Has("otherThread")) behaviour.otherThread = settings["otherThread"].AsBool();
    });
    base::Static<base::Scheduler>().Pumping.Subscribe(this, &StandIn::RunDueWork);
}

void StandIn::Answer(Work work) {
    // Silence is tested when the work is queued: switching to it later does not withdraw answers
    // already waiting.
    if (behaviour.outcome != Outcome::Silence) After(behaviour.delay, std::move(work));
}

void StandIn::AnswerOnAnyThread(Work work) {
    Answer([this, work = std::move(work)] { OnAnyThread(work); });
}

void StandIn::OnAnyThread(Work work) const {
    if (!behaviour.otherThread) return work();
    base::Static<base::Scheduler>().StartWorker(
        [work = std::move(work)](base::CancellationToken) { work(); });
}

void StandIn::After(double seconds, Work work) {
    waiting.emplace(base::RealClock().Seconds() + seconds, std::move(work));
}

void StandIn::RunDueWork() {
    if (waiting.empty()) return;
    // Taken out first, so that what an answer asks for waits for another frame.
    std::vector<Work> due;
    const double now = base::RealClock().Seconds();
    // The map is sorted by due time and keeps equal times in order of arrival. Work queued at 10.0
    // with a delay of 0.5 has the key 10.5: a frame at 10.4 leaves it, one at 10.6 runs it.
    while (!waiting.empty() && waiting.begin()->first <= now) {
        due.push_back(std::move(waiting.extract(waiting.begin()).mapped()));
    }
    for (const Work& work : due) base::Guarded(work);
}

std::string StoredId(const std::string& key) {
    engine::PreferenceStore& preferences = engine::Preferences();
    if (!preferences.HasKey(key)) {
        std::uint64_t seed = base::RandomGenerator(base::Random()).NextBits();
        // Mixing in the letters gives two keys different seeds even when the shared generator has
        // not moved between the calls.
        for (const char letter : key) seed = base::RandomGenerator(seed + letter).NextBits();
        preferences.SetString(key, base::RandomGenerator(seed).Guid());
    }
    return preferences.GetString(key);
}

}  // namespace standins
