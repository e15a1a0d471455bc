#include <cerrno>

#include "engine/localization/localization.h"
#include "engine/storage/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "support/runtime_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using StorageTest = tests::RuntimeTest;

TEST_F(StorageTest, AWriteThatFailsAtAnyStepLeavesTheOldFile) {
    const std::string path = folder + "/new/file";
    WriteFileDurably(path, "old");
    for (const WriteStep failing : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        base::Static<WriteFaults>().inject = [=](WriteStep step, const std::string&) {
            return step == failing ? ENOSPC : 0;
        };
        EXPECT_THROW(WriteFileDurably(path, "new"), IoError);
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_FALSE(ReadFile(path + ".tmp"));
    }
}

TEST_F(StorageTest, PreferencesSurviveARestartWithTheirTypes) {
    Preferences().SetInt("count", 3);
    Preferences().SetFloat("whole", 2);
    Preferences().SetString("name", "Zoë");
    RestartRuntime();

    EXPECT_EQ(Preferences().GetInt("count"), 3);
    EXPECT_EQ(Preferences().GetFloat("whole"), 2);
    EXPECT_EQ(Preferences().GetString("name"), "Zoë");
    EXPECT_EQ(Preferences().GetInt("name", -1), -1);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideAndReported) {
    const std::string path = settings.paths.data + "/preferences.json";
    WriteFileDurably(path, "{\"count\": ");

    EXPECT_FALSE(Preferences().HasKey("count"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(ReadFile(path + ".damaged"), "{\"count\": ");
}

TEST_F(StorageTest, AMalformedAssetIsReportedByFileAndField) {
    const JsonField root = JsonField::Parse(R"({"items": [{"id": 1}, {"id": 1.5}]})", "shop.json");
    EXPECT_THAT([&] { root["items"].Items()[1]["id"].AsInt(); },
                ThrowsMessage<AssetError>("shop.json: items[1].id is not a whole number"));
    EXPECT_THAT([&] { root["name"]; }, ThrowsMessage<AssetError>("shop.json: name is missing"));
    EXPECT_THROW(JsonField::Parse(std::string(100'000, '[') + std::string(100'000, ']'), "deep"), AssetError);
}

TEST_F(StorageTest, CodecsMatchKnownValuesAndRefuseCutInput) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::string text(100'000, 'x');
    const std::string packed = Gzip(text);
    EXPECT_EQ(Gunzip(packed), text);
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), base::FormatException);
}

TEST_F(StorageTest, TheChosenLanguageSurvivesARestart) {
    WriteFileDurably(folder + "/texts/en/a.json", R"({"HELLO": "Hello {0}"})");
    WriteFileDurably(folder + "/texts/de/a.json", R"({"HELLO": "Hallo {0}"})");
    settings.paths.assets = folder;
    const LocalizedString greeting{"HELLO", {1.5f}};
    for (const char* expected : {"Hello 1.5", "Hallo 1.5"}) {
        RestartRuntime();
        Strings().Load("texts", {"en", "de"});
        EXPECT_EQ(greeting.ToString(), expected);
        Strings().Select(1);
    }
}

}  // namespace
}  // namespace engine
