// The fuzz targets' temporary folders: in a folder of the user's own, which a
// target that starts checks before it reads or removes anything there; it
// then removes the folders of ended processes, however they ended, and
// leaves those of running ones and everything it did not make.

#include "fuzz/ScratchDir.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "engine/EscapedText.h"
#include "support/EnvironmentVariable.h"
#include "support/LayerTest.h"

namespace {

namespace fs = std::filesystem;

// The number of a process that has ended.
pid_t endedProcess()
{
    // The child leaves through _exit, so it runs none of the test program's exit handlers and
    // flushes no buffers copied from the parent. The wait then reaps it: until that is done, an
    // ended child still holds its number.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// The file lies two levels down, so only a recursive removal can get rid of the folder. The
// returned path lets a caller create and name a folder in one expression; the table of makers
// below ignores it.
fs::path withFile(const fs::path& folder)
{
    fs::create_directories(folder / "writable");
    std::ofstream(folder / "writable" / "UserDefault.json") << "{}";
    return folder;
}

// The tests build the expected path themselves rather than ask scratchDir for it. For user 1000 it
// is hall-fuzz-1000 under the temporary directory.
fs::path folderOfAll(const fs::path& tmp) { return tmp / ("hall-fuzz-" + std::to_string(::getuid())); }

// lstat reports on a link itself, not on its target. The mask keeps the set-id and sticky bits
// along with the permissions, so a comparison with 0700 also fails if one of those is set. A path
// that cannot be read gives 0.
unsigned modeOf(const fs::path& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(ScratchDirTest, FoldersOfEndedProcessesGoAndThoseOfRunningOnesStay)
{
    testing_support::TempDir tmp;
    testing_support::EnvironmentVariable variable("TMPDIR", tmp.path().c_str());
    const fs::path all = folderOfAll(tmp.path());
    const std::string ended = std::to_string(endedProcess());
    const std::string own = std::to_string(::getpid());
    // The mode of a new directory depends on the umask and is often 0755, which scratchDir refuses
    // as open to others. Hence the permissions are set explicitly before it is called.
    fs::create_directory(all);
    fs::permissions(all, fs::perms::owner_all);
    const fs::path outside = withFile(tmp.path() / "outside");

    // With 4321 as the ended number, layer-4321 must go, while layer-4321x, layer--4321 and -4321
    // must stay. The parent's number stands for a running process.
    const struct {
        std::string name;
        std::function<void(const fs::path&)> make;
        bool stays;
    } entries[] = {
        {"layer-" + ended, withFile, false},
        {"zuzu_on_message-" + ended, withFile, false},
        {"hallsim-" + std::to_string(::getppid()), withFile, true},
        // Only names that scratchDir makes.
        {"notes", withFile, true},
        {"Layer-" + ended, withFile, true},
        {"layer-" + ended + "x", withFile, true},
        {"layer--" + ended, withFile, true},
        {"-" + ended, withFile, true},
        // Only real folders, and no link followed.
        {"rich_markup-" + ended, [&](const fs::path& at) { fs::create_directory_symlink(outside, at); }, true},
        {"zzbuffer-" + ended, [](const fs::path& at) { std::ofstream(at) << "x"; }, true},
    };
    for (const auto& entry : entries)
        entry.make(all / entry.name);
    // Process numbers are reused, so a folder with this process's number can exist before its
    // first call. A check for a running process alone would keep its old contents; the first call
    // has to return it empty.
    const fs::path stale = withFile(all / ("layer-" + own));  // left by an ended process of this number

    const fs::path made = fuzz::scratchDir("layer");
    EXPECT_EQ(made, stale);
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_TRUE(fs::is_empty(made));
    EXPECT_EQ(modeOf(made), 0700u);
    // symlink_status looks at the entry itself, so the link counts as present whatever has become
    // of its target.
    for (const auto& entry : entries)
        EXPECT_EQ(fs::exists(fs::symlink_status(all / entry.name)), entry.stays) << entry.name;
    // Removal that went through the link would have deleted this file.
    EXPECT_TRUE(fs::exists(outside / "writable" / "UserDefault.json"));
    // A second call under another name sweeps again and must spare the first folder, as its
    // process is still running.
    EXPECT_EQ(fuzz::scratchDir("hallsim"), all / ("hallsim-" + own));
    EXPECT_TRUE(fs::exists(made)) << "a folder of this process stays";
}

TEST(ScratchDirTest, TheFolderOfAllIsTheUsersAndClosedToOthers)
{
    // Here nothing exists beforehand, so scratchDir has to create the common folder with mode 0700
    // itself.
    testing_support::TempDir tmp;
    testing_support::EnvironmentVariable variable("TMPDIR", tmp.path().c_str());
    EXPECT_EQ(fuzz::scratchDir("layer").parent_path(), folderOfAll(tmp.path()));
    EXPECT_EQ(modeOf(folderOfAll(tmp.path())), 0700u);
}

// Another user's link or folder, or surroundings that give no folder: one
// line, status 1, and nothing in or beyond the folder is touched.
TEST(ScratchDirDeathTest, AFolderOfAllThatIsNotTheUsersOwnStopsTheTarget)
{
    testing_support::TempDir tmp;
    const fs::path all = folderOfAll(tmp.path());
    const fs::path victim = tmp.path() / "victim";
    // This is bait: it is named like the folder of an ended process, so a sweep that followed the
    // link to victim would delete it.
    const fs::path planted = withFile(victim / ("layer-" + std::to_string(endedProcess())));
    const std::string refused = "fuzz: refusing the folder " + engine::quoteForDump(all.native()) + ": ";

    const struct {
        const char* name;
        std::function<bool()> make;  // false when it cannot be made here
        // It differs in the last case alone, where TMPDIR names a plain file and the message comes
        // from the system's error instead of the refusal.
        std::string tmpdir;
        std::string line;
    } cases[] = {
        {"a link to a folder",
         [&] {
             fs::create_directory_symlink(victim, all);
             return true;
         },
         tmp.path(), refused + "it is a link\n"},
        {"a file", [&] { return static_cast<bool>(std::ofstream(all) << "x"); }, tmp.path(),
         refused + "it is not a folder\n"},
        {"a folder that others may enter",
         [&] {
             fs::create_directory(all);
             fs::permissions(all,
                             fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                 | fs::perms::others_read | fs::perms::others_exec);
             return true;
         },
         tmp.path(), refused + "other users have access to it\n"},
        {"a folder of another user",
         [&] {
             fs::create_directory(all);
             fs::permissions(all, fs::perms::owner_all);
             // Giving a folder away needs privileges. Without them chown fails, and the loop
             // reports the case as not checked rather than failed.
             return ::chown(all.c_str(), ::getuid() + 1, ::getgid()) == 0;
         },
         tmp.path(), refused + "it belongs to another user\n"},
        {"a temporary directory that is a file", [&] { return static_cast<bool>(std::ofstream(all) << "x"); },
         all.native(), "fuzz: no temporary directory: Not a directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // Each case starts with nothing at this path. remove_all deletes a link without entering
        // it, so victim outlives the first case.
        fs::remove_all(all, ignored);
        if (!c.make()) {
            std::cout << "not checked here: " << c.name << "\n";
            continue;
        }
        testing_support::EnvironmentVariable variable("TMPDIR", c.tmpdir.c_str());
        // The statement runs in a child process, which inherits TMPDIR from here, so its exit does
        // not end the test program. Eq compares the whole error output, and one extra line would
        // fail.
        EXPECT_EXIT(fuzz::scratchDir("layer"), testing::ExitedWithCode(1), testing::Eq(c.line));
        EXPECT_TRUE(fs::exists(planted / "writable" / "UserDefault.json"));
        EXPECT_FALSE(fs::exists(victim / ("layer-" + std::to_string(::getpid()))));
    }
    std::error_code ignored;
    fs::remove_all(all, ignored);
}

}  // namespace
