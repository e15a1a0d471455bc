#pragma once

#include <functional>
#include <string_view>

#include "base/format.h"
#include "base/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/storage/resources.h"
#include "framework/foundation/collections/object_pool.h"
#include "framework/foundation/diagnostics/exceptions.h"

namespace Quorvel {

/// A pool of nodes built from one template, handed out as the nodes themselves or as their `T` components.
template <class T = engine::Node>
class TemplateObjectPool final : public BaseObjectPool<engine::Ref<T>> {
public:
    using Handle = engine::Ref<T>;

    struct Options {
        engine::Ref<engine::Node> parent;
        bool applyScale = false;  ///< The template's scale counts relative to the parent, not to the world.
        std::function<void(T&)> objectCreated;
        std::function<void(T&)> willDestroyObject;
        std::function<void(T&)> objectTaken;
        std::function<void(T&)> objectReturned;
    };

    /// A template without a `T` goes to the exceptions policy when the first element is built.
    explicit TemplateObjectPool(engine::Template recipe, Options options = {})
        : recipe(std::move(recipe)), options(std::move(options)) {}

    /// A resource that is missing goes to the exceptions policy, and the pool then hands out empty handles.
    explicit TemplateObjectPool(std::string_view resourcePath, Options options = {})
        : options(std::move(options)) {
        if (const auto* found = engine::FindResource<engine::Template>(resourcePath)) {
            recipe = *found;
        } else {
            Exceptions::Throw(base::ArgumentException(base::Format(
                "Resource Load Exception. The resource under {0} can't be found!", resourcePath)));
        }
    }

private:
    static constexpr bool HoldsNodes = std::same_as<T, engine::Node>;

    Handle CreateElement() override {
        if (!recipe) return nullptr;
        engine::Node& node = engine::Instantiate(recipe, engine::Pose(), options.parent.Get());
        if (options.parent && !options.applyScale)
            node.SetLocalScale(node.LocalScale() / options.parent->WorldScale());
        const Handle element = ElementOf(node);
        Call(options.objectCreated, element);
        return element;
    }

    void DestroyElement(const Handle& element) override {
        Call(options.willDestroyObject, element);
        if constexpr (HoldsNodes) {
            element->Destroy();
        } else {
            element->GetNode().Destroy();
        }
    }

    void OnObjectTaken(const Handle& element) override { Call(options.objectTaken, element); }
    void OnObjectReturned(const Handle& element) override { Call(options.objectReturned, element); }

    static Handle ElementOf(engine::Node& node) {
        if constexpr (HoldsNodes) return node;
        if (const Handle component = node.Get<T>()) return component;
        node.DestroyNow();
        Exceptions::Throw(base::ArgumentException(base::Format(
            "TemplateObjectPool<{0}> requires component of {0} type attached to template. Validate ",
            base::ShortTypeName(typeid(T)))));
        return nullptr;
    }

    static void Call(const std::function<void(T&)>& callback, const Handle& element) {
        if (callback && element) callback(*element);
    }

    engine::Template recipe;
    Options options;
};

/// A pool of components that all sit on one node of its own.
template <class T>
class ComponentObjectPool final : public BaseObjectPool<engine::Ref<T>> {
public:
    const engine::Ref<engine::Node> SceneNode =
        engine::CreateNode(base::TypeName(typeid(ComponentObjectPool)) + "Root");

private:
    engine::Ref<T> CreateElement() override { return SceneNode->template Add<T>(); }
    void DestroyElement(const engine::Ref<T>& element) override { element->Destroy(); }
};

}  // namespace Quorvel
