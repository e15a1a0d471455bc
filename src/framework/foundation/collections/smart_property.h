#pragma once

#include <any>
#include <utility>

#include "base/event.h"

namespace Quorvel {

/// An observable value of any type.
class ISmartProperty {
public:
    virtual ~ISmartProperty() = default;

    /// Raised last of a change's events.
    base::Event<ISmartProperty&> SmartPropertyValueChanged;

    virtual std::any ContentObject() const = 0;
    /// Throws `std::bad_any_cast` for a value of another type.
    virtual void SetContentObject(const std::any& value) = 0;
};

/// A value that tells its listeners when it changes.
template <class T>
class SmartProperty : public ISmartProperty {
public:
    explicit SmartProperty(T initial = T()) : value(std::move(initial)) {}

    base::Event<const T&> ValueChanged;
    base::Event<const T&, const T&> ValueChangedFrom;  ///< The new value, then the previous one.

    const T& Value() const { return value; }

    void SetValue(T next) {
        if (next != value) SendUpdateEvent(std::exchange(value, std::move(next)));
    }

    /// Stores `next` without telling anyone, and answers whether it differed.
    bool Update(T next) { return std::exchange(value, std::move(next)) != value; }

    void SendUpdateEvent(const T& previous) {
        ValueChange();
        ValueChanged.Raise(value);
        ValueChangedFrom.Raise(value, previous);
        SmartPropertyValueChanged.Raise(*this);
    }

    std::any ContentObject() const override { return value; }
    void SetContentObject(const std::any& next) override { SetValue(std::any_cast<T>(next)); }

protected:
    /// Runs before the events of each change.
    virtual void ValueChange() {}

private:
    T value;
};

}  // namespace Quorvel
