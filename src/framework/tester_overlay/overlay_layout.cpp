/*
 * Describes the overlay's window in code: a style sheet keyed by class name, and a tree with a
 * header row, a body of two panels and a status bar. RegisterOverlayLayout stores the Build
 * function and the finished sheet as one layout resource, so Build creates the elements only when
 * it is called with a root. Named elements are the meeting points with other code;
 * StatusDisplayer, for one, finds its bar by name. Changing a name or the nesting can therefore
 * break such a lookup.
 */
#include "framework/tester_overlay/overlay_layout.h"

#include "engine/document/document.h"
#include "engine/document/scrolling.h"
#include "engine/storage/resources.h"
#include "framework/tester_overlay/styles.h"

namespace Quorvel::VazezaDID {
namespace {

namespace doc = engine::document;
using engine::Color;
using Edges = doc::Sides<float>;
using Names = Styles::UIObjectNames;
using Classes = Styles::UIStyles;

constexpr Color Panel = Color::Rgb(0x1B2027, 0.92f);
constexpr Color Raised = Color::Rgb(0x262D37);
constexpr Color Line = Color::Rgb(0x3A4452);
constexpr Color Dim = Color::Rgb(0x8C97A8);
constexpr Color Good = Color::Rgb(0x1F7A4D);
constexpr Color Bad = Color::Rgb(0x8A2F3C);
constexpr Color Amber = Color::Rgb(0xF2C14E);

// The header and the status bar have fixed heights and the body takes the rest. With a background
// 600 high and its padding of 6 on each side, the body gets 600 - 12 - 38 - 22 = 528.
constexpr float HeaderHeight = 38;
constexpr float StatusHeight = 22;
/// Pages sit inside the toolbar foldout's content, which indents by 15 already.
constexpr float SubFoldoutIndent = 15;

// Builds the sheet once, and the layout resource holds it through a shared pointer to const, so it
// cannot be changed through that pointer afterwards.
std::shared_ptr<const doc::StyleSheet> StyleSheet() {
    const auto s = std::make_shared<doc::StyleSheet>();
    auto& sheet = *s;
    const auto put = [&](std::string_view name, doc::Style style) { sheet.emplace(name, std::move(style)); };
    put(Classes::confirmButton, {.backgroundColor = Good});
    put(Classes::cancelButton, {.backgroundColor = Bad});
    // The on and off classes differ in colour alone. Keep their widths equal, so that a box
    // swapping one for the other does not shift its neighbours.
    put(Classes::onClass, {.flexShrink = 0, .width = 46, .backgroundColor = Good});
    put(Classes::offClass, {.flexShrink = 0, .width = 46, .backgroundColor = Bad});
    put(Classes::outputPanel, {.margin = {.top = 2},
                               .backgroundColor = Color::Rgb(0x0D1015, 0.9f),
                               .borderRadius = 4,
                               .fontSize = 12});
    put(Classes::valueDescriptionClass, {.color = Dim, .italic = true});
    put(Classes::valueCopyClass,
        {.flexShrink = 0, .margin = Edges::All(2), .padding = Edges::Axes(6, 2), .fontSize = 11});
    put(Classes::toggleClass, {.minHeight = 24});
    put(Classes::dropdownFieldClass, {.margin = Edges::Axes(0, 2)});
    put(Classes::sliderClass, {.margin = Edges::Axes(0, 1)});
    put(Classes::sliderLabelClass, {.flexShrink = 0, .width = 110, .color = Dim});
    // Absolute placement takes the value out of the row's flow, so a longer number does not
    // squeeze the slider.
    put(Classes::sliderValueClass,
        {.position = doc::Position::Absolute, .offset = {.right = 4}, .color = Dim, .fontSize = 11});
    put(Classes::valueBoxClass, {.margin = Edges::Axes(0, 2),
                                 .padding = Edges::All(4),
                                 .backgroundColor = Raised,
                                 .borderRadius = 4});
    put(Classes::rowClass, {.flexDirection = doc::FlexDirection::Row, .alignItems = engine::Align::Center});
    put(Classes::statusBoxInactive, {.margin = Edges::All(2),
                                     .padding = Edges::Axes(6, 3),
                                     .backgroundColor = Raised,
                                     .borderWidth = Edges::All(1),
                                     .borderColor = doc::Sides<Color>::All(Line),
                                     .borderRadius = 4});
    // Holds only the colours that change. Margin, padding, border width and radius are given by
    // statusBoxInactive, so an active box needs that class as well to keep its shape.
    put(Classes::statusBoxActive, {.backgroundColor = Good, .borderColor = doc::Sides<Color>::All(Good)});
    put(Classes::roundedBox, {.margin = Edges::Axes(0, 3),
                              .padding = Edges::All(6),
                              .backgroundColor = Raised,
                              .borderRadius = 6});
    put(Classes::logRow, {.flexDirection = doc::FlexDirection::Row, .fontSize = 11});
    put(Classes::logLabel, {.flexGrow = 1, .flexShrink = 1, .fontSize = 11});
    put(Classes::dimText, {.color = Dim, .fontSize = 11});
    put(Classes::toolbarFoldout, {.margin = {.left = 0, .right = 4, .top = 2, .bottom = 2},
                                  .padding = Edges::Axes(4, 2),
                                  .backgroundColor = Panel,
                                  .borderRadius = 6});
    put(Classes::subFoldout, {.margin = {.left = SubFoldoutIndent, .top = 1, .bottom = 1}});
    put(Classes::statusText, {.color = Amber, .fontSize = 12});
    put(Classes::logContent,
        {.padding = Edges::Axes(2, 1), .backgroundColor = Color::Rgb(0x0D1015, 0.6f), .borderRadius = 4});
    return s;
}

void BuildHeader(doc::Element& background) {
    auto& header = *background.AddNew("header");
    // Assigning a braced style replaces the whole inline style, here and below, so a single field
    // must be set after such an assignment or it is lost.
    header.style = {.flexDirection = doc::FlexDirection::Row,
                    .alignItems = engine::Align::Center,
                    .height = HeaderHeight,
                    .padding = Edges::Axes(4, 0)};
    auto& title = *header.AddNew<doc::Label>();
    title.name = Names::AppHeaderLabel;
    // Growing into the free width pushes the sliders and the close button to the right. Without
    // wrapping, a long title stays on one line of the fixed-height header.
    title.style = {.flexGrow = 1, .flexShrink = 1, .color = Dim, .fontSize = 11, .wrap = false};
    // Name and caption travel as a pair, so both sliders get the same look. No range, value or
    // handler is set here; code that finds a slider by its name has to supply them.
    for (const auto [name, caption] : {std::pair{Names::ConsolePosSliderName, "Split"},
                                       std::pair{Names::ScreenScaleSliderName, "Scale"}}) {
        auto& slider = *header.AddNew<doc::Slider>(caption);
        slider.name = name;
        slider.style = {.flexShrink = 0, .width = 190, .margin = Edges::Axes(6, 0), .fontSize = 12};
        slider.LabelElement().style = {.color = Dim};
    }
    auto& close = *header.AddNew<doc::Button>("Close");
    close.name = Names::CloseButtonName;
    close.style = {.flexShrink = 0, .width = 70, .backgroundColor = Bad};
}

// The two panels share the width as 34 and 66 percent, so a body 1000 wide gives 340 to the tools
// and 660 to the output. The shares must add up to 100 to fill the row without overflowing it.
void BuildBody(doc::Element& background) {
    auto& body = *background.AddNew("body");
    body.style = {.flexDirection = doc::FlexDirection::Row, .flexGrow = 1, .flexShrink = 1};
    auto& tools = *body.AddNew<doc::ScrollView>(std::string(Names::ToolbarPanelName));
    tools.style = {.width = doc::Percent(34), .padding = {.right = 4}};
    auto& output = *body.AddNew(std::string(Names::OutputPanelName));
    output.style = {.width = doc::Percent(66), .padding = {.left = 4}};
    // The console replaces it.
    output.AddNew<doc::ScrollView>();
}

void BuildStatusBar(doc::Element& background) {
    auto& status = *background.AddNew(std::string(Names::StatusBar));
    status.style = {.height = StatusHeight, .padding = Edges::Axes(4, 0), .overflow = doc::Overflow::Hidden};
    // StatusDisplayer takes the first label it finds in this bar, so this one must stay first.
    // With wrapping off and the bar's overflow hidden, a long text is cut and does not spill over
    // the body.
    auto& line = *status.AddNew<doc::Label>();
    line.AddClass(std::string(Classes::statusText));
    line.style = {.wrap = false};
}

void Build(doc::Element& root) {
    auto& background = *root.AddNew(std::string(Names::Background));
    // Absolute position with all offsets at 0 stretches the background over the whole root.
    background.style = {.position = doc::Position::Absolute,
                        .offset = doc::Sides<doc::Length>::All(0),
                        .padding = Edges::All(6),
                        .color = Color::Rgb(0xE6EAF0),
                        .fontSize = 13};
    // The order of these calls is the order on screen, from top to bottom.
    BuildHeader(background);
    BuildBody(background);
    BuildStatusBar(background);
}

}  // namespace

// Must run before anything looks up either resource by its name.
void RegisterOverlayLayout() {
    engine::AddResource<doc::Layout>("VazezaDID_Layout", {Build, StyleSheet()});
    engine::AddResource<doc::PanelSettings>("VazezaDID_PanelSettings",
                                            {.name = "VazezaDID_PanelSettings", .sortingOrder = 100});
}

}  // namespace Quorvel::VazezaDID
