#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/enum.h"
#include "base/lifetime.h"
#include "standins/call_record.h"

namespace standins {

BOOST_DEFINE_ENUM_CLASS(Outcome, Success, Failure, NoFill, Garbage, Silence)

/// What a stand-in says for those two outcomes.
inline constexpr const char* FailureText = "The stand-in is set to fail.";
inline constexpr const char* GarbageText = "<html>{[\"\xFF";

/// How a stand-in answers: the members that every section of the settings may have.
struct Behaviour {
    Outcome outcome = Outcome::Success;
    float delay = 0;           ///< Real seconds.
    bool otherThread = false;  ///< Honoured where the real plugin may answer on a thread of its own.
};

/// What the stand-ins that answer later have in common.
class StandIn : public base::Lifetime {
public:
    CallRecord record;
    Behaviour behaviour;

protected:
    using Work = std::function<void()>;

    /// Takes the behaviour from that section of the settings.
    explicit StandIn(std::string_view section);

    /// Runs `work` on the main thread in a later frame, once the delay has passed, also while the scene is
    /// paused; never when the outcome is `Silence`. Main thread only.
    void Answer(Work work);
    /// The same, but on a worker thread when the behaviour says so. `work` must not use the stand-in.
    void AnswerOnAnyThread(Work work);
    /// Runs `work` now, or on a worker thread when the behaviour says so.
    void OnAnyThread(Work work) const;
    /// Like `Answer`, after real seconds, whatever the behaviour.
    void After(double seconds, Work work);

private:
    void RunDueWork();

    std::multimap<double, Work> waiting;
};

/// A random UUID that is kept in the preferences under `key`. It leaves the shared generator as it was.
std::string StoredId(const std::string& key);

}  // namespace standins
