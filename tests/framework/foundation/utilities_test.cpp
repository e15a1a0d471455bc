#include "engine/storage/files.h"
#include "framework/foundation/collections/smart_property.h"
#include "framework/foundation/diagnostics/performance.h"
#include "framework/foundation/diagnostics/time_tracker.h"
#include "framework/foundation/engine_host/engine_watcher.h"
#include "framework/foundation/toolkit/font_utility.h"
#include "framework/foundation/toolkit/native_proxy_utility.h"
#include "framework/foundation/toolkit/platform.h"
#include "framework/foundation/toolkit/scene_pools.h"
#include "framework/foundation/toolkit/scene_search.h"
#include "framework/foundation/utility/application.h"
#include "framework/foundation/utility/file_utility.h"
#include "framework/foundation/utility/simple_guid.h"
#include "framework/foundation/utility/text_utility.h"
#include "framework/support/framework_test.h"
#include "framework/support/page_probe.h"

namespace Quorvel {
namespace {

using namespace testing;
using namespace Utility;

class UtilitiesTest : public tests::FrameworkTest {
protected:
    UtilitiesTest() { Boot(); }
};

TEST_F(UtilitiesTest, FilesAreWrittenWholeAndNeverMovedOverOthers) {
    using namespace FileUtility;
    constexpr auto Data = TargetDirectory::PersistentDataPath;
    EXPECT_TRUE(WriteTextFile("new/a", "one", Data) && WriteTextFile("b", "two", Data));
    MoveFile("b", "new/a", Data);
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot move file to the occupied path."));
    MoveFile("b", "other/b", Data);
    EXPECT_EQ(ReadTextFile("other/b", Data), "two");
    EXPECT_EQ(ReadTextFile("b", Data), std::nullopt);

    int error = ENOSPC;
    base::Static<engine::WriteFaults>().inject = [&](engine::WriteStep, const std::string&) { return error; };
    EXPECT_FALSE(WriteTextFile("new/a", "lost", Data));
    error = EIO;
    EXPECT_THROW(WriteTextFile("new/a", "lost", Data), engine::IoError);
    base::Static<engine::WriteFaults>().inject = nullptr;
    EXPECT_EQ(ReadTextFile("new/a", Data), "one");
}

TEST_F(UtilitiesTest, StreamingAssetsAreReadByLineAndNeverChanged) {
    using namespace FileUtility;
    Engine::Application::Current().StreamingAssetsPath = folder;
    engine::WriteFileDurably(folder + "/list", "a\r\nb");
    EXPECT_FALSE(WriteTextFile("list", "", TargetDirectory::StreamingAssets));
    DeleteFile("list", TargetDirectory::StreamingAssets);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_EQ(ReadTextFile("list", TargetDirectory::StreamingAssets), "a\nb\n");
    EXPECT_EQ(FixPathFileProtocol(CombinePath({"/a/", "b", "c"})), "file:///a/b/c");
}

TEST_F(UtilitiesTest, ChangesCaseAndFindsRightToLeftScript) {
    using namespace TextUtility;
    EXPECT_EQ(ToSentenceCase("hello WORLD. éTÉ IS. "), "Hello world. Été is.");
    EXPECT_EQ(ToCase("it's A well-KNOWN day", TextCaseFormat::TitleCase), "It's A Well-Known Day");
    EXPECT_EQ(RemoveWhitespaces("a b\u00A0c\n"), "abc");
    EXPECT_TRUE(IsAnyCharacterRightToLeft("abc \u05D0") && IsAnyCharacterRightToLeft("\U00010B7F"));
    EXPECT_FALSE(IsAnyCharacterRightToLeft("123 \u05BF\uFFFD"));
    EXPECT_THROW(IsAnyCharacterRightToLeft("a\xC3"), base::Error);
}

TEST_F(UtilitiesTest, IdentifiersCountInBase62) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "0"}, {"9", "A"}, {"az", "b0"}, {"zz", "000"}, {"a-z", "a00"}};
    for (const auto& [previous, next] : cases) EXPECT_EQ(SimpleGuid::NextGuid(previous), next);
    EXPECT_EQ(SimpleGuid::NextGuidOfLength("z", 2), "00");
    EXPECT_THROW(SimpleGuid::NextGuidOfLength("zz", 2), base::Error);
}

TEST_F(UtilitiesTest, APropertyAnnouncesOnlyRealChanges) {
    SmartProperty<int> property(1);
    std::vector<int> heard;
    property.ValueChangedFrom.Subscribe(nullptr, [&](int, int previous) { heard.push_back(previous); });
    property.ValueChanged.Subscribe(nullptr, [&](int value) { heard.push_back(value); });
    property.SetValue(1);
    property.SetValue(2);
    EXPECT_TRUE(property.Update(3));
    EXPECT_THAT(heard, ElementsAre(2, 1));
}

TEST_F(UtilitiesTest, APoolCountsWhatIsStackedAndWhatIsInUse) {
    int destroyed = 0;
    ObjectPool<int> pool([] { return std::make_shared<int>(); }, [&](int&) { ++destroyed; });
    pool.MaximumInactiveElements = 2;
    const std::vector taken{pool.Get(), pool.Get(), pool.Get(), pool.Get()};
    for (const int index : {0, 1, 2, 2}) pool.Release(taken[index]);
    EXPECT_THAT(std::tuple(pool.Count(), pool.Active(), destroyed), FieldsAre(3, 1, 1));
    EXPECT_EQ(pool.Get(), taken[1]);
    pool.Clear();
    EXPECT_THAT(std::tuple(pool.Count(), pool.Active(), destroyed), FieldsAre(2, 2, 2));
}

TEST_F(UtilitiesTest, ScenePoolsSkipWhatWasDestroyedAndCheckTheirTemplate) {
    engine::Node& parent = engine::CreateNode("parent");
    const engine::Template watched{"watched", [](engine::Node& node) { node.Add<EngineWatcher>(); }};
    TemplateObjectPool<EngineWatcher> pool(watched, {.parent = parent.AddChild("between")});
    const auto first = pool.Get();
    pool.Release(first);
    first->GetNode().DestroyNow();
    const auto second = pool.Get();
    second->GetNode().AddChild("deeper").Add<EngineWatcher>();
    EXPECT_THAT(ExtensionMethods::GetFirstComponents<EngineWatcher>(parent), ElementsAre(second));

    EXPECT_THROW(TemplateObjectPool<>(std::string_view("No/Such")), base::ArgumentException);
    EXPECT_THROW(TemplateObjectPool<EngineWatcher>(engine::Template{"bare", [](engine::Node&) {}}).Get(),
                 base::ArgumentException);

    ComponentObjectPool<EngineWatcher> components;
    components.Populate(2);
    EXPECT_THAT(components.SceneNode->Components(), SizeIs(2));
}

TEST_F(UtilitiesTest, AProxyIsMadeOnceAndSetUpBeforeItIsEnabled) {
    using namespace Native::NativeProxyUtility;
    int enablings = 0;
    auto& proxy = GetOrAddNativeProxy<EngineWatcher>("Receiver", [&](EngineWatcher& watcher) {
        watcher.Enabled.Subscribe(nullptr, [&] { ++enablings; });
    });
    EXPECT_EQ(&GetOrAddNativeProxy<EngineWatcher>("Receiver"), &proxy);
    EXPECT_EQ(enablings, 1);
    EXPECT_TRUE(RemoveNativeProxy<EngineWatcher>("Receiver"));
    EXPECT_FALSE(RemoveNativeProxy<EngineWatcher>("Receiver") || engine::Scene::Current().Find("Receiver"));
}

TEST_F(UtilitiesTest, StopwatchesReadTheRealClock) {
    using namespace Diagnostics::Performance;
    const TimeTracker tracker;
    StartExecution("load");
    clock->Advance(1.5);
    EndExecution("load");
    EXPECT_EQ(tracker.ToString(), "1500ms");
    EXPECT_TRUE(WasLogged("Performance: Execution of \"load\" took 1500 ms (15000000 ticks)"));
    clock->Advance(1);
    EXPECT_EQ(TryGetExecutionTimeSeconds("load"), 1.5);
    EXPECT_EQ(TryGetExecutionTimeTicks("other"), std::nullopt);
}

TEST_F(UtilitiesTest, KnowsItsPlatformAndWhatAFontLacks) {
    EXPECT_EQ(Platform::CurrentPlatformName(), "Android");
    EXPECT_EQ(Platform::GetPlatformName(Platform::MissingPlatformFile), "Unknown");
    EXPECT_EQ(FontUtility::ValidateText(engine::Font::Bold, "a\n\u00A0😀"), engine::Font::Bold);
    EXPECT_EQ(FontUtility::ValidateText(engine::Font::Bold, "a中"), engine::Font::Regular);
    EXPECT_TRUE(WasLogged("Unsupported character 中 (20013)"));
}

TEST_F(UtilitiesTest, APagesRepeatedWorkMayWaitForItsWholeBranchToOpen) {
    tests::PageProbe page;
    auto& section = page.AddSubFactory("Section");
    int runs = 0;
    section.ExecuteEvery([&] { ++runs; }, 0, true);
    page.Update();
    section.SetIsExpanded(true);
    page.Update();
    page.SetIsExpanded(false);
    page.Update();
    EXPECT_EQ(runs, 1);

    const auto slider = page.AddSlider("Speed", -2, [](float) { FAIL() << "The first value is no change."; });
    EXPECT_THAT(std::tuple(slider->LowValue(), slider->HighValue(), slider->Value()), FieldsAre(-2, 1, -2));
}

}  // namespace
}  // namespace Quorvel
