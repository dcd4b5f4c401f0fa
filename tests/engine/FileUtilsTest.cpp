/*
 * Checks how file names are resolved, read and written, using real files in a scratch directory.
 * The fixture points the object under test at a writable directory and a resource root inside that
 * directory, and a small helper places files where a test wants them. Reads try the search paths,
 * then the root, then the writable directory, while writes under relative names go to the writable
 * directory. The last test needs no fixture and covers how the resource root is chosen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchDir.h"
#include "engine/FileUtils.h"
#include "support/EnvironmentVariable.h"

namespace {

namespace fs = std::filesystem;

// Creates missing parent directories, so a test can name any depth. Binary mode keeps the bytes as
// given on platforms that translate line ends.
void put(const fs::path& file, const std::string& data)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << data;
}

class FileUtilsTest : public ::testing::Test {
protected:
    FileUtilsTest() : files(dir.path() / "writable" / "nested", dir.path() / "res") {}

    fs::path res(const std::string& rel) const { return dir.path() / "res" / rel; }

    // Must stay ahead of `files`: members are built in order of declaration, and the constructor
    // needs this path.
    engine_test::ScratchDir dir;
    engine::FileUtils files;
};

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsInSlash)
{
    const std::string& w = files.getWritablePath();
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.back(), '/');
    EXPECT_TRUE(fs::is_directory(w));
    // Compares the directories themselves and not their spelling, since one of the two paths has a
    // trailing slash.
    EXPECT_TRUE(fs::equivalent(w, dir.path() / "writable" / "nested"));
}

TEST_F(FileUtilsTest, RelativeNamesFollowSearchPathsThenRootThenWritable)
{
    const fs::path absoluteDir = dir.path() / "elsewhere";
    // Each name tests one step of the search. "both.txt" lies in two search paths and the one
    // added first wins; "dup.txt" lies in the root and the writable directory and the root wins;
    // "saved.txt" is found only in the last place tried.
    put(res("scripts/src/both.txt"), "src");
    put(res("scripts/res/both.txt"), "res");
    put(res("scripts/res/only-res.txt"), "res");
    put(res("root.txt"), "root");
    put(absoluteDir / "abs.txt", "abs");
    put(fs::path(files.getWritablePath()) / "saved.txt", "saved");
    put(res("dup.txt"), "root");
    put(fs::path(files.getWritablePath()) / "dup.txt", "writable");

    files.addSearchPath("scripts/src/");
    files.addSearchPath("scripts/res/");
    files.addSearchPath(absoluteDir.string());
    EXPECT_EQ(files.getSearchPaths().size(), 3u);

    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"both.txt", "src"},  {"only-res.txt", "res"}, {"abs.txt", "abs"},
        {"root.txt", "root"}, {"dup.txt", "root"},     {"saved.txt", "saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(files.isFileExist(c.name));
        EXPECT_EQ(files.getDataFromFile(c.name), std::optional<std::string>(c.content));
    }
    EXPECT_FALSE(files.fullPathForFilename("missing.txt"));
    // An empty name finds nothing, although joined to a search path it would name an existing
    // directory.
    EXPECT_FALSE(files.fullPathForFilename(""));
    // A directory is not a file.
    EXPECT_FALSE(files.isFileExist("scripts"));
}

TEST_F(FileUtilsTest, AbsolutePathsAreUsedAsTheyStand)
{
    const fs::path file = dir.path() / "abs" / "a.bin";
    put(file, "x");
    EXPECT_EQ(files.fullPathForFilename(file.string()), file.generic_string());
    EXPECT_FALSE(files.fullPathForFilename((dir.path() / "abs" / "none").string()));
}

TEST_F(FileUtilsTest, SizeAndBinaryData)
{
    // The explicit length is needed because the text contains a zero byte, where construction from
    // a plain C string would stop after "a".
    const std::string bytes("a\0b\xff\n", 5);
    put(res("blob.bin"), bytes);
    EXPECT_EQ(files.getFileSize("blob.bin"), 5);
    EXPECT_EQ(files.getDataFromFile("blob.bin"), bytes);
    EXPECT_FALSE(files.getFileSize("none.bin"));
    EXPECT_FALSE(files.getDataFromFile("none.bin"));
}

TEST_F(FileUtilsTest, WholeFileReadsGiveNothingForWhatIsNotAReadableFile)
{
    const std::string bytes = std::string(100000, 'x') + std::string("\0\xff", 2);
    put(res("big.bin"), bytes);
    EXPECT_EQ(engine::readWholeFile(res("big.bin")), bytes);
    put(res("empty.bin"), "");
    // An empty file gives an empty string, which is distinct from the missing value given for an
    // absent file or a directory.
    EXPECT_EQ(engine::readWholeFile(res("empty.bin")), "");
    EXPECT_EQ(engine::readWholeFile(res("none.bin")), std::nullopt);
    EXPECT_EQ(engine::readWholeFile(dir.path()), std::nullopt);
}

TEST_F(FileUtilsTest, WriteAndAppend)
{
    EXPECT_TRUE(files.writeStringToFile("one\n", "log.txt"));
    EXPECT_TRUE(files.appendStringToFile("two\n", "log.txt"));
    // Appending creates the file when there is none yet.
    EXPECT_TRUE(files.appendStringToFile("new\n", "fresh.txt"));
    EXPECT_EQ(files.getDataFromFile("log.txt"), "one\ntwo\n");
    EXPECT_EQ(files.getDataFromFile(files.getWritablePath() + "fresh.txt"), "new\n");
    // Writing replaces the old content: the result is "again", with nothing left of the longer
    // text before it.
    EXPECT_TRUE(files.writeStringToFile("again", "log.txt"));
    EXPECT_EQ(files.getDataFromFile("log.txt"), "again");

    const fs::path absolute = dir.path() / "out.txt";
    EXPECT_TRUE(files.writeStringToFile("abs", absolute.string()));
    EXPECT_EQ(files.getDataFromFile(absolute.string()), "abs");
}

TEST_F(FileUtilsTest, FailedWritesReturnFalse)
{
    // Missing directories are not created for a write, so the call fails.
    EXPECT_FALSE(files.writeStringToFile("x", "no/such/dir/file.txt"));
    EXPECT_FALSE(files.appendStringToFile("x", "no/such/dir/file.txt"));
    EXPECT_FALSE(files.writeStringToFile("x", ""));
    // The writable directory itself is not a file.
    EXPECT_FALSE(files.writeStringToFile("x", files.getWritablePath()));
}

TEST(ResourceRootTest, TheEnvironmentSetsItElseTheBuiltInOneStands)
{
    const struct {
        const char* set;  // null: unset
        fs::path root;
    } cases[] = {
        {nullptr, "/built/in/res"},
        {"", "/built/in/res"},
        {"/moved/res", "/moved/res"},
        {"relative/res", fs::current_path() / "relative/res"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set ? c.set : "(unset)");
        testing_support::EnvironmentVariable variable("LAYER_RES_DIR", c.set);
        EXPECT_EQ(engine::resourceRoot("/built/in/res"), c.root);
    }
}

}  // namespace
