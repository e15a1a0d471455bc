#pragma once

#include <concepts>
#include <exception>

#include "base/error.h"
#include "base/event.h"

namespace Quorvel {

class PropertyTree;

/// The switch between throwing the framework's misuse errors and only reporting them.
class Exceptions {
public:
    /// Follows "throwExceptions" of the diagnostics section; on when the section or the value is missing.
    /// Before this the policy only reports.
    static void Initialize(PropertyTree* diagnostics);
    /// Stops following the section. The last decision stays.
    static void Deinitialize();

    /// Throws `error`, or reports it and returns, so the caller must be ready to go on. Safe from any thread.
    static void Throw(std::exception_ptr error);

    template <std::derived_from<std::exception> Error>
    static void Throw(Error error) {
        Throw(std::make_exception_ptr(std::move(error)));
    }

    /// Raised for each error that is reported instead of thrown.
    static base::Event<std::exception_ptr>& WouldThrow();
};

}  // namespace Quorvel
