/*
 * Builds a tree of foldouts over the scene's nodes, with widgets that edit their components. A
 * node's foldout is filled when it is first opened, which keeps a large scene from being built at
 * once. Components describe themselves through Inspect: WidgetBuilder visits once to create
 * widgets, and each later change sends a FieldWriter through the same Inspect to find the field
 * again by name. Widgets thus hold a Ref and a name, never a pointer to a field, and do nothing
 * once the component is gone.
 */
#include "framework/tester_overlay/pages/basic_inspector_foldout.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/type_name.h"
#include "engine/scene/scene.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/tester/inspectable.h"

namespace Quorvel::VazezaDID {
namespace {

/// Runs `change` on the component's inspectable side, if the component is still there.
template <class Change>
void WithTarget(const engine::Ref<engine::Component>& component, Change change) {
    // The cast gives null both for a null pointer and for a component that is not inspectable, so
    // one test covers the two cases.
    if (auto* inspectable = dynamic_cast<IInspectable*>(component.Get())) change(*inspectable);
}

/// A whole number is cut toward zero, as its slider moves by fractions.
template <class T, class Shown>
T Converted(Shown shown) {
    // 2.9 becomes 2 and -2.9 becomes -2; other types pass through unchanged.
    if constexpr (std::is_same_v<T, int>) {
        return base::TruncateToInt(shown);
    } else {
        return shown;
    }
}

/// Writes one named field of a component, or runs one of its actions.
template <class T>
class FieldWriter final : public IInspectorVisitor {
public:
    // Keeps a view of the name and not a copy, so the writer must not outlive the string behind
    // it. Writing meets this with a local writer used for a single Inspect.
    FieldWriter(std::string_view name, T value) : name(name), value(value) {}

    void Field(std::string_view field, float& target, std::optional<engine::Vec2>) override {
        // Only the overload for T does anything, so a float writer leaves an int or bool of the
        // same name alone. The test must be constexpr, as Write would not compile for the other
        // types.
        if constexpr (std::is_same_v<T, float>) Write(field, target);
    }
    void Field(std::string_view field, int& target, std::optional<engine::Vec2>) override {
        if constexpr (std::is_same_v<T, int>) Write(field, target);
    }
    void Field(std::string_view field, bool& target) override {
        if constexpr (std::is_same_v<T, bool>) Write(field, target);
    }
    void Field(std::string_view, const std::string&) override {}
    void Method(std::string_view method, const std::function<void()>& call) override {
        // With nullptr_t as its type the writer touches no field and runs the action of that name.
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            if (method == name) call();
        }
    }

private:
    void Write(std::string_view field, T& target) {
        if (field == name) target = value;
    }

    std::string_view name;
    T value;
};

/// Builds a widget for each field, and a button for each action, of one component.
class WidgetBuilder final : public IInspectorVisitor {
public:
    WidgetBuilder(engine::Ref<engine::Component> component, IElementFactory& factory)
        : component(std::move(component)), factory(factory) {}

    void Field(std::string_view name, float&, std::optional<engine::Vec2> range) override {
        AddSlider(name, range, Writing<float, float>(name));
    }

    void Field(std::string_view name, int&, std::optional<engine::Vec2> range) override {
        AddSlider(name, range, Writing<int, float>(name));
    }

    // Unlike a slider, the toggle starts from the field's present value.
    void Field(std::string_view name, bool& value) override {
        factory.AddToggle(std::string(name), value, Writing<bool, bool>(name));
    }

    void Field(std::string_view name, const std::string& text) override {
        factory.AddLabel(base::Format("{0}: {1}", std::string(name), text));
    }

    // Keeps the name and drops the callable, which is looked up again by a new Inspect when the
    // button is pressed.
    void Method(std::string_view name, const std::function<void()>&) override { methods.emplace_back(name); }

    /// After the fields, as the page lists them.
    void AddMethods() {
        factory.AddLabel("Public methods:");
        for (const std::string& name : methods) {
            factory.AddButton(name,
                              [call = Writing<std::nullptr_t, std::nullptr_t>(name)] { call(nullptr); });
        }
    }

private:
    /// What a widget does with its new value: it writes the named field of the component, while that lives.
    template <class T, class Shown>
    std::function<void(Shown)> Writing(std::string_view name) const {
        // The name is copied into a string because the widget's callback outlives the view passed
        // in.
        return [target = component, name = std::string(name)](Shown shown) {
            WithTarget(target, [&](IInspectable& inspectable) {
                FieldWriter<T> writer(name, Converted<T>(shown));
                inspectable.Inspect(writer);
            });
        };
    }

    void AddSlider(std::string_view name, std::optional<engine::Vec2> range,
                   std::function<void(float)> write) {
        // The slider starts at the bottom of its range whatever the field holds, and writes only when moved.
        const engine::Vec2 limits = range.value_or(engine::Vec2(0, 1));
        // A range of -5 to 5 starts at -5. Without a range the limits are 0 and 1, and an int
        // field then gets 0 for every position short of 1.
        factory.AddSlider(std::string(name), limits.x, limits.y, limits.x, std::move(write));
    }

    engine::Ref<engine::Component> component;
    IElementFactory& factory;
    std::vector<std::string> methods;
};

// A node with three children reads "Name (3)"; a leaf has no count.
std::string CaptionOf(const engine::Node& node) {
    if (node.Children().empty()) return node.Name() + " ";
    return node.Name() + " " + base::Format("({0})", static_cast<int>(node.Children().size()));
}

}  // namespace

void BasicInspectorFoldout::FillContent(IElementFactory& factory) {
    factory.AddLabel(
        "This foldout allows you to enable/disable game objects, but can be extended for other uses");
    // The game has one scene, so it is the active one.
    HandleScene(engine::Scene::Current(), factory);
}

// Creates one closed-over factory per root and leaves its contents to HandleSceneNode.
void BasicInspectorFoldout::HandleScene(const engine::Scene& scene, IElementFactory& factory) {
    for (engine::Node* root : scene.Roots()) HandleSceneNode(root, factory.AddSubFactory(CaptionOf(*root)));
}

void BasicInspectorFoldout::HandleSceneNode(engine::Ref<engine::Node> node, IElementFactory& factory) {
    const auto foldout = factory.Foldout();
    if (!foldout) return;
    // The raw foldout pointer avoids a cycle, since a shared one would be owned by the foldout's
    // own event. The factory is captured by reference and must live as long as this subscription.
    foldout->ValueChanged.Subscribe(this, [this, node, &factory, foldout = foldout.get()](bool open) {
        // Existing children mean the foldout was filled before, so reopening adds no duplicates
        // and keeps the contents of the first opening. A node destroyed in the meantime is
        // skipped.
        if (!open || foldout->ChildCount() > 0 || !node) return;
        ListNodeContents(*node, factory);
    });
}

void BasicInspectorFoldout::ListNodeContents(engine::Node& node, IElementFactory& factory) {
    const engine::Ref<engine::Node> handle(node);
    factory.AddToggle("SceneNode Active:", node.IsActiveSelf(), [handle](bool active) {
        if (handle) handle->SetActive(active);
    });
    // Components are listed at once, while each child node below gets only a foldout that waits
    // for its own opening. This limits the work to one level of the tree at a time.
    HandleComponents(handle, factory.AddSubFactory(base::Format("[Components ({0})]",
                                                                static_cast<int>(node.Components().size()))));
    if (node.Children().empty()) return;
    factory.AddLabel("Children:");
    for (engine::Node* child : node.Children()) {
        const std::string caption =
            base::Format("- {0} ({1})", child->Name(), static_cast<int>(child->Children().size()));
        HandleSceneNode(child, factory.AddSubFactory(caption));
    }
}

void BasicInspectorFoldout::HandleComponents(engine::Ref<engine::Node> node, IElementFactory& factory) {
    if (!node) return;
    for (const auto& owned : node->Components()) {
        engine::Component& component = *owned;
        // typeid on a reference to a polymorphic object gives its actual class, so the caption
        // names the derived component and not the base.
        const std::string caption = "[" + base::ShortTypeName(typeid(component)) + "]";
        HandleComponent(component, factory.AddSubFactory(caption));
    }
}

void BasicInspectorFoldout::HandleComponent(engine::Ref<engine::Component> component,
                                            IElementFactory& factory) {
    WidgetBuilder builder(component, factory);
    if (auto* inspectable = dynamic_cast<IInspectable*>(component.Get())) inspectable->Inspect(builder);
    // Has to follow Inspect, which collects the names. A component that is not inspectable gets
    // the heading with no buttons under it.
    builder.AddMethods();
}

}  // namespace Quorvel::VazezaDID
