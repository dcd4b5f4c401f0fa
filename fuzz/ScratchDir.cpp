#include "fuzz/ScratchDir.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// False only for a folder "…-PID" whose process no longer runs.
bool ownerRuns(const std::string& folder)
{
    const std::size_t dash = folder.rfind('-');
    if (dash == std::string::npos)
        return true;
    pid_t pid = 0;
    const char* end = folder.data() + folder.size();
    const auto [stop, ec] = std::from_chars(folder.data() + dash + 1, end, pid);
    if (ec != std::errc() || stop != end || pid <= 0)
        return true;
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

fs::path scratchDir(std::string_view name)
{
    const fs::path all = fs::temp_directory_path() / "hall-fuzz";
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(all, ignored))
        if (!ownerRuns(entry.path().filename().string()))
            fs::remove_all(entry.path(), ignored);
    // A folder of this process's number is left by an ended one.
    const fs::path dir = all / (std::string(name) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir, ignored);
    fs::create_directories(dir);
    return dir;
}

}  // namespace fuzz
