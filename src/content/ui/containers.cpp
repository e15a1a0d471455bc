#include "content/ui/containers.h"

#include <algorithm>
#include <limits>

#include "content/layers.h"
#include "engine/canvas/canvas.h"

namespace content::ui {
namespace {

constexpr float DialogMargin = 40;
constexpr float DialogHeader = 128;
constexpr float ScrollBarMargin = 28;
constexpr float TabFaceInset = 6;

Node& AddTabFace(Node& tab, engine::Color ground, engine::Color ink, const std::string& icon,
                 const std::string& key) {
    constexpr float IconSide = 42;
    Node& face = AddPanel(tab, "Face", Inset(TabFaceInset), ground, ControlRadius).GetNode();
    AddCaptionAfter(AddIcon(face, Size(IconSide, IconSide), icon, ink), type::Strong.In(ink), key);
    return face;
}

/// What a tab's width must hold for its name to be drawn at its full size.
struct TabNeed {
    float name = 0;  ///< The name's width.
    float rest = 0;  ///< Icon, gaps and margins.
};

TabNeed NeedOf(const Node& tab) {
    const auto fit = tab.GetInChildren<engine::FitToLabel>(engine::Inactive::Include);
    if (!fit || !fit->label) return {};
    return {fit->label->PreferredSize(std::numeric_limits<float>::infinity()).x,
            fit->parentMargins.value_or(0) + 2 * TabFaceInset};
}

/// Equal shares of `width`, except that a tab whose name needs more than its share gets what it needs. Empty
/// when every tab needs more than the others leave it.
std::vector<float> WidenWhereNeeded(float width, const std::vector<TabNeed>& needs) {
    constexpr float Undecided = -1;
    std::vector<float> widths(needs.size(), Undecided);
    float left = width;
    std::size_t open = needs.size();
    for (bool widened = true; widened && open > 0;) {
        widened = false;
        for (std::size_t index = 0; index < needs.size(); ++index) {
            const float need = needs[index].name + needs[index].rest;
            if (widths[index] == Undecided && need > left / open) {
                widths[index] = need;
                left -= need;
                --open;
                widened = true;
            }
        }
    }
    if (open == 0) return {};
    for (float& share : widths) {
        if (share == Undecided) share = left / open;
    }
    return widths;
}

/// Every name given up the same share of its width, so that the tabs fill `width`.
std::vector<float> ShrinkNames(float width, const std::vector<TabNeed>& needs) {
    float names = 0, rests = 0;
    for (const TabNeed& need : needs) {
        names += need.name;
        rests += need.rest;
    }
    const float scale = names > 0 ? std::max(width - rests, 0.f) / names : 0;
    std::vector<float> widths;
    for (const TabNeed& need : needs) widths.push_back(need.name * scale + need.rest);
    return widths;
}

/// Lays its tabs out side by side, as wide as each other where their names fit. A tab whose name needs more
/// room at its full size takes it from the others; where the strip is too narrow even for that, every name
/// shrinks alike, so that all are drawn at one size.
class TabRow final : public engine::Widget {
public:
    void Arrange() override {
        std::vector<engine::Ref<engine::RectTransform>> tabs;
        std::vector<TabNeed> needs;
        for (const Node* child : GetNode().Children()) {
            if (!child->IsActiveSelf()) continue;
            tabs.push_back(child->Get<engine::RectTransform>());
            needs.push_back(NeedOf(*child));
        }
        const engine::Rect area = RectOf(GetNode()).LocalRect();
        std::vector<float> widths = WidenWhereNeeded(area.width, needs);
        if (widths.empty()) widths = ShrinkNames(area.width, needs);
        float x = area.x;
        for (std::size_t index = 0; index < tabs.size(); ++index) {
            tabs[index]->Cover({x, area.y, widths[index], area.height});
            x += widths[index];
        }
    }
};

}  // namespace

Node& MakeScreenCanvas(Node& node, float sortOrder) {
    InstallInlineSprites();
    node.SetLayer(layer::Interface);
    node.Add<engine::Canvas>(engine::Canvas::OnScreen{.sortOrder = sortOrder}).Fit();
    return node;
}

Node& AddView(Node& parent, std::string name, const Place& place, bool startsVisible) {
    Node& node = AddGroup(parent, std::move(name), place);
    node.Add<engine::View>().startsVisible = startsVisible;
    return node;
}

engine::Image& AddBackdrop(Node& screen) {
    engine::Image& backdrop = AddPanel(screen, "Backdrop", {}, color::Backdrop, 0);
    backdrop.catchesPointer = true;
    return backdrop;
}

Dialog AddDialog(Node& parent, std::string name, float width, float height, std::string titleKey) {
    Node& screen = AddView(parent, std::move(name));
    AddBackdrop(screen);
    Node& window = AddWindow(screen, "Window", Size(width, height));
    screen.Get<engine::View>()->popped = window;

    engine::Label& title =
        AddCaption(window, {Wide(DialogHeader), Top(Gap, 88)}, type::Title.Centered(), std::move(titleKey));
    return {screen, window, title,
            AddGroup(window, "Body", {Wide(DialogMargin), Tall(DialogHeader, DialogMargin)})};
}

TabBar::TabBar(Node& parent, std::string name, const Place& place, Node& pages, engine::Color selectedColor)
    : pages(pages),
      selectedColor(selectedColor),
      strip(AddPanel(parent, std::move(name), place, color::Well).GetNode()),
      group(strip.Add<engine::TabGroup>()) {
    strip.Add<TabRow>();
}

Node& TabBar::AddPage(const std::string& name, const std::string& icon, const std::string& key) {
    const bool isFirst = group.tabs.empty();
    Node& page = AddView(pages, name + "Page", {}, isFirst);

    engine::Image& area = AddPanel(strip, name + "Tab", {}, engine::Color());
    area.catchesPointer = true;
    auto& tab = area.GetNode().Add<engine::Tab>();
    tab.page = page.Get<engine::View>();
    tab.whenNotSelected = AddTabFace(area.GetNode(), engine::Color(), color::Muted, icon, key);
    tab.whenSelected = AddTabFace(area.GetNode(), selectedColor, color::Text, icon, key);

    group.tabs.emplace_back(tab);
    return page;
}

Node& AddScrollView(Node& parent, std::string name, const Place& place) {
    engine::Image& area = AddPanel(parent, std::move(name), place, engine::Color());
    area.catchesPointer = true;
    Node& window = area.GetNode();
    window.Add<engine::ClipRect>();
    Node& content = AddGroup(window, "Content", {Wide(0, ScrollBarMargin), Top(0, 0)});
    auto& view = window.Add<engine::ScrollView>();
    view.content = RectOf(content);
    view.barColor = color::Raised;
    return content;
}

Node& AddScrollList(Node& parent, std::string name, const Place& place, float spacing) {
    Node& content = AddScrollView(parent, std::move(name), place);
    MakeColumn(content, spacing).fitContent = true;
    return content;
}

}  // namespace content::ui
