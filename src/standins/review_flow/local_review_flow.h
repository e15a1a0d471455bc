#pragma once

#include "sdk/review_flow.h"
#include "standins/call_record.h"

namespace standins {

/// A review flow without a store: it shows nothing and ends with the errors that it is given.
class LocalReviewFlow final : public sdk::IReviewFlow {
public:
    CallRecord record;
    sdk::ReviewError requestError = sdk::ReviewError::NoError;
    sdk::ReviewError launchError = sdk::ReviewError::NoError;

    base::Task<sdk::ReviewRequest> Request() override {
        record.Add("Request");
        return base::FromResult(sdk::ReviewRequest{requestError, "local"});
    }

    base::Task<sdk::ReviewError> Launch(std::string reviewInfo) override {
        record.Add("Launch " + reviewInfo);
        return base::FromResult(launchError);
    }
};

}  // namespace standins
