#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Quorvel {

/// Keeps released elements for reuse. `Handle` is a pointer or a weak handle; one that reads as empty is
/// taken to have been destroyed elsewhere.
template <class Handle>
class BaseObjectPool {
public:
    virtual ~BaseObjectPool() = default;

    unsigned MaximumInactiveElements = 0;  ///< 0 sets no limit.

    int Active() const { return static_cast<int>(inUse.size()); }
    int Inactive() const { return static_cast<int>(stacked.size()); }
    int Count() const { return Active() + Inactive(); }

    Handle Get() {
        while (!stacked.empty() && !stacked.back()) stacked.pop_back();
        const Handle element = stacked.empty() ? CreateElement() : Pop();
        inUse.push_back(element);
        OnObjectTaken(element);
        return element;
    }

    /// Ignores an element that is not in use.
    void Release(Handle element) {
        const auto found = std::ranges::find(inUse, element);
        if (found == inUse.end()) return;
        inUse.erase(found);
        if (!element) return;

        const bool isSurplus = MaximumInactiveElements != 0 && stacked.size() >= MaximumInactiveElements;
        if (!isSurplus) stacked.push_back(element);
        OnObjectReturned(element);
        if (isSurplus) DestroyElement(element);
    }

    /// Creates elements until `size` are waiting.
    void Populate(int size) {
        while (Inactive() < size) stacked.push_back(CreateElement());
    }

    /// Destroys the waiting elements; those in use stay.
    void Clear() {
        while (!stacked.empty()) {
            if (const Handle element = Pop()) DestroyElement(element);
        }
    }

protected:
    virtual Handle CreateElement() = 0;
    virtual void DestroyElement(const Handle& element) = 0;
    virtual void OnObjectTaken(const Handle&) {}
    virtual void OnObjectReturned(const Handle&) {}

private:
    Handle Pop() {
        Handle element = std::move(stacked.back());
        stacked.pop_back();
        return element;
    }

    std::vector<Handle> stacked;
    std::vector<Handle> inUse;
};

/// A pool of plain objects, made, reset and disposed of by optional functions.
template <class T>
class ObjectPool final : public BaseObjectPool<std::shared_ptr<T>> {
public:
    using Creator = std::function<std::shared_ptr<T>()>;
    using Action = std::function<void(T&)>;

    ObjectPool() : ObjectPool([] { return std::make_shared<T>(); }) {}

    explicit ObjectPool(Creator creator, Action destructor = {}, Action resetter = {}, int initialSize = 0)
        : creator(std::move(creator)), destructor(std::move(destructor)), resetter(std::move(resetter)) {
        this->Populate(initialSize);
    }

private:
    std::shared_ptr<T> CreateElement() override { return creator(); }

    void DestroyElement(const std::shared_ptr<T>& element) override {
        if (destructor) destructor(*element);
    }

    void OnObjectReturned(const std::shared_ptr<T>& element) override {
        if (resetter) resetter(*element);
    }

    Creator creator;
    Action destructor;
    Action resetter;
};

}  // namespace Quorvel
