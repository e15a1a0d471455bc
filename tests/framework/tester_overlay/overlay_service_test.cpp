/*
 * Tests the life of the tester overlay: opening and closing it, filling its pages, remembering its
 * state between starts, and opening it by button or by a gesture round the corners. The fixture
 * registers small pages beside the built-in ones, and each fill is noted in a shared record that
 * shows when a page was built. Opening takes effect in a later frame, so frames have to run
 * between Show and the checks. The open state and the layout live in the engine's preferences,
 * which tests read and set by key.
 */
#include "base/text.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/document/scrolling.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/tester/prefs_param.h"
#include "framework/foundation/tester/register_foldout.h"
#include "framework/support/page_probe.h"
#include "framework/tester_overlay/configuration/config_node.h"
#include "framework/tester_overlay/document_handler.h"
#include "framework/tester_overlay/launcher/launcher_service.h"
#include "framework/tester_overlay/launcher/open_button.h"
#include "framework/tester_overlay/output/output_panel.h"
#include "framework/tester_overlay/overlay_test.h"
#include "framework/tester_overlay/styles.h"

namespace Quorvel::VazezaDID {
namespace {

using namespace testing;
namespace doc = engine::document;
using Configuration::ScreenCorner;
using Names = Styles::UIObjectNames;

// One entry for each fill, in order, so a page that is filled twice shows up twice.
struct Fills {
    std::vector<std::string> pages;
};

// Shared because pages are registered by type, which leaves a test no page object to ask.
Fills& Filled() {
    return base::Static<Fills>();
}

// The title is a template argument so that each page is a type of its own, as registration needs.
// A string literal cannot be such an argument, hence the named arrays below.
template <const char* Title>
class NamedPage final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return Title; }
    void FillContent(IElementFactory& factory) override {
        Filled().pages.push_back(Title);
        factory.AddButton("Close from inside", [] { Core::GetService<IVazezaDIDService>()->Hide(); });
    }
};

constexpr char Alpha[] = "alpha";
constexpr char Beta[] = "Beta";
constexpr char Hidden[] = "Hidden page";

class OverlayServiceTest : public tests::OverlayTest {
protected:
    void Register(base::TypeRegistry& registry) override {
        OverlayTest::Register(registry);
        // Registered against the expected order, so the toolbar has to sort. By character codes
        // "Beta" would come before "alpha", which is why the order must ignore case.
        RegisterFoldout<NamedPage<Beta>>(registry);
        RegisterFoldout<NamedPage<Alpha>>(registry);
        RegisterFoldout<NamedPage<Hidden>>(registry, {.enabledByDefault = false});
    }

    std::vector<std::string> ToolbarTitles() const {
        std::vector<std::string> titles;
        const auto toolbar = Root()->Find(Names::ToolbarPanelName);
        // The cast is unchecked, so the toolbar may hold nothing but foldouts.
        for (const auto& page : toolbar->Children())
            titles.push_back(std::static_pointer_cast<doc::Foldout>(page)->Text());
        return titles;
    }

    /// One point a frame.
    void Drag(std::initializer_list<engine::Vec2> points) {
        // Presses at the first point, moves through all of them, that one included, and releases
        // at the last, so the list must not be empty. Each step has a frame to itself, which lets
        // every point be seen as a position of its own.
        engine::Input().Push(engine::PointerInput{0, engine::PointerPhase::Down, *points.begin()});
        RunFrames(1);
        for (const engine::Vec2& point : points) {
            engine::Input().Push(engine::PointerInput{0, engine::PointerPhase::Move, point});
            RunFrames(1);
        }
        engine::Input().Push(engine::PointerInput{0, engine::PointerPhase::Up, *(points.end() - 1)});
        RunFrames(1);
    }

    // Only queues the key going down and up. The caller has to run a frame before it has an
    // effect.
    static void PressEscape() {
        engine::Input().Push(engine::KeyInput{engine::Key::Escape, true});
        engine::Input().Push(engine::KeyInput{engine::Key::Escape, false});
    }
};

TEST_F(OverlayServiceTest, OpeningBindsOneFrameLaterWithThePagesInNameOrder) {
    Boot();
    std::vector<bool> changes;
    Overlay().OnVisibilityChanged.Subscribe(nullptr, [&](bool open) { changes.push_back(open); });
    Overlay().Show();
    // The second call comes while the first is still waiting, and must not open the overlay twice:
    // one change is reported in the end.
    Overlay().Show();
    EXPECT_FALSE(Overlay().IsVisible());
    RunFrames(2);

    ASSERT_TRUE(Overlay().IsVisible());
    EXPECT_THAT(changes, ElementsAre(true));
    EXPECT_THAT(ToolbarTitles(), IsSupersetOf({"alpha", "Beta", "Console", "FPS Counter"}));
    const auto titles = ToolbarTitles();
    EXPECT_TRUE(
        std::ranges::is_sorted(titles, {}, [](const std::string& title) { return base::ToLower(title); }));
    EXPECT_EQ(StatusText(), base::Format("VazezaDID started with {0} foldouts.", titles.size()));
    // The two are the log replay page and the one registered with enabledByDefault set to false.
    EXPECT_TRUE(
        WasLogged("not displaying 2 foldouts set to hidden in ConfigNode: ConsoleLogReplayFoldout,  "));
    EXPECT_EQ(engine::Preferences().GetInt("VazezaDIDVisibilityKey"), 1);
    const auto output = Root()->Find(Names::OutputPanelName);
    // The two columns share the full width, 66 + 34 = 100.
    EXPECT_EQ(output->style.width, doc::Percent(66));
    EXPECT_EQ(Root()->Find(Names::ToolbarPanelName)->style.width, doc::Percent(34));
    // The console scrolls its own list, so its element sits directly in the column with no scroll
    // view around it.
    EXPECT_EQ(output->Find<doc::ScrollView>(), nullptr);
    EXPECT_EQ(output->Children().front(), Overlay().Console().GetVisualElement());
    EXPECT_THAT(Root()->Find<doc::Label>(Names::AppHeaderLabel)->Text(), HasSubstr(" \n"));
}

TEST_F(OverlayServiceTest, APageIsFilledOnItsFirstExpansionOfEachOpeningAndRemembered) {
    Boot();
    Open();
    EXPECT_THAT(Filled().pages, IsEmpty());
    PageFoldout("Beta")->SetValue(true);
    // Folding a page up does not throw its content away, so unfolding it again must not fill it a
    // second time.
    PageFoldout("Beta")->SetValue(false);
    PageFoldout("Beta")->SetValue(true);
    EXPECT_THAT(Filled().pages, ElementsAre("Beta"));

    Root()->Find<doc::Button>(Names::CloseButtonName)->Click();
    EXPECT_FALSE(Overlay().IsVisible());
    // A new opening starts with empty pages. The remembered one unfolds by itself, and that alone
    // fills it again.
    Open();
    EXPECT_TRUE(PageFoldout("Beta")->Value());
    EXPECT_THAT(Filled().pages, ElementsAre("Beta", "Beta"));
}

TEST_F(OverlayServiceTest, APageMayCloseTheOverlayFromItsOwnButton) {
    Boot();
    Open();
    PageFoldout("alpha")->SetValue(true);
    // Hide runs inside the callback of a button that belongs to the overlay being closed, so the
    // button must last until its click has returned.
    PageFoldout("alpha")->Find<doc::Button>()->Click();
    RunFrames(1);
    EXPECT_FALSE(Overlay().IsVisible());
    EXPECT_EQ(Root(), nullptr);
}

TEST_F(OverlayServiceTest, AnOpeningThatWasHiddenBeforeItBoundIsAbandoned) {
    Boot();
    Overlay().Show();
    // Falls between the request and the frame that would bind the document. The waiting opening
    // must be dropped, yet leave nothing behind that blocks the next one.
    VazezaDIDDocumentHandler::HideStatic();
    RunFrames(2);
    EXPECT_FALSE(Overlay().IsVisible());

    Open();
    EXPECT_TRUE(Overlay().IsVisible());
}

TEST_F(OverlayServiceTest, EscapeClosesTheOverlayAndStoresThatItIsClosed) {
    Boot();
    Open();
    PressEscape();
    RunFrames(1);
    EXPECT_FALSE(Overlay().IsVisible());
    EXPECT_EQ(engine::Preferences().GetInt("VazezaDIDVisibilityKey"), 0);
}

TEST_F(OverlayServiceTest, TheOverlayReopensAtTheNextStartUntilItIsClosed) {
    Boot();
    // Nothing is stored at the first start, so the overlay stays closed.
    RunFrames(2);
    EXPECT_FALSE(Overlay().IsVisible());
    Open();
    // Relaunches with the overlay still open, so the stored state says open. Hiding it before the
    // second relaunch reverses that.
    Relaunch();
    RunFrames(2);
    EXPECT_TRUE(Overlay().IsVisible());

    Overlay().Hide();
    Relaunch();
    RunFrames(2);
    EXPECT_FALSE(Overlay().IsVisible());
}

TEST_F(OverlayServiceTest, StoppingTheFrameworkClosesTheOverlayButKeepsItRemembered) {
    Boot();
    Open();
    VazezaDIDService* first = &Overlay();
    bool restarted = false;
    Core::Deinitialize([&] { Core::Initialize([&](bool) { restarted = true; }); });
    ASSERT_TRUE(RunUntil([&] { return restarted; }));
    EXPECT_FALSE(first->IsVisible());
    // Hide stores 0, but stopping the framework closes the overlay and leaves the 1 in place. That
    // is why the new service opens it again without being asked.
    EXPECT_EQ(engine::Preferences().GetInt("VazezaDIDVisibilityKey"), 1);

    RunFrames(3);
    ASSERT_NE(&Overlay(), first);
    EXPECT_TRUE(Overlay().IsVisible());
    PageFoldout("Console")->SetValue(true);
    EXPECT_NE(PageFoldout("Console")->Find<doc::Toggle>({}, {}), nullptr);
}

TEST_F(OverlayServiceTest, TheSlidersSplitTheColumnsAndScaleThePanel) {
    Boot();
    Open();
    Root()->Find<doc::Slider>(Names::ConsolePosSliderName)->SetValue(50);
    EXPECT_EQ(Root()->Find(Names::OutputPanelName)->style.width, doc::Percent(50));
    EXPECT_EQ(StatusText(), "Layout split 50");
    // Parameters are stored as text, under their name with a common prefix.
    EXPECT_EQ(engine::Preferences().GetString("VazezaDidPrefs_VAZEZADID_LAYOUT"), "50");
    // 400 is more than the scale allows, and the panel gets 300.
    Root()->Find<doc::Slider>(Names::ScreenScaleSliderName)->SetValue(400);
    EXPECT_EQ(VazezaDIDDocumentHandler::Instance()->Doc()->panelSettings->referenceDpi, 300);
}

TEST_F(OverlayServiceTest, TheShowOnStartRuleHonoursTheOffSwitchFirst) {
    struct Case {
        bool disabled, showOnStartup, stored, remember, shows;
    };
    // The rows follow the order of the rule. The off switch beats everything, then showOnStartup
    // is enough by itself, and the stored state counts only if remembering is on. The fourth row
    // has a stored 1 that is ignored for that reason.
    for (const Case c : {Case{true, true, true, true, false}, Case{false, true, false, true, true},
                         Case{false, false, true, true, true}, Case{false, false, true, false, false},
                         Case{false, false, false, true, false}}) {
        Configuration::VazezaDIDConfigNode node;
        node.generalConfiguration.disableVazezaDID = c.disabled;
        node.generalConfiguration.showOnStartup = c.showOnStartup;
        node.generalConfiguration.rememberStateBetweenSessions = c.remember;
        engine::Preferences().SetInt("VazezaDIDVisibilityKey", c.stored ? 1 : 0);
        EXPECT_EQ(node.ShouldShowOnStart(), c.shows)
            << c.disabled << c.showOnStartup << c.stored << c.remember;
    }
}

TEST_F(OverlayServiceTest, AStoredParameterThatDoesNotReadKeepsItsDefault) {
    engine::Preferences().SetString("VazezaDidPrefs_VAZEZADID_DPI", "abc");
    const Configuration::FloatParam dpi("VAZEZADID_DPI", 160);
    EXPECT_EQ(dpi.Value(), 160);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr("Failed to parse stored value for key VazezaDidPrefs_VAZEZADID_DPI=abc")));

    Configuration::FloatParam split("split", 34);
    int changes = 0;
    split.onChanged.Subscribe(nullptr, [&] { ++changes; });
    // Setting the value it already has, here the default, stores nothing and reports nothing. Only
    // the change to 0.5 is counted.
    split.SetValue(34);
    EXPECT_FALSE(split.HasValue());
    split.SetValue(0.5f);
    EXPECT_EQ(engine::Preferences().GetString("VazezaDidPrefs_split"), "0.5");
    EXPECT_EQ(changes, 1);
}

TEST_F(OverlayServiceTest, ASecondHandlerGivesWayToTheFirst) {
    Boot();
    const auto first = VazezaDIDDocumentHandler::Instance();
    auto& second = engine::CreateNode("another").Add<VazezaDIDDocumentHandler>();
    // The Ref turns empty once its target is destroyed. The plain reference above must not be used
    // after the next frame, in which the second handler goes away.
    const engine::Ref<VazezaDIDDocumentHandler> secondRef = &second;
    RunFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(VazezaDIDDocumentHandler::Instance(), first);
}

TEST_F(OverlayServiceTest, ARememberingToggleStartsFromItsStoredValue) {
    // Toggles are stored as the words "True" and "False", and a stored word wins over the default
    // given below.
    engine::Preferences().SetString("VazezaDidPrefs_Sound", "True");
    Configuration::PrefsToggle toggle("Sound", false);
    EXPECT_TRUE(toggle.Value());
    toggle.Click();
    EXPECT_EQ(engine::Preferences().GetString("VazezaDidPrefs_Sound"), "False");
}

TEST_F(OverlayServiceTest, TheOpenButtonNamesItselfAndOpensTheOverlay) {
    Boot();
    engine::Node& node = engine::CreateNode("open");
    // The label has to be under the node by the time the open button starts, as that is where it
    // writes its caption.
    auto& caption = node.AddChild("caption").Add<engine::Label>();
    auto& button = node.Add<engine::Button>();
    node.Add<Launcher::OpenVazezaDIDButton>();
    RunFrames(1);
    EXPECT_EQ(caption.Text(), "Open Tester GUI");
    button.Clicked.Raise();
    RunFrames(2);
    EXPECT_TRUE(Overlay().IsVisible());
}

class LauncherTest : public OverlayServiceTest {
protected:
    Launcher::VazezaDIDLauncherService& Launcher() const {
        return *Core::GetService<Launcher::VazezaDIDLauncherService>();
    }
};

TEST_F(LauncherTest, DraggingRoundTheCornersOpensTheOverlay) {
    Boot();
    RunFrames(2);
    ASSERT_TRUE(Launcher().IsWatching());
    // On this screen of 1280 by 720, y grows upwards. The path runs top left, middle, top right,
    // bottom right, bottom left.
    Drag({{60, 660}, {640, 360}, {1220, 660}, {1220, 60}, {60, 60}});
    RunFrames(8);
    EXPECT_TRUE(Overlay().IsVisible());
}

TEST_F(LauncherTest, AWrongCornerStartsOverAndTheMiddleIsNeutral) {
    Boot();
    RunFrames(2);
    auto& launcher = Launcher();
    launcher.TrackTouch({60, 660});
    // Staying in the corner already reached, or crossing the middle, neither advances the sequence
    // nor resets it.
    launcher.TrackTouch({60, 660});
    launcher.TrackTouch({640, 360});
    EXPECT_EQ(launcher.NextCorner(), ScreenCorner::TopRight);
    // Bottom left comes while top right is due, so the sequence begins again and waits for top
    // left.
    launcher.TrackTouch({60, 60});
    EXPECT_EQ(launcher.NextCorner(), ScreenCorner::TopLeft);
    launcher.TrackTouch({60, 660});
    EXPECT_EQ(launcher.NextCorner(), ScreenCorner::TopRight);
}

TEST_F(LauncherTest, TheCornersFollowAResizedWindow) {
    Boot();
    RunFrames(2);
    EXPECT_EQ(Launcher().GetCorner({1200, 700}), ScreenCorner::TopRight);
    // The point {1200, 700} lay 80 and 20 from the top right corner. With both sides doubled it is
    // close to the middle, so the corner areas must be measured again once frames have run.
    engine::App().screen.width = 2560;
    engine::App().screen.height = 1440;
    RunFrames(2);
    EXPECT_EQ(Launcher().GetCorner({1200, 700}), ScreenCorner::None);
    EXPECT_EQ(Launcher().GetCorner({2500, 1400}), ScreenCorner::TopRight);
}

TEST_F(LauncherTest, ATooShortSequenceLeavesTheGestureOff) {
    // Has to come before Boot, which is why this fixture leaves booting to each test. Two corners
    // are too few for a gesture, so the launcher logs the reason and does not watch the pointer.
    Configure(R"({"VazezaDIDConfigNode": {"launcherConfiguration": {"sequence": ["TopLeft", "TopRight"]}}})");
    Boot();
    RunFrames(2);
    EXPECT_FALSE(Launcher().IsWatching());
    EXPECT_TRUE(WasLogged("[VazezaDIDLauncherService] Not starting, sequence too short"));
}

}  // namespace
}  // namespace Quorvel::VazezaDID
