// The fuzz targets' temporary folders: a target that starts removes those of
// ended processes, however they ended, and leaves those of running ones.

#include "fuzz/ScratchDir.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/EnvironmentVariable.h"
#include "support/LayerTest.h"

namespace {

namespace fs = std::filesystem;

// The number of a process that has ended.
pid_t endedProcess()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

fs::path withFile(const fs::path& folder)
{
    fs::create_directories(folder / "writable");
    std::ofstream(folder / "writable" / "UserDefault.json") << "{}";
    return folder;
}

TEST(ScratchDirTest, FoldersOfEndedProcessesGoAndThoseOfRunningOnesStay)
{
    testing_support::TempDir tmp;
    testing_support::EnvironmentVariable variable("TMPDIR", tmp.path().c_str());
    const fs::path all = tmp.path() / "hall-fuzz";
    const std::string own = std::to_string(::getpid());
    const fs::path ended = withFile(all / ("layer-" + std::to_string(endedProcess())));
    const fs::path running = withFile(all / ("hallsim-" + std::to_string(::getppid())));
    const fs::path stale = withFile(all / ("layer-" + own));  // left by an ended process of this number
    const fs::path other = withFile(all / "notes");

    const fs::path made = fuzz::scratchDir("layer");
    EXPECT_EQ(made, stale);
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_TRUE(fs::is_empty(made));
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(running / "writable" / "UserDefault.json"));
    EXPECT_TRUE(fs::exists(other / "writable" / "UserDefault.json"));
    EXPECT_EQ(fuzz::scratchDir("hallsim"), all / ("hallsim-" + own));
    EXPECT_TRUE(fs::exists(made)) << "a folder of this process stays";
}

}  // namespace
