// hallsim: plays the host. Reads commands, one a line, from the script named as
// its argument or from standard input, and prints what the layer prints and
// every call the layer makes on the host.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EscapedText.h"
#include "engine/FileUtils.h"
#include "engine/StandardStreams.h"
#include "tools/SimArgs.h"
#include "tools/Simulator.h"

namespace {

constexpr char kUsage[] = "usage: hallsim [SCRIPT | -]";

// The signals that end the simulator from outside.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// The process that runs the simulator, once started.
std::atomic<pid_t> runner{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

void passOn(int signal)
{
    const int saved = errno;
    if (const pid_t pid = runner.load(); pid > 0)
        ::kill(pid, signal);
    errno = saved;
}

// Waits for the child `pid` to end, then reaps it; false when a wait fails.
// The child is reaped only once no signal is passed on: until then its pid is
// its own and cannot be another process's. The handler runs between the
// steps of this one thread, never inside one, so it passes nothing on once
// `runner` is cleared.
bool awaitChild(pid_t pid, int& status)
{
    siginfo_t ended = {};
    while (::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) < 0)
        if (errno != EINTR)
            return false;
    runner = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return true;
}

// True when a read of `in` failed before its end; standard input, read through
// stdio, keeps the failure in stdin's error flag.
bool readFailed(std::istream& in) { return in.bad() || (&in == &std::cin && std::ferror(stdin)); }

// A script line as the same line of a plain script: without the CR of a CR LF
// ending and, on the first line, without a UTF-8 byte-order mark.
void readAsPlain(std::string& line, bool first)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (first && line.starts_with(kByteOrderMark))
        line.erase(0, kByteOrderMark.size());
}

// A fresh "hallsim-…" folder of the user's own (0700) in the temporary
// directory, TMPDIR else /tmp; nothing, after one line on standard error, when
// it cannot be made there.
std::optional<std::filesystem::path> makeWritableDir()
{
    const char* set = std::getenv("TMPDIR");
    const std::string tmp = set && *set ? set : "/tmp";
    std::string name = (std::filesystem::path(tmp) / "hallsim-XXXXXX").string();
    if (!::mkdtemp(name.data())) {
        std::cerr << "hallsim: cannot make a folder in the temporary directory " << engine::escapeText(tmp) << ": "
                  << std::strerror(errno) << "\n";
        return std::nullopt;
    }
    return name;
}

// Makes the writable folder `writable` and forks: the child returns nothing
// and goes on to run the simulator; the parent waits for it, then removes
// `writable`, however the child ended (a
// signal, a closed pipe, a crash), and gives its exit status. The ending
// signals are passed on to the child (one inherited ignored stays ignored)
// while it lives; a child ended by a signal ends the parent by the same
// signal, and the child ends when the parent does, SIGKILL too.
std::optional<int> superviseChild(std::filesystem::path& writable)
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : kEndingSignals)
        sigaddset(&ending, signal);
    sigset_t before;
    // Held until the handlers are in place, so that none is lost and none
    // leaves the folder behind.
    sigprocmask(SIG_BLOCK, &ending, &before);
    std::optional<std::filesystem::path> made = makeWritableDir();
    if (!made)
        return 1;
    writable = std::move(*made);
    // An ignored SIGCHLD, inherited from the caller, would reap the child
    // unwaited, and its status would be lost.
    std::signal(SIGCHLD, SIG_DFL);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    std::error_code ignored;
    if (pid < 0) {
        std::cerr << "hallsim: cannot start the simulator: " << std::strerror(errno) << "\n";
        std::filesystem::remove_all(writable, ignored);
        return 1;
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent ended before the line above.
        if (::getppid() != parent)
            std::_Exit(1);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        return std::nullopt;
    }
    runner = pid;
    struct sigaction pass = {};
    pass.sa_handler = passOn;
    sigemptyset(&pass.sa_mask);
    for (const int signal : kEndingSignals) {
        struct sigaction inherited = {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
            sigaction(signal, &pass, nullptr);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);

    int status = 0;
    const bool waited = awaitChild(pid, status);
    const int waitError = errno;
    std::filesystem::remove_all(writable, ignored);
    if (!waited) {
        std::cerr << "hallsim: cannot wait for the simulator: " << std::strerror(waitError) << "\n";
        return 1;
    }
    if (!WIFSIGNALED(status))
        return WEXITSTATUS(status);
    const int signal = WTERMSIG(status);
    // A core of the child's is not to be overwritten by one of this process.
    if (!WCOREDUMP(status)) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return 128 + signal;
}

}  // namespace

int main(int argc, char** argv)
{
    engine::holdClosedStandardStreams();
    if (argc > 2) {
        std::cerr << kUsage << "\n";
        return 2;
    }
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage << "\n" << hallsim::commandSummary();
        return engine::standardOutputWritten("hallsim") ? 0 : 1;
    }
    // "-" is standard input, as no argument is; "./-NAME" names a file so named.
    if (argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0') {
        std::cerr << "hallsim: unknown option " << hallsim::brief(argv[1]) << "\n" << kUsage << "\n";
        return 2;
    }
    if (argc == 2 && std::string_view(argv[1]) == "-")
        argc = 1;
    std::ifstream file;
    std::istream* in = &std::cin;
    if (argc > 1) {
        std::error_code error;
        if (std::filesystem::is_directory(argv[1], error)) {
            std::cerr << "hallsim: cannot read " << hallsim::brief(argv[1]) << ": it is a folder\n";
            return 1;
        }
        file.open(argv[1]);
        if (!file) {
            std::cerr << "hallsim: cannot read " << hallsim::brief(argv[1]) << ": " << std::strerror(errno) << "\n";
            return 1;
        }
        in = &file;
    }
    std::filesystem::path writable;
    if (const std::optional<int> status = superviseChild(writable))
        return *status;
    {
        hallsim::Simulator sim(std::cout, writable);
        if (const std::optional<std::string> missing = engine::missingResourceFolderLine("hallsim", sim.resourceRoot()))
            std::cerr << *missing << "\n";
        std::string line;
        for (bool first = true; std::getline(*in, line); first = false) {
            readAsPlain(line, first);
            if (!sim.execute(line) || !std::cout)
                break;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(writable, ignored);
    if (!engine::standardOutputWritten("hallsim"))
        return 1;
    if (readFailed(*in)) {
        std::cerr << "hallsim: cannot read " << (argc > 1 ? hallsim::brief(argv[1]) : "the standard input") << "\n";
        return 1;
    }
    return 0;
}
