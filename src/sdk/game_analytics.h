#pragma once

#include <string>

#include "base/enum.h"

namespace sdk {

BOOST_DEFINE_ENUM_CLASS(ProgressionStatus, Start, Complete, Fail)

/// The SDK that takes the game's own design events.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void Initialize() = 0;
    /// Events are dropped before `Initialize` and while this is off.
    virtual void SetEventSubmission(bool enabled) = 0;
    virtual void SendDesignEvent(const std::string& name) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& name) = 0;
};

}  // namespace sdk
