#pragma once

#include <string>

#include "base/enum.h"
#include "base/task.h"

namespace sdk {

BOOST_DEFINE_ENUM_CLASS(ReviewError, NoError, StoreNotFound, RequestFailed, LaunchFailed)

struct ReviewRequest {
    ReviewError error = ReviewError::NoError;
    std::string reviewInfo;  ///< Good for one launch.
};

/// The store's way of rating an app from inside it.
class IReviewFlow {
public:
    virtual ~IReviewFlow() = default;

    virtual base::Task<ReviewRequest> Request() = 0;
    virtual base::Task<ReviewError> Launch(std::string reviewInfo) = 0;
};

}  // namespace sdk
