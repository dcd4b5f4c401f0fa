#include "fuzz/ScratchDir.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "engine/EscapedText.h"
#include "fuzz/FuzzCheck.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Ends the process with one line. Not exit(): libFuzzer would take an exit
// during a run for the target's fault and keep the input as a crash.
[[noreturn]] void stop(const std::string& line)
{
    std::fprintf(stderr, "fuzz: %s\n", line.c_str());
    std::_Exit(1);
}

std::string quoted(const fs::path& path) { return engine::quoteForDump(path.native()); }

[[noreturn]] void cannotMake(const fs::path& folder, const std::error_code& error)
{
    stop("cannot make the folder " + quoted(folder) + ": " + error.message());
}

bool isTargetName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The process of a folder name "NAME-PID" as scratchDir makes them, else nothing.
std::optional<pid_t> processOf(std::string_view folder)
{
    const std::size_t dash = folder.find('-');
    if (dash == std::string_view::npos || !isTargetName(folder.substr(0, dash)))
        return std::nullopt;
    const std::string_view digits = folder.substr(dash + 1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    pid_t pid = 0;
    const char* last = digits.data() + digits.size();
    const auto [at, ec] = std::from_chars(digits.data(), last, pid);
    if (ec != std::errc() || at != last || pid <= 0)
        return std::nullopt;
    return pid;
}

bool hasEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Why `path` is not a folder of the user's own, itself and not through a
// link; empty when it is one. With `closed`, no one else may have any access.
std::string notOwnFolder(const fs::path& path, bool closed)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return std::strerror(errno);
    if (S_ISLNK(st.st_mode))
        return "it is a link";
    if (!S_ISDIR(st.st_mode))
        return "it is not a folder";
    if (st.st_uid != ::getuid())
        return "it belongs to another user";
    if (closed && (st.st_mode & 077) != 0)
        return "other users have access to it";
    return {};
}

// The user's folder of all the targets' folders, made when absent.
fs::path ownFolderOfAll()
{
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    if (error)
        stop("no temporary directory: " + error.message());
    const fs::path all = temp / ("hall-fuzz-" + std::to_string(::getuid()));
    if (::mkdir(all.c_str(), 0700) != 0 && errno != EEXIST)
        cannotMake(all, std::error_code(errno, std::generic_category()));
    if (const std::string why = notOwnFolder(all, true); !why.empty())
        stop("refusing the folder " + quoted(all) + ": " + why);
    return all;
}

// Removes the folders of ended processes; an entry of another kind or owner
// stays, and no link is followed.
void removeEnded(const fs::path& all)
{
    std::error_code error;
    for (fs::directory_iterator it(all, error), end; !error && it != end; it.increment(error)) {
        const fs::path& entry = it->path();
        const std::optional<pid_t> pid = processOf(entry.filename().native());
        std::error_code ignored;
        if (pid && hasEnded(*pid) && notOwnFolder(entry, false).empty())
            fs::remove_all(entry, ignored);
    }
    if (error)
        stop("cannot read the folder " + quoted(all) + ": " + error.message());
}

}  // namespace

fs::path scratchDir(std::string_view name)
{
    require(isTargetName(name), "a scratch folder is named after a target");
    const fs::path all = ownFolderOfAll();
    removeEnded(all);
    // A folder of this process's number is left by an ended one.
    const fs::path dir = all / (std::string(name) + "-" + std::to_string(::getpid()));
    std::error_code error;
    fs::remove_all(dir, error);
    if (!error && ::mkdir(dir.c_str(), 0700) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        cannotMake(dir, error);
    return dir;
}

}  // namespace fuzz
