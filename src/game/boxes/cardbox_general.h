#pragma once

#include <vector>

#include "base/event.h"
#include "game/catalogue/product_types.h"
#include "game/interaction/grabbed_object.h"

namespace engine {
class Animator;
}

namespace game {

class GeneralProduct;

/// Something with a lid.
class IOpenable {
public:
    virtual ~IOpenable() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpened() const = 0;
};

/// Something the bin takes.
class ITrashable {
public:
    virtual ~ITrashable() = default;

    virtual bool CanBeTrashed(bool ignoreGrabbed) const = 0;
    virtual void TrashIt() = 0;
};

/// A cardboard box. It starts closed.
class CardboxGeneral : public GrabbedObject, public IOpenable, public ITrashable {
public:
    engine::Ref<engine::Animator> Animation;       ///< Has the clips "Open" and "Close".
    std::vector<engine::Ref<engine::Node>> spots;  ///< The places for items, in filling order.
    /// Raised when `GetProductData` comes to name another product, as when an emptied box is refilled.
    base::Event<> ProductChanged;

    virtual void Init(GeneralProduct* product, int number);
    virtual ProductType GetProductType() const { return ProductType::StoreProduct; }
    virtual GeneralProduct* GetProductData() const { return nullptr; }
    virtual int GetProductsNumber() const { return 0; }
    bool HasProducts() const { return GetProductsNumber() > 0; }
    virtual bool CanMoveToWarehouse() const { return !grabbed; }

    void Open() override;
    void Close() override;
    bool IsOpened() const override { return !closed; }
    bool CanBeTrashed(bool ignoreGrabbed) const override;
    void TrashIt() override;

    /// Shrinks the box and destroys it. From this call on nothing can touch it and it is not saved.
    void Vanish(float seconds);
    void StoreScale();
    void RestoreScale();

    ActionList GetAvailableActions(InteractionSystem& system) override;

private:
    bool closed = true;
    engine::Vec3 defaultScale{1};
};

}  // namespace game
