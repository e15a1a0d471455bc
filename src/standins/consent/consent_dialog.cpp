/*
 * Builds the two consent windows and reports the decision through a callback. The first layer
 * allows all services, denies all or leads to the second, which gives back the switched set or
 * nothing; nothing leads to the first layer again. Button handlers close their layer before they
 * call back, since the callback may open the next window under the same node name.
 */
#include "standins/consent/consent_dialog.h"

#include "base/text.h"
#include "engine/localization/localization.h"
#include "standins/ui/modal_layer.h"
#include "standins/ui/widgets.h"

namespace standins::consent {
namespace {

using namespace ui;
using engine::Align;
using engine::Font;

constexpr const char* NodeName = "ConsentDialog";
constexpr float WindowWidth = 1240;
constexpr float Margin = 48;
// Shared by the buttons of both windows, so a change here moves the space that is left for the
// content above them.
constexpr Span Foot = Bottom(Margin, 96);
constexpr Type Title{50, Font::ExtraBold, color::Text, Align::Center};

// The name "Analytics_Detail" becomes the key "CONSENT_ANALYTICS_DETAIL", so a renamed service
// needs strings under new keys.
std::string Text(std::string_view name) {
    return engine::Strings().Get("CONSENT_" + base::ToUpper(name));
}

void AddBadge(Node& parent, const Place& place, const char* icon) {
    Node& tile = AddPanel(parent, "Badge", place, color::Accent.WithAlpha(0.2f), 20).GetNode();
    // The icon is sized by the width alone, which suits square badges: a width of 112 gives 69.44.
    AddIcon(tile, {}, icon, 0.62f * place.x.size, color::AccentText);
}

void AddIntroduction(Node& window) {
    AddBadge(window, {Middle(112), Top(Margin, 112)}, "privacy_tip");
    AddText(window, {Wide(Margin), Top(176, 72)}, Title, Text("Title"));
    AddText(window, {Wide(2 * Margin), Top(256, 150)}, {.horizontal = Align::Center}, Text("Question"));

    // The panel ends at 428 + 148 = 576. In a window 760 high the buttons start at 760 - 48 - 96 =
    // 616, which leaves 40 between them.
    Node& promise = AddPanel(window, "Promise", {Wide(Margin), Top(428, 148)}, color::Well).GetNode();
    AddIcon(promise, {Left(32, 72), Tall()}, "cloud_off", 64, color::AccentText);
    AddText(promise, {Wide(136, 32), Top(22, 48)}, {34, Font::ExtraBold, color::AccentText}, Text("Local"));
    AddText(promise, {Wide(136, 32), Bottom(14, 66)}, {28, Font::Regular, color::Muted},
            Text("Local_Detail"));
}

// Rows start at 184 and repeat every 124, so the fifth covers 680 to 792. The buttons of the
// window, 968 high, start at 824; a sixth service would reach 916 and needs a taller window.
engine::Toggle& AddServiceRow(Node& window, std::size_t index, bool allowed) {
    constexpr float RowHeight = 112;
    constexpr float RowPitch = RowHeight + 12;
    const std::string name = Services[index].name;
    engine::Image& row =
        AddPanel(window, name + "Switch",
                 {Wide(Margin), Top(184 + RowPitch * static_cast<float>(index), RowHeight)}, color::Card);
    AddBadge(row.GetNode(), {Left(20, 72), Middle(72)}, Services[index].icon);
    AddText(row.GetNode(), {Wide(116, 160), Top(12, 46)}, {32, Font::Bold}, Text(name));
    AddText(row.GetNode(), {Wide(116, 160), Bottom(12, 42)}, {28, Font::Regular, color::Muted},
            Text(name + "_Detail"));
    return MakeSwitch(row, allowed);
}

}  // namespace

void OpenFirstLayer(bool pausesScene, std::function<void(Choices)> decided) {
    // Copies its captures because it runs on a later click, when OpenFirstLayer has returned.
    // Dismissing the second layer opens the first again with the same arguments, so the question
    // stays open.
    const auto choose = [=] {
        // Starts from an empty set, so every switch is off until the player turns it on.
        OpenSecondLayer(pausesScene, {}, [=](std::optional<Choices> choices) {
            choices ? decided(*choices) : OpenFirstLayer(pausesScene, decided);
        });
    };
    // This builder captures by reference and so counts on running before the function returns. The
    // click handlers run later: they copy what they need and refer only to the layer.
    ModalLayer::Open(NodeName, pausesScene, [&](ModalLayer& layer) {
        Node& window = AddWindow(layer.GetNode(), Size(WindowWidth, 760));
        AddIntroduction(window);
        const auto addButton = [&](const std::string& name, Span span, engine::Color tone,
                                   std::function<void()> act) {
            AddButton(window, name + "Button", {span, Foot}, Text(name), tone)
                .Clicked.Subscribe(&layer, [&layer, act] {
                    layer.Close();
                    act();
                });
        };
        // Between the margins there are 1240 - 96 = 1144 units. Three buttons take 1092 of them,
        // which leaves two gaps of 26.
        constexpr float ButtonWidth = 364;
        addButton("Choose", Left(Margin, ButtonWidth), color::Raised, choose);
        addButton("DenyAll", Middle(ButtonWidth), color::Accent, [=] { decided({}); });
        addButton("AcceptAll", Right(Margin, ButtonWidth), color::Accent, [=] { decided(Choices().set()); });
    });
}

void OpenSecondLayer(bool pausesScene, Choices current, std::function<void(std::optional<Choices>)> closed) {
    ModalLayer::Open(NodeName, pausesScene, [&](ModalLayer& layer) {
        Node& window = AddWindow(layer.GetNode(), Size(WindowWidth, 968));
        AddText(window, {Wide(128), Top(32, 76)}, Title, Text("Settings"));
        AddText(window, {Wide(128), Top(108, 48)}, {30, Font::Bold, color::AccentText, Align::Center},
                Text("Local"));

        // Shared, because the switches and the save button must see the same set after this
        // builder has ended. Changes stay in it until the player saves, so dismissing the window
        // loses them.
        const auto choices = std::make_shared<Choices>(current);
        for (std::size_t index = 0; index < Services.size(); ++index) {
            AddServiceRow(window, index, current[index])
                .Changed.Subscribe(&layer, [choices, index](bool allowed) { choices->set(index, allowed); });
        }
        const auto close = [&layer, closed](std::optional<Choices> result) {
            layer.Close();
            closed(result);
        };
        AddButton(window, "SaveChoicesButton", {Middle(520), Foot}, Text("Save"))
            .Clicked.Subscribe(&layer, [close, choices] { close(*choices); });

        // Gives no value at all, unlike an empty set, which is a saved decision against every
        // service.
        const auto dismiss = [close] { close(std::nullopt); };
        AddIconButton(window, "CloseConsentButton", {Right(24, 88), Top(24, 88)}, "close")
            .Clicked.Subscribe(&layer, dismiss);
        layer.EscapePressed.Subscribe(&layer, dismiss);
    });
}

}  // namespace standins::consent
