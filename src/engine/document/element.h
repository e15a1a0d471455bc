#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/document/style.h"

// A retained tree of widgets for tool panels. Elements are held by shared pointer, and a parent owns its
// children. A handler may change or drop the tree; an error that leaves one is logged. Main thread only.
namespace engine::document {

class Element;
class Painter;
using ElementPtr = std::shared_ptr<Element>;

/// Work that an element repeats while its tree is being updated.
struct ScheduledItem {
    std::function<void()> action;
    double interval = 0;          ///< Real seconds between runs; 0 is every update.
    std::function<bool()> until;  ///< Tested after each run.
    double due = 0;
    bool isRunning = true;  ///< Clear it to stop the item for good.
};

/// What the last layout made of an element. Lengths are in panel units, and y grows downwards.
struct Computed {
    Style style;  ///< Defaults, classes, own and inherited values together.
    const StyleSheet* sheet = nullptr;
    Rect frame;       ///< From the parent's top left, unscaled.
    Rect bounds;      ///< From the panel's top left.
    float scale = 0;  ///< Multiplied down the tree; 0 while the element is not laid out.
};

enum class DragStart { Never, AfterSlip, AtOnce };

/// A box in the tree. Used as it is, it is a plain container.
class Element : public base::Lifetime, public std::enable_shared_from_this<Element> {
public:
    explicit Element(std::string name = {}) : name(std::move(name)) {}
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element();

    std::string name;
    Style style;
    bool pickable = true;  ///< When false the pointer passes through to what lies below.
    Computed computed;

    base::Event<> Clicked;
    base::Event<> GeometryChanged;

    void AddClass(std::string className);
    void RemoveClass(std::string_view className);
    void EnableClass(std::string className, bool enable);
    bool HasClass(std::string_view className) const;
    std::span<const std::string> Classes() const { return classes; }

    /// A disabled element and all under it are greyed out and take no input.
    void SetEnabled(bool value) { enabled = value; }
    bool IsEnabledSelf() const { return enabled; }
    bool IsEnabledInHierarchy() const;

    /// The element that directly holds this one, which may be a part of a widget; null for a root.
    Element* Parent() const { return parent; }
    /// All that this element directly holds, a widget's own parts included.
    std::span<const ElementPtr> Hierarchy() const { return children; }

    /// What the operations below act on: the element itself, or the content of a foldout or a scroll view.
    Element& ContentContainer() { return content ? *content : *this; }
    std::span<const ElementPtr> Children() const { return content ? content->Children() : Hierarchy(); }
    int ChildCount() const { return static_cast<int>(Children().size()); }

    /// Takes `child` from its former parent, if any, and gives it back.
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> child) {
        Insert(ChildCount(), child);
        return child;
    }

    template <class T = Element, class... Args>
    std::shared_ptr<T> AddNew(Args&&... args) {
        return Add(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// These throw for an index out of range, and `Insert` for a child that holds this element.
    void Insert(int index, ElementPtr child);
    void RemoveAt(int index);
    /// Does nothing for an element that is not a child.
    void Remove(const Element& child);
    void Clear();
    void RemoveFromHierarchy();

    /// The queries go depth first and include this element. An empty name or class matches any.
    template <class T = Element>
    std::vector<std::shared_ptr<T>> FindAll(std::string_view withName = {}, std::string_view withClass = {}) {
        std::vector<std::shared_ptr<T>> matches;
        for (const ElementPtr& element : Matching(withName, withClass)) {
            if (auto match = std::dynamic_pointer_cast<T>(element)) matches.push_back(std::move(match));
        }
        return matches;
    }

    /// Null when there is none.
    template <class T = Element>
    std::shared_ptr<T> Find(std::string_view withName = {}, std::string_view withClass = {}) {
        const auto matches = FindAll<T>(withName, withClass);
        return matches.empty() ? nullptr : matches.front();
    }

    /// What a press and release on this element does. Nothing happens while it is disabled.
    void Click();

    /// Runs `action` at the next update, and then every `milliseconds` of real time.
    std::shared_ptr<ScheduledItem> ScheduleEvery(std::function<void()> action, double milliseconds);
    /// Runs `action` at every update until `condition` holds.
    std::shared_ptr<ScheduledItem> ScheduleUntil(std::function<void()> action,
                                                 std::function<bool()> condition);
    /// Runs what is due in this element and under it. A document does so once a frame for its root.
    void RunSchedules();

    /// Before each layout: brings a widget's parts in line with its state.
    virtual void Update() {}
    /// The room that what the element itself shows takes, given at most that width.
    virtual Vec2 ContentSize(float /*maxWidth*/) { return {}; }
    /// Places the children inside the padding and returns the height that they take.
    virtual float ArrangeChildren(float width, std::optional<float> height);
    virtual void PaintContent(Painter&) {}

    /// A press, a drag and the wheel each go to the nearest element at or above the one hit that takes them.
    virtual bool TakesClicks() const { return Clicked.HasSubscribers(); }
    virtual DragStart TakesDrags() const { return DragStart::Never; }
    virtual void Drag(Vec2 /*panelPoint*/, Vec2 /*delta*/) {}

protected:
    /// Adds a part of the widget itself, outside its content.
    template <class T = Element, class... Args>
    T& AddPart(Args&&... args) {
        auto part = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(children.size(), part);
        parts.push_back(part);
        return *part;
    }

    void SetContentContainer(Element& part) { content = &part; }
    /// Calls `raise` with this element kept alive, and logs an error that leaves it.
    void Dispatch(const std::function<void()>& raise);
    /// The widget's own reaction, before `Clicked` is raised.
    virtual void OnClick() {}

private:
    void Attach(std::size_t index, ElementPtr child);
    std::vector<ElementPtr> Matching(std::string_view withName, std::string_view withClass);
    void RunOwnSchedule(double now);

    Element* parent = nullptr;
    Element* content = nullptr;
    std::vector<ElementPtr> children;
    std::vector<ElementPtr>
        parts;  ///< Held apart, so that a widget's references outlive any edit of the tree.
    std::vector<std::string> classes;
    std::vector<std::shared_ptr<ScheduledItem>> schedule;
    bool enabled = true;
};

}  // namespace engine::document
