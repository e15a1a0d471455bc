#pragma once

#include "base/date_time.h"
#include "framework/foundation/service/core_service.h"

namespace Quorvel {

/// An optional source of the current date and time.
class IDateTimeProviderService : public virtual ICoreService {
public:
    virtual base::DateTime Current() const = 0;
};

}  // namespace Quorvel
