#include "app/folders.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "support/runtime_test.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using FoldersTest = tests::RuntimeTest;

TEST_F(FoldersTest, TheDataFolderStaysLockedWhenItIsRemovedAndMadeAgain) {
    const std::string data = settings.paths.data;
    DataFolderLock lock(data);
    lock.KeepAcrossRemoval();
    EXPECT_THAT([&] { DataFolderLock second(data); }, ThrowsMessage<base::Error>(HasSubstr("Another copy")));

    fs::remove_all(data);
    engine::WriteFileDurably(data + "/supermarket_save", "saved");
    EXPECT_TRUE(fs::exists(data + "/.lock"));
    EXPECT_THAT([&] { DataFolderLock second(data); }, ThrowsMessage<base::Error>(HasSubstr("Another copy")));

    // A copy that came in while the folder was gone keeps it, and this one makes nothing more there.
    fs::remove_all(data);
    const DataFolderLock other(data);
    EXPECT_THAT([&] { engine::WriteFileDurably(data + "/cache/file", "mine"); },
                ThrowsMessage<engine::IoError>(HasSubstr("another copy")));
    EXPECT_FALSE(fs::exists(data + "/cache/file"));
}

TEST_F(FoldersTest, ALinkAtTheLockIsNotFollowed) {
    const std::string data = settings.paths.data;
    fs::create_symlink(folder + "/elsewhere", data + "/.lock");
    EXPECT_THROW(DataFolderLock lock(data), engine::IoError);
    EXPECT_FALSE(fs::exists(folder + "/elsewhere"));
}

}  // namespace
}  // namespace app
