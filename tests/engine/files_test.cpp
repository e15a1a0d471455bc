/*
 * Checks reading, durable writing and the saving of preferences against a real file system with
 * awkward entries planted in it: pipes, devices, links, directories and oversized files. A read of
 * something unsuitable must end in an error code instead of blocking. Writes go by way of a
 * neighbour with .tmp added to the name, so several tests plant something there or check that
 * nothing is left.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

#include "engine/storage/preferences.h"
#include "support/runtime_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using FilesTest = tests::RuntimeTest;

// Gives the errno value carried by the IoError, or 0 when the read does not throw. A missing file
// also gives 0, because ReadFile returns an empty optional for it.
int ReadErrorOf(const std::string& path) {
    try {
        ReadFile(path);
    } catch (const IoError& error) {
        return error.Code();
    }
    return 0;
}

TEST_F(FilesTest, OnlyRegularFilesOfASaneSizeAreReadAndNothingWaits) {
    const std::string regular = folder + "/regular";
    WriteFileDurably(regular, "text");
    fs::create_symlink(regular, folder + "/linked");
    EXPECT_EQ(ReadFile(folder + "/linked"), "text");
    EXPECT_FALSE(ReadFile(folder + "/missing"));

    // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero never reaches
    // an end, so a reader that did not look at the kind of file first would hang here.
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder + "/endless");
    fs::create_directory(folder + "/folder");
    for (const char* name : {"/pipe", "/endless", "/folder"})
        EXPECT_EQ(ReadErrorOf(folder + name), EINVAL) << name;

    const std::string large = folder + "/large";
    WriteFileDurably(large, "");
    // Resizing sets the length without building the content in memory. One byte over the limit is
    // refused, while exactly MaxReadBytes is still read.
    fs::resize_file(large, MaxReadBytes + 1);
    EXPECT_EQ(ReadErrorOf(large), EFBIG);
    fs::resize_file(large, MaxReadBytes);
    EXPECT_EQ(ReadFile(large)->size(), MaxReadBytes);
}

TEST_F(FilesTest, PreferencesThatAreNoFileAreKeptAsideWithoutWaiting) {
    const std::string path = settings.paths.data + "/preferences.json";
    // The pipe has to be in place before the first query, which must report an error and go on
    // with no keys.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_FALSE(Preferences().HasKey("count"));
    EXPECT_EQ(Preferences().Unreadable(), std::nullopt);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("not a regular file")));
    Preferences().SetInt("count", 3);
    EXPECT_TRUE(Preferences().Save());
    // The pipe is renamed, not deleted, which frees its name for the new file.
    EXPECT_TRUE(fs::is_fifo(path + ".damaged"));
    EXPECT_THAT(ReadFile(path).value_or(""), HasSubstr("count"));
}

TEST_F(FilesTest, NothingIsWrittenThatWouldBeTooLargeToReadBack) {
    const std::string path = settings.paths.data + "/file";
    WriteFileDurably(path, "old");
    const std::string tooLarge(MaxReadBytes + 1, 'x');
    EXPECT_THAT(
        [&] { WriteFileDurably(path, tooLarge); },
        testing::ThrowsMessage<IoError>(AllOf(HasSubstr(path + ": "), HasSubstr("larger than 64 MB"))));
    // The refusal must come before the old file is touched.
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // Dropping one character leaves exactly MaxReadBytes, the largest size accepted.
    WriteFileDurably(path, tooLarge.substr(1));
    EXPECT_EQ(ReadFile(path)->size(), MaxReadBytes);
}

TEST_F(FilesTest, AWriteNeverGoesThroughALinkOrIntoAnotherName) {
    const std::string outside = folder + "/outside";
    const std::string path = settings.paths.data + "/supermarket_save";
    using Link = void (*)(const fs::path& to, const fs::path& at);
    // The name is cleared first because a link cannot be created over an existing entry, and the
    // outside file is written before linking because a hard link needs an existing target.
    const auto plant = [&](Link link, const std::string& at) {
        fs::remove(at);
        WriteFileDurably(outside, "precious");
        link(outside, at);
    };
    // Two kinds of link at two names make four cases. In each the link itself must be replaced:
    // writing through it would turn "precious" into "mine".
    for (const Link link : {Link{fs::create_symlink}, Link{fs::create_hard_link}}) {
        for (const std::string& at : {path + ".tmp", path}) {
            plant(link, at);
            WriteFileDurably(path, "mine");
            EXPECT_EQ(ReadFile(path), "mine");
            EXPECT_EQ(ReadFile(outside), "precious");
            // The status of the entry itself is asked for, since a plain exists follows links and
            // would miss a dangling one.
            EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
        }
    }

    // A link to where nothing is yet must not create a file there either.
    const std::string preferences = settings.paths.data + "/preferences.json";
    fs::remove(outside);
    fs::create_symlink(outside, preferences + ".tmp");
    Preferences().SetInt("count", 3);
    EXPECT_TRUE(Preferences().Save());
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_THAT(*ReadFile(preferences), HasSubstr("count"));
}

TEST_F(FilesTest, AFailedWriteNamesTheFileThatFailed) {
    const std::string path = folder + "/slot";
    fs::create_directory(path + ".tmp");
    EXPECT_THAT([&] { WriteFileDurably(path, "new"); },
                testing::ThrowsMessage<IoError>(AllOf(HasSubstr("slot.tmp"), HasSubstr("directory"))));
    fs::remove(path + ".tmp");
    // Now the temporary name is free and the final one is taken by a directory that is not empty,
    // so the error must name the slot itself and no temporary file may stay behind.
    fs::create_directories(path + "/inside");
    EXPECT_THAT([&] { WriteFileDurably(path, "new"); },
                testing::ThrowsMessage<IoError>(AllOf(HasSubstr(path + ":"), HasSubstr("directory"))));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

}  // namespace
}  // namespace engine
