/*
 * Looks for panels that lie over part of a button, in several languages and on two screen sizes.
 * The fixture's constructor starts the game and fills the HUD with buttons; the test then opens
 * one panel after another and measures each of them. The measurement casts a grid of points over
 * the visible part of every button on show and asks the event system what would catch a tap there.
 * Panels are closed before the next group opens, so that a finding can be put down to the panel
 * named in the message.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/layout.h"
#include "engine/localization/localization.h"
#include "engine/platform/application.h"
#include "game/cars/help_types.h"
#include "game/interaction/interaction_system.h"
#include "game/screens/actions_screen.h"
#include "game/screens/dialogs/buy_worker_screen.h"
#include "game/screens/screens_test.h"
#include "game/screens/shop/shop_screen.h"
#include "game/screens/trade/give_change_screen.h"
#include "game/screens/trade/terminal_screen.h"
#include "game/store_services/worker_service.h"

namespace tests {
namespace {

using namespace game;
using engine::Node;
using engine::Rect;
using engine::Vec2;

struct Setting {
    int language;
    engine::ScreenInfo screen;
};

// Climbs from the node through its parents; a node counts as under itself.
bool IsAtOrUnder(const Node& node, const Node& root) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

/// The part of the button's rectangle that the screen and its scrolling viewports leave in sight.
Rect VisiblePart(Node& button) {
    const engine::ScreenInfo& screen = engine::App().screen;
    // A button may reach past the edge of the screen or be scrolled partly out of its list. Points
    // out there could not be tapped anyway and would look like covered ones, so they are cut off
    // first.
    Rect seen = RectOf(button).ScreenRect().Intersection(
        {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)});
    for (Node* at = button.Parent(); at; at = at->Parent()) {
        // Lists can be nested, so the climb goes on to the root and each scroll view narrows the
        // rectangle further.
        if (at->Get<engine::ScrollView>()) seen = seen.Intersection(RectOf(*at).ScreenRect());
    }
    return seen;
}

/// Names every button on show that something else catches taps over in one place but not in another: a
/// panel that lies over part of it. A button hidden whole, as under a dialog's backdrop, is not named.
std::vector<std::string> PartlyCoveredButtons() {
    // Gives 24 points a button. The inset keeps them off the edge, where rounding could decide
    // between neighbours: on a button 100 wide at x = 0 the columns lie at 2, 21.2, 40.4 and so on
    // up to 98.
    constexpr int Columns = 6, Rows = 4;
    constexpr float Inset = 2;
    const engine::EventSystem& events = *engine::EventSystem::Current();
    std::vector<std::string> covered;
    for (engine::Canvas* canvas : engine::Canvas::OnScreenCanvases()) {
        for (const auto& button : canvas->GetNode().GetAllInChildren<engine::Button>()) {
            Node& node = button->GetNode();
            const Rect seen = VisiblePart(node);
            // A visible part no more than 4 wide or high would leave no room between the insets.
            if (!engine::IsOnShow(node) || seen.width <= 2 * Inset || seen.height <= 2 * Inset) continue;
            int free = 0, hidden = 0;
            for (int column = 0; column < Columns; ++column) {
                for (int row = 0; row < Rows; ++row) {
                    const Vec2 point{seen.x + Inset + (seen.width - 2 * Inset) * column / (Columns - 1),
                                     seen.y + Inset + (seen.height - 2 * Inset) * row / (Rows - 1)};
                    const std::vector<engine::Ref<Node>> hits = events.RaycastAll(point);
                    const Node* top = hits.empty() ? nullptr : hits.front().Get();
                    // A tap that goes through the button to what holds it counts neither way.
                    if (top && IsAtOrUnder(*top, node)) {
                        ++free;
                    } else if (!top || !IsAtOrUnder(node, *top)) {
                        // Either nothing catches the tap or something does that neither belongs to
                        // the button nor holds it, such as a panel from another branch of the
                        // tree.
                        ++hidden;
                    }
                }
            }
            // Only a mixture is reported: 20 free points and 4 hidden ones name the button, while
            // 24 of either kind do not. The parent's name tells apart buttons that share a name.
            if (free > 0 && hidden > 0) covered.push_back(node.Parent()->Name() + "/" + node.Name());
        }
    }
    return covered;
}

/// Opens every panel of the till, the back office and the dialogs over a HUD that shows all of
/// its buttons, in one language on one screen.
class CoveringTest : public ScreensTest, public testing::WithParamInterface<Setting> {
protected:
    CoveringTest() {
        // Set before the game starts, so that the screens are built for this size from the
        // beginning.
        engine::App().screen = GetParam().screen;
        StartRich();
        engine::Strings().Select(GetParam().language);
        const InteractionSystem& hands = *InteractionSystem::Instance();
        Ui().ShowAvailableActions(ActionList{hands.GetAction(ActionType::OPEN),
                                             hands.GetAction(ActionType::THROW),
                                             hands.GetAction(ActionType::SET_PRICE)});
        Ui().ShowEndDayButton(true);
        Ui().ShowClientNeedHelpInfo(HelpTypes::WithFueling);
    }

    void ExpectNothingPartlyCovered(const std::string& what) {
        // Lets half a second of frames pass, so that a panel is not measured in the very frame in
        // which it opens.
        RunSeconds(0.5);
        EXPECT_THAT(PartlyCoveredButtons(), testing::IsEmpty()) << what;
    }
};

TEST_P(CoveringTest, NoPanelLiesOverPartOfAButton) {
    ExpectNothingPartlyCovered("Hud");
    // As when a payment starts, which puts the actions away.
    Ui().ShowAvailableActions(ActionList{});
    // The list's type is spelled out because the two screens are of different classes, and no
    // common type could be deduced from their pointers.
    for (BaseUIScreen* screen :
         std::initializer_list<BaseUIScreen*>{Ui().GiveChangeScreen.Get(), Ui().TerminalScreen.Get()}) {
        screen->Show();
        ExpectNothingPartlyCovered(screen->GetNode().Name());
        screen->Hide();
    }

    Game().ShowPriceChangeLabel(&content::TheCatalogue().products.front());
    ExpectNothingPartlyCovered("Price");
    Player().Click("CloseButton");

    Game().OpenComputer();
    // The computer stays open through both groups of tabs and the hiring dialog, until
    // CloseShopButton is clicked.
    for (const engine::TabGroup* group :
         {Ui().ShopScreen->managementTogs.Get(), Ui().ShopScreen->togs.Get()}) {
        for (const auto& tab : group->tabs) {
            Player().Click(tab->GetNode());
            ExpectNothingPartlyCovered(tab->GetNode().Name());
        }
    }
    for (const auto& service : content::TheCatalogue().services) {
        // The catalogue mixes kinds of services, so the cast picks out the workers. The first one
        // is enough to bring up the dialog, and rejecting closes it again.
        if (auto* worker = dynamic_cast<WorkerService*>(service.get())) {
            Ui().BuyWorkerScreen->Show(*worker, nullptr);
            ExpectNothingPartlyCovered("Hiring");
            Player().Click("RejectButton");
            break;
        }
    }
    Player().Click("CloseShopButton");
    Ui().ShowWarehouse();
    ExpectNothingPartlyCovered("Warehouse");
    Player().Click("CloseButton");

    for (const char* name :
         {"Welcome", "Settings", "Customization", "LevelUp", "Rating", "Question", "DayEnd"}) {
        // Each name has to match a node that carries a View, because both results are dereferenced
        // at once.
        engine::View& view = *Ui().GetNode().Find(name)->Get<engine::View>();
        view.Show();
        ExpectNothingPartlyCovered(name);
        view.Hide();
    }
}

// Three languages on each of two screen sizes make six runs, each with a game of its own, as
// longer words or a smaller screen can push a panel over a button.
INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, CoveringTest,
                         testing::Values(Setting{0, {800, 480}}, Setting{1, {800, 480}},
                                         Setting{2, {800, 480}}, Setting{0, {1280, 720}},
                                         Setting{1, {1280, 720}}, Setting{2, {1280, 720}}));

}  // namespace
}  // namespace tests
