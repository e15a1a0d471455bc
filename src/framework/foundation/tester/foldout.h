#pragma once

#include <string>

#include "base/lifetime.h"

namespace Quorvel::VazezaDID {

class IElementFactory;

/// One page of the tester overlay. Register the class with `RegisterFoldout`; the overlay makes one object of
/// it, which lives as long as the overlay service.
class IVazezaDIDFoldout : public virtual base::Lifetime {
public:
    virtual ~IVazezaDIDFoldout() = default;

    /// The title, by which the pages are also sorted.
    virtual std::string Name() const = 0;
    /// Builds the page's widgets. It may be called again with a new factory. An error is logged.
    virtual void FillContent(IElementFactory& factory) = 0;
};

/// For a page that wants to run from the moment it is created, whether or not it is ever opened.
class IStartOnVazezaDIDServiceInitialize {
public:
    virtual ~IStartOnVazezaDIDServiceInitialize() = default;
    virtual void OnInitialize() = 0;
    virtual void OnDeinitialize() = 0;
};

/// Whether a page is shown when the overlay's configuration says nothing of it: the `meta` of its
/// registration.
struct DefaultVisibilityAttribute {
    bool enabledByDefault = true;
};

}  // namespace Quorvel::VazezaDID
