/*
 * Exercises the overlay's tool pages against the real state they change: scene nodes and
 * components, time settings, preferences, files on disk and the framework's own restart. Each test
 * opens a page, finds its widgets by caption or label, operates them and then checks that state.
 * Several tests destroy a node or restart the framework while the page's widgets remain, to see
 * that those widgets can still be operated.
 */
#include <filesystem>
#include <fstream>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/tester/inspectable.h"
#include "framework/foundation/utility/application.h"
#include "framework/tester_overlay/pages/basic_app_info_foldout.h"
#include "framework/tester_overlay/pages/basic_inspector_foldout.h"
#include "framework/tester_overlay/pages/cleanup_foldout.h"
#include "framework/tester_overlay/pages/custom_parameters.h"
#include "framework/tester_overlay/pages/time_foldout.h"
#include "pages_test.h"

namespace tests {
namespace {

namespace doc = engine::document;
namespace fs = std::filesystem;
using namespace Quorvel::VazezaDID;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A component with a field of each kind, an action and a tunable value.
class Tunable final : public engine::Component, public IInspectable, public ICustomParameter {
public:
    float speed = 0.5f;
    int level = 3;
    bool lit = false;
    int presses = 0;
    // Lies above the range of 0 to 2 given below, so the slider built for it starts at 2 and not
    // at 5.
    float tuned = 5;

    // The numbers and the flag are passed as the members themselves, which lets the page write
    // them back. The text is a temporary and shows up as the plain label "kind: lamp".
    void Inspect(IInspectorVisitor& visitor) override {
        visitor.Field("speed", speed);
        visitor.Field("level", level, engine::Vec2(1, 10));
        visitor.Field("lit", lit);
        visitor.Field("kind", std::string("lamp"));
        visitor.Method("Press", [this] { ++presses; });
    }

    std::string ParameterName() const override { return "Tune"; }
    float Value() const override { return tuned; }
    void SetValue(float value) override { tuned = value; }
    engine::Vec2 Range() const override { return {0, 2}; }
};

class ToolPagesTest : public PagesTest {
protected:
    ToolPagesTest() { Boot(); }

    static std::shared_ptr<doc::Slider> SliderNamed(doc::Element& tree, const std::string& label) {
        for (const auto& slider : tree.FindAll<doc::Slider>()) {
            if (slider->LabelText() == label) return slider;
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller still receives
        // the null below.
        ADD_FAILURE() << "No slider " << label;
        return nullptr;
    }

    static std::shared_ptr<doc::Toggle> ToggleNamed(doc::Element& tree, const std::string& label) {
        for (const auto& toggle : tree.FindAll<doc::Toggle>()) {
            if (toggle->LabelText() == label) return toggle;
        }
        ADD_FAILURE() << "No toggle " << label;
        return nullptr;
    }
};

TEST_F(ToolPagesTest, TheInspectorOpensTheSceneOneLevelAtATime) {
    engine::Node& player = engine::CreateNode("Player");
    engine::Node& a = player.AddChild("A");
    a.AddChild("A1");
    a.AddChild("A2");
    player.AddChild("B");
    engine::CreateNode("Light");
    BasicInspectorFoldout page;
    const auto factory = Open(page);
    doc::Element& tree = *factory->Content();

    // A top-level node shows its child count only when it has children, which leaves "Light " with
    // a trailing space. Nested nodes always show theirs in this tree, as in "- B (0)".
    EXPECT_THAT(Headings(tree), testing::IsSupersetOf({"Player (2)", "Light "}));
    const auto opened = Expand(tree, "Player (2)");
    EXPECT_THAT(Headings(*opened), ElementsAre("Player (2)", "[Components (0)]", "- A (2)", "- B (0)"));
    EXPECT_THAT(Labels(*opened), Contains("Children:"));
    // The search includes the element it starts from: index 0 is the Player foldout, 1 its
    // components and 2 the child A.
    const auto child = opened->FindAll<doc::Foldout>()[2];
    EXPECT_EQ(child->ChildCount(), 0) << "A node is listed when it is opened";
    child->SetValue(true);
    EXPECT_THAT(Headings(*child), ElementsAre("- A (2)", "[Components (0)]", "- A1 (0)", "- A2 (0)"));

    ToggleNamed(*opened, "SceneNode Active:")->SetValue(false);
    EXPECT_FALSE(player.IsActiveSelf());
}

TEST_F(ToolPagesTest, TheInspectorWritesFieldsOnlyWhileTheirComponentLives) {
    engine::Node& lamp = engine::CreateNode("Lamp");
    Tunable& tunable = lamp.Add<Tunable>();
    BasicInspectorFoldout page;
    const auto factory = Open(page);
    const auto opened = Expand(*factory->Content(), "Lamp ");
    const auto components = Expand(*opened, "[Components (1)]");
    EXPECT_THAT(Headings(*components), ElementsAre("[Components (1)]", "[Tunable]"));
    EXPECT_THAT(Labels(*components), testing::IsSupersetOf({"kind: lamp", "Public methods:"}));

    // The level is an integer, so 7.8 is cut to 7 and not rounded to 8.
    SliderNamed(*components, "level")->SetValue(7.8f);
    SliderNamed(*components, "speed")->SetValue(0.25f);
    ToggleNamed(*components, "lit")->SetValue(true);
    Click(*components, "Press");
    EXPECT_EQ(tunable.level, 7);
    EXPECT_EQ(tunable.speed, 0.25f);
    EXPECT_TRUE(tunable.lit);
    EXPECT_EQ(tunable.presses, 1);

    // The frames after Destroy let the removal take effect. From here on the tunable reference
    // must not be used; the calls below have no expectations because the point is that the
    // leftover widgets can be operated without reaching the dead objects.
    lamp.Destroy();
    RunFrames();
    SliderNamed(*components, "level")->SetValue(2);
    ToggleNamed(*components, "lit")->SetValue(false);
    Click(*components, "Press");
    ToggleNamed(*opened, "SceneNode Active:")->SetValue(false);
}

TEST_F(ToolPagesTest, CustomParametersTuneTheirComponentsOrHideThePage) {
    CustomParameters page;
    // No component offers a parameter yet, so the page hides its content. The same page object is
    // opened again below, after the node exists, and its content is then left visible.
    EXPECT_EQ(Open(page)->Content()->style.display, doc::Display::None);

    engine::Node& knob = engine::CreateNode("Knob");
    Tunable& tunable = knob.Add<Tunable>();
    const auto factory = Open(page);
    EXPECT_FALSE(factory->Content()->style.display.has_value());
    EXPECT_THAT(Labels(*factory->Content()), Contains("[Knob] Tune"));
    const auto slider = SliderNamed(*factory->Content(), "");
    EXPECT_EQ(slider->Value(), 2) << "A value above the range starts at its top";
    slider->SetValue(1.5f);
    EXPECT_EQ(tunable.tuned, 1.5f);

    // The slider outlives its component, and moving it afterwards must not write to the destroyed
    // object.
    knob.Destroy();
    RunFrames();
    slider->SetValue(0.5f);
}

TEST_F(ToolPagesTest, TheTimePageSetsScaleAndFrameRate) {
    TimeFoldout page;
    const auto factory = Open(page);
    doc::Element& tree = *factory->Content();
    // The button can set a scale that the slider cannot show: the engine gets 4 while the slider
    // stops at 2.
    Click(tree, "Time Scale=4");
    EXPECT_EQ(engine::Time().scale, 4);
    EXPECT_EQ(SliderNamed(tree, "Time Scale:")->Value(), 2);
    SliderNamed(tree, "Time Scale:")->SetValue(0.5f);
    EXPECT_EQ(engine::Time().scale, 0.5f);
    EXPECT_THAT(Labels(tree), Contains("Time scale: 0.5"));

    // The status line keeps messages only while the overlay is visible, and the last check of this
    // test reads it.
    Overlay().Show();
    const auto frameRate = SliderNamed(tree, "Target Frame Rate");
    // The fraction is cut off, and the slider itself is set back to the whole number, so 30.6
    // reads as 30 everywhere.
    frameRate->SetValue(30.6f);
    EXPECT_EQ(engine::Time().targetFrameRate, 30);
    EXPECT_EQ(frameRate->Value(), 30);
    EXPECT_THAT(Labels(tree), Contains("Target Frame Rate =30"));
    EXPECT_EQ(Overlay().status, "Set target frame rate = 30 ");
}

TEST_F(ToolPagesTest, ClearingTheDataFolderEmptiesItWithoutLeavingIt) {
    const fs::path data = Quorvel::Engine::Application::Current().PersistentDataPath;
    const fs::path outside = fs::path(folder) / "outside";
    fs::create_directories(data / "slots" / "old");
    fs::create_directories(outside);
    // The folder gets a nested file, a lock file and a link to a directory outside it, so the
    // clearing has to go down into folders, spare the lock and not follow the link.
    std::ofstream(data / "slots" / "old" / "save.json") << "{}";
    std::ofstream(data / ".lock") << "";
    std::ofstream(outside / "keep.txt") << "mine";
    fs::create_directory_symlink(outside, data / "link");

    CleanupFoldout page;
    const auto factory = Open(page);
    const auto confirmation = Expand(*factory->Content(), "Clear Persistent Data Path");
    Click(*confirmation, "Confirm");

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(data)) left.push_back(entry.path().filename());
    EXPECT_THAT(left, ElementsAre(".lock"));
    EXPECT_TRUE(fs::exists(outside / "keep.txt")) << "A link is removed, not what it points at";
    // The folder itself has to survive the clearing, otherwise this file could not be created.
    EXPECT_TRUE(std::ofstream(data / "later.log") << "still writable");
    EXPECT_TRUE(WasLogged("[Cleanup] Deleting everything in the persistent data folder"));
}

TEST_F(ToolPagesTest, OnlyTheGamesOwnFolderIsCleared) {
    const fs::path link = fs::path(folder) / "data-link";
    fs::create_directory_symlink(Quorvel::Engine::Application::Current().PersistentDataPath, link);
    // The link leads to the real data folder and is still refused, as are the root, a relative
    // path, the home directory and a folder that does not exist. HOME has to be set, because a
    // path cannot be built from a null pointer.
    const fs::path refused[] = {
        "", "/", "relative/data", std::getenv("HOME"), link, fs::path(folder) / "none"};
    for (const fs::path& path : refused) {
        EXPECT_FALSE(CleanupFoldout::ClearPersistentDataPath(path)) << path;
        // TakeErrors is read on each pass, so every refused path has to log exactly one error of
        // its own.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Refused to clear"))) << path;
    }
}

TEST_F(ToolPagesTest, CleanupWipesPreferencesAndRestartsTheFramework) {
    engine::Preferences().SetInt("kept", 1);
    CleanupFoldout page;
    const auto factory = Open(page);
    Click(*Expand(*factory->Content(), "Clear Player Prefs"), "Confirm");
    EXPECT_FALSE(engine::Preferences().HasKey("kept"));

    // Without this the restart would raise no hiding, since Hide does nothing for an overlay that
    // is not visible.
    Overlay().Show();
    int hidings = 0;
    factory->Destroyed.Subscribe(nullptr, [&] { ++hidings; });
    Click(*factory->Content(), "Core Reinit");
    // Frames are run until the framework is up again; only then does Overlay() look up the service
    // for the last check.
    ASSERT_TRUE(RunUntil([] { return Core::IsInitialized(); }));
    EXPECT_TRUE(WasLogged("Re-initializing Core"));
    EXPECT_EQ(hidings, 1) << "Stopping the overlay hides it";
    EXPECT_TRUE(Overlay().IsInitialized());
}

TEST_F(ToolPagesTest, AppInfoShowsTheDeviceAndTheFolders) {
    BasicAppInfoFoldout page;
    // The test keeps no reference to the factory. Labels returns copies of the texts, so the list
    // stays valid without the widgets.
    const auto labels = Labels(*Open(page)->Content());
    const std::string data = Quorvel::Engine::Application::Current().PersistentDataPath;
    EXPECT_THAT(labels, testing::IsSupersetOf({std::string("Platform: Android"),
                                               std::string("Company name: Forecourt Team"), data}));
    EXPECT_THAT(labels, testing::Not(Contains(HasSubstr("Installer:"))));
}

}  // namespace
}  // namespace tests
