// hallsim as a person runs it: its arguments, and its temporary writable
// folder, which goes however the program ends.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/LayerTest.h"
#include "tools/Simulator.h"

// POSIX leaves this declaration to the program. The Hallsim constructor copies the test's
// environment from it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] = "usage: hallsim [SCRIPT | -]\n";
// bash rather than sh, because the SIGCHLD test needs a shell that passes an ignored SIGCHLD on
// across exec.
constexpr char kShell[] = "/bin/bash";

// hallsim started with its standard streams on pipes and TMPDIR set to a
// folder of the test's own; through `shell`, when given, a shell line that
// starts it as "$0" "$@" (a redirection, a trap, a folder to start in).
class Hallsim {
public:
    // Starts the program at once and throws when the pipes or the process cannot be made. The
    // texts in `env` have the form NAME=value.
    Hallsim(const std::vector<std::string>& args, const fs::path& tmp, const std::vector<std::string>& env = {},
            const std::string& shell = {})
    {
        int in[2], out[2], err[2];
        // Close-on-exec keeps the raw pipe ends out of the program, while the copies that dup2
        // makes on 0, 1 and 2 stay open. Without it the program would hold the write end of its
        // own standard input and never see it end.
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        // The test's own handlers and mask are not the program's.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        // An ignored signal stays ignored across exec, and the fixture ignores SIGPIPE. Without
        // this reset the program would not die of SIGPIPE when its output is closed.
        posix_spawnattr_setsigdefault(&attributes, &all);
        // The mask and the default set above count only when their flags are set here.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        std::vector<std::string> argv;
        // bash -c takes the word after the shell line as $0 and the rest as $@. With the argument
        // "-" the call is /bin/bash -c LINE PROGRAM -, so "$0" is the program and "$@" is the
        // dash.
        if (!shell.empty())
            argv = {kShell, "-c", shell};
        argv.emplace_back(HALLSIM_PROGRAM);
        argv.insert(argv.end(), args.begin(), args.end());
        // The test's TMPDIR replaces the inherited one, which the loop leaves out. The other texts
        // of `env` stand ahead of the inherited ones, so a lookup that takes the first match finds
        // the test's value.
        std::vector<std::string> envp{"TMPDIR=" + tmp.string()};
        envp.insert(envp.end(), env.begin(), env.end());
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).rfind("TMPDIR=", 0) != 0)
                envp.emplace_back(*e);
        // posix_spawn returns its error number instead of setting errno, and takes a path without
        // searching PATH. The pointer arrays are temporaries that live until the call is over; the
        // strings they point into belong to argv and envp.
        const int spawned
            = posix_spawn(&pid_, argv[0].c_str(), &actions, &attributes, pointers(argv).data(), pointers(envp).data());
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        // The test keeps only its own ends. A copy of out[1] or err[1] left open here would keep
        // drain() from ever reaching the end of the output.
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
        if (spawned != 0)
            throw std::runtime_error("hallsim did not start");
    }
    // A program not yet waited for is killed and reaped, so a test that stops at a failed
    // assertion does not leave it running. After wait() pid_ is -1, which keeps the signal from
    // reaching a process that has since been given the same number.
    ~Hallsim()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (int fd : {in_, out_, err_})
            if (fd >= 0)
                ::close(fd);
    }
    // A copy would close the same descriptors and kill the same process a second time.
    Hallsim(const Hallsim&) = delete;
    Hallsim& operator=(const Hallsim&) = delete;

    pid_t pid() const { return pid_; }
    // The assertion also fails on a partial write. It returns from this function only, so the
    // calling test carries on.
    void write(const std::string& text) { ASSERT_EQ(::write(in_, text.data(), text.size()), ssize_t(text.size())); }
    void closeInput() { closeFd(in_); }
    void closeOutput() { closeFd(out_); }

    // The next line of standard output, "" when none comes within 30 s.
    std::string readLine()
    {
        std::string line;
        // Reads byte by byte, so nothing after the newline is taken from the pipe and later output
        // is left for finish().
        for (char c = 0; c != '\n';) {
            pollfd ready{out_, POLLIN, 0};
            // The 30 s apply to the wait for one byte, not to the whole line. At the end of the
            // output read() gives 0, and a line without its newline is dropped.
            if (::poll(&ready, 1, 30'000) != 1 || ::read(out_, &c, 1) != 1)
                return {};
            line += c;
        }
        return line;
    }

    // Standard output and error to their end, then the wait status.
    int finish(std::string* out = nullptr, std::string* err = nullptr)
    {
        // The end of its input lets a program that waits for commands finish; with the input still
        // open, the drain below could wait forever.
        closeInput();
        const std::string printed = drain(out_);
        const std::string errors = drain(err_);
        if (out)
            *out = printed;
        if (err)
            *err = errors;
        // Waiting comes after the draining: a program with more output than a pipe holds would
        // block in its write and not end.
        return wait();
    }

    // The wait status, its standard input left open.
    int wait()
    {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Tells the destructor that the process has been reaped.
        pid_ = -1;
        return status;
    }

private:
    // The pointers lead into the strings of `texts`, which must outlive them and stay unchanged.
    // The null at the end is how posix_spawn finds the end of an argument or environment list.
    static std::vector<char*> pointers(std::vector<std::string>& texts)
    {
        std::vector<char*> out;
        for (std::string& t : texts)
            out.push_back(t.data());
        out.push_back(nullptr);
        return out;
    }
    // The -1 makes a second close do nothing, as when a test closes the output itself and the
    // destructor comes to it later.
    static void closeFd(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    // Reads until no process holds the write end any more. A descriptor already closed, -1, gives
    // an empty text, so finish() also works after closeOutput().
    static std::string drain(int fd)
    {
        std::string text;
        char chunk[4096];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, chunk, sizeof chunk)) > 0;)
            text.append(chunk, static_cast<std::size_t>(n));
        return text;
    }

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
};

// A wait status holds either an exit code or a signal, so the kind is checked before the value is
// read.
bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
bool endedBy(int status, int signal) { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }

// Gives names without their folder, in no set order.
std::vector<fs::path> entries(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found.push_back(entry.path().filename());
    return found;
}

// Gives each test a temporary folder that serves as the program's TMPDIR, so a test can list what
// the program made there or left behind.
class HallsimProgramTest : public ::testing::Test {
protected:
    // A write to a program that has ended fails instead of ending the test.
    HallsimProgramTest() : pipeAction_(std::signal(SIGPIPE, SIG_IGN)) {}
    // Puts back the action that was in force before the test, so the ignoring does not reach other
    // tests in this process.
    ~HallsimProgramTest() override { std::signal(SIGPIPE, pipeAction_); }

    testing_support::TempDir tmp;

private:
    void (*pipeAction_)(int);
};

TEST_F(HallsimProgramTest, HelpPrintsTheUsageAndTheCommands)
{
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        Hallsim program({flag}, tmp.path());
        std::string out, err;
        EXPECT_TRUE(exitedWith(program.finish(&out, &err), 0));
        EXPECT_EQ(out, kUsage + hallsim::commandSummary());
        EXPECT_EQ(err, "");
    }
}

TEST_F(HallsimProgramTest, ASecondArgumentIsRefusedWithTheUsage)
{
    Hallsim program({"-", "extra"}, tmp.path());
    std::string out, err;
    // Status 2 stands for wrong arguments; the tests of failing input and output below expect 1.
    EXPECT_TRUE(exitedWith(program.finish(&out, &err), 2));
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, kUsage);
    EXPECT_TRUE(entries(tmp.path()).empty());
}

TEST_F(HallsimProgramTest, ADashReadsStandardInput)
{
    Hallsim program({"-"}, tmp.path());
    program.write("dump\nquit\n");
    std::string out, err;
    EXPECT_TRUE(exitedWith(program.finish(&out, &err), 0)) << err;
    // With no page run, the dump is the bare scene alone.
    EXPECT_EQ(out, "Scene name=\"HallScene\" tag=-1 z=0 pos=(0,0) size=(0,0)\n");
    EXPECT_EQ(err, "");
    EXPECT_TRUE(entries(tmp.path()).empty());
}

TEST_F(HallsimProgramTest, AMissingResourceFolderIsNamedWithTheVariableThatSetsIt)
{
    // The folder's name holds the control byte 1, which the message has to show as the four
    // characters \x01. A missing folder is reported but does not stop the program, so the status
    // is still 0.
    Hallsim program({"-"}, tmp.path(), {"LAYER_RES_DIR=" + (tmp.path() / "moved\x01").string()});
    std::string err;
    EXPECT_TRUE(exitedWith(program.finish(nullptr, &err), 0));
    EXPECT_EQ(err,
              "hallsim: no resource folder " + (tmp.path() / "moved\\x01").string() + " (LAYER_RES_DIR sets it)\n");
}

// The simulator up and waiting on its open standard input, its writable
// folder made.
void startWaiting(Hallsim& program, const fs::path& tmp)
{
    // The answer to this command shows that start-up is over. Listing the folder without waiting
    // for it could come before the program has made its own.
    program.write("dump\n");
    ASSERT_EQ(program.readLine(), "Scene name=\"HallScene\" tag=-1 z=0 pos=(0,0) size=(0,0)\n");
    const std::vector<fs::path> made = entries(tmp);
    // Holds only when the test has put nothing else in its folder before.
    ASSERT_EQ(made.size(), 1u);
    // rfind with position 0 tests for a prefix: only a match at the very start gives 0.
    EXPECT_EQ(made[0].string().rfind("hallsim-", 0), 0u) << made[0];
    EXPECT_EQ(static_cast<int>(fs::status(tmp / made[0]).permissions() & fs::perms::all), 0700) << "the user's own";
}

// The one process whose parent is `parent` (the simulator of a hallsim); -1
// when there is not exactly one.
pid_t onlyChildOf(pid_t parent)
{
    pid_t found = -1;
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        // Folders in /proc whose names are all digits are processes; the other entries are
        // skipped.
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // A process that has ended since the listing leaves the line empty. Then rfind gives npos,
        // adding 1 wraps to 0, and the empty text yields no fields, so the process is passed over.
        std::getline(stat, line);
        // "PID (COMMAND) STATE PPID ...": the command may hold blanks and parentheses.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        // For "812 (a) b) S 700" the text after the last parenthesis is " S 700", which reads as
        // state S and parent 700.
        std::string state;
        pid_t ppid = 0;
        if (fields >> state >> ppid && ppid == parent) {
            found = std::stoi(name);
            ++count;
        }
    }
    return count == 1 ? found : -1;
}

TEST_F(HallsimProgramTest, TheWritableFolderGoesWhenASignalEndsTheProgram)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        Hallsim program({}, tmp.path());
        startWaiting(program, tmp.path());
        // The signal goes to hallsim itself, not to its child, the simulator.
        ASSERT_EQ(::kill(program.pid(), signal), 0);
        // wait() leaves the standard input open, so the signal and not the end of the input must
        // have ended the program.
        EXPECT_TRUE(endedBy(program.wait(), signal)) << "it ends as the signal ends it";
        EXPECT_TRUE(entries(tmp.path()).empty());
    }
}

TEST_F(HallsimProgramTest, TheWritableFolderGoesWhenItsOutputIsClosed)
{
    // hallsim SCRIPT | head -1
    Hallsim program({}, tmp.path());
    startWaiting(program, tmp.path());
    // The next dump then writes to a pipe that nobody reads, which raises SIGPIPE in the program.
    program.closeOutput();
    program.write("dump\n");
    EXPECT_TRUE(endedBy(program.wait(), SIGPIPE));
    EXPECT_TRUE(entries(tmp.path()).empty());
}

TEST_F(HallsimProgramTest, AnArgumentThatStartsWithADashIsAnOptionOrRefused)
{
    // A script named like an option, given by its path.
    const fs::path scripts = tmp.path() / "scripts";
    fs::create_directory(scripts);
    // The temporary stream closes at the end of the statement, so the script is complete before a
    // program starts.
    std::ofstream(scripts / "--foo") << "dump\n";
    const struct {
        const char* arg;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {"--foo", 2, "", std::string("hallsim: unknown option --foo\n") + kUsage},
        {"-x", 2, "", std::string("hallsim: unknown option -x\n") + kUsage},
        {"-\x1b[31m", 2, "", std::string("hallsim: unknown option -\\x1b[31m\n") + kUsage},
        {"./--foo", 0, "Scene name=\"HallScene\" tag=-1 z=0 pos=(0,0) size=(0,0)\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        // The change of folder lets ./--foo find the script. exec replaces the shell, so the
        // process that is waited for is hallsim and the status is its own.
        Hallsim program({c.arg}, tmp.path(), {"SCRIPTS=" + scripts.string()}, R"(cd "$SCRIPTS" && exec "$0" "$@")");
        std::string out, err;
        EXPECT_TRUE(exitedWith(program.finish(&out, &err), c.status));
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
    }
}

TEST_F(HallsimProgramTest, AScriptWithCrLfEndingsOrAByteOrderMarkReadsAsThePlainScript)
{
    // Words and texts (the tap's, the typed number) in every line, a command first.
    const std::string plain
        = "set user-id 10086\n"
          "default BuildInExData {\"ExchID\":1001,\"Name\":\"10元\",\"ObjectType\":4,\"Count\":10}\n"
          "run 11\n"
          "type 1 13912345678\n"
          "tap 提 交\n"
          "dump\n";
    // Each script runs in a fresh program, so no setting carries over from one form to the next.
    const auto run = [this](const std::string& script) {
        Hallsim program({"-"}, tmp.path());
        program.write(script);
        std::string out, err;
        EXPECT_TRUE(exitedWith(program.finish(&out, &err), 0)) << err;
        EXPECT_EQ(err, "");
        return out;
    };
    std::string crlf;
    // "run 11\n" becomes "run 11\r\n"; the other characters are copied as they are.
    for (const char c : plain)
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    const std::string bom = "\xEF\xBB\xBF";
    // The plain script's output is the reference. The two checks after it make sure that the
    // script did its work, or the other forms could match it by failing in the same way.
    const std::string expected = run(plain);
    ASSERT_EQ(expected.find("hallsim: "), std::string::npos) << expected;
    ASSERT_NE(expected.find("13912345678"), std::string::npos) << "the confirmation shows the number";
    const struct {
        const char* name;
        std::string script;
    } cases[] = {
        {"CR LF", crlf},
        {"byte-order mark", bom + plain},
        {"both", bom + crlf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.script), expected);
    }
}

TEST_F(HallsimProgramTest, ARelativeResourceFolderIsTheSameFolderUnderTheWorkingDirectory)
{
    const fs::path res = LAYER_RES_DIR;
    const auto dump = [&](const fs::path& root) {
        // Both runs start in the parent of the resource folder. For a folder /a/res they are given
        // /a/res and then just res, so only the form of the path differs.
        Hallsim program({"-"}, tmp.path(), {"LAYER_RES_DIR=" + root.string(), "START=" + res.parent_path().string()},
                        R"(cd "$START" && exec "$0" "$@")");
        program.write("run 4\ndump\n");
        std::string out, err;
        EXPECT_TRUE(exitedWith(program.finish(&out, &err), 0)) << err;
        EXPECT_EQ(err, "");
        return out;
    };
    const std::string absolute = dump(res);
    // Makes sure the page is really in the dump before the two are compared.
    ASSERT_NE(absolute.find(R"(size=(1280,720) image="Auction/auction_bg.png")"), std::string::npos) << absolute;
    EXPECT_EQ(dump(res.filename()), absolute);
}

TEST_F(HallsimProgramTest, OutputThatCannotBeWrittenOrInputThatFailsIsOneLineAndExitStatus1)
{
    const std::string cannotWrite = "hallsim: cannot write the standard output\n";
    const std::string cannotRead = "hallsim: cannot read the standard input\n";
    // /dev/full refuses written data as a full disk does, and >&- or <&- starts the program
    // without that descriptor. A folder can be opened as input but not read. The empty trap leaves
    // SIGPIPE ignored across exec, so the write returns an error instead of ending the program.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string shell;
        std::string input;  // written to its standard input, when that is the test's pipe
        bool closeOutput;  // the test's end of the output pipe
        std::string err;
    } cases[] = {
        {"a full device", {"-"}, R"(exec "$0" "$@" >/dev/full)", "dump\n", false, cannotWrite},
        {"the usage to a full device", {"--help"}, R"(exec "$0" "$@" >/dev/full)", "", false, cannotWrite},
        {"a closed output", {"-"}, R"(exec "$0" "$@" >&-)", "dump\n", false, cannotWrite},
        {"a closed pipe, SIGPIPE ignored", {"-"}, R"(trap '' PIPE; exec "$0" "$@")", "dump\n", true, cannotWrite},
        {"a folder as input", {"-"}, R"(exec "$0" "$@" <"$TMPDIR")", "", false, cannotRead},
        {"a closed input", {"-"}, R"(exec "$0" "$@" <&-)", "", false, cannotRead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hallsim program(c.args, tmp.path(), {}, c.shell);
        // Closed before the input is sent, so the pipe has no reader by the time the program
        // answers.
        if (c.closeOutput)
            program.closeOutput();
        // The cases without input either read from somewhere other than the test's pipe or only
        // print the usage.
        if (!c.input.empty())
            program.write(c.input);
        std::string out, err;
        EXPECT_TRUE(exitedWith(program.finish(&out, &err), 1));
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, c.err);
        EXPECT_TRUE(entries(tmp.path()).empty());
    }
}

TEST_F(HallsimProgramTest, ACallerThatIgnoresSigchldStillGetsHowTheSimulatorEnded)
{
    // An ignored SIGCHLD is inherited across exec (dash does not pass it on; bash does).
    constexpr char kIgnoring[] = R"(trap '' CHLD; exec "$0" "$@")";
    {
        // While SIGCHLD is ignored the system drops the status of a child that ends, and a wait
        // for it fails with ECHILD. hallsim must still learn how the simulator ended.
        SCOPED_TRACE("killed");
        Hallsim program({}, tmp.path(), {}, kIgnoring);
        startWaiting(program, tmp.path());
        const pid_t simulator = onlyChildOf(program.pid());
        ASSERT_GT(simulator, 0);
        // This time the simulator gets the signal, and hallsim must end by the same one.
        ASSERT_EQ(::kill(simulator, SIGTERM), 0);
        EXPECT_TRUE(endedBy(program.wait(), SIGTERM));
    }
    {
        SCOPED_TRACE("failed");
        // The redirection joins the exec at the end of the shell line, so the standard input is a
        // folder and reading it fails.
        Hallsim program({"-"}, tmp.path(), {}, std::string(kIgnoring) + R"( <"$TMPDIR")");
        EXPECT_TRUE(exitedWith(program.finish(), 1));
    }
    EXPECT_TRUE(entries(tmp.path()).empty());
}

TEST_F(HallsimProgramTest, TheSimulatorEndsWhenHallsimIsKilled)
{
    // The simulator, orphaned, becomes this process's child, to be waited for.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    Hallsim program({}, tmp.path());
    startWaiting(program, tmp.path());
    // Looked up while hallsim lives, because the simulator gets another parent once hallsim is
    // gone.
    const pid_t simulator = onlyChildOf(program.pid());
    ASSERT_GT(simulator, 0);
    // SIGKILL cannot be caught, so hallsim has no chance to stop the simulator itself.
    ASSERT_EQ(::kill(program.pid(), SIGKILL), 0);
    EXPECT_TRUE(endedBy(program.wait(), SIGKILL));
    // Its standard input is still open: only its parent's end can end it.
    int status = 0;
    pid_t reaped = 0;
    // With WNOHANG, 0 means still running. A thousand tries 10 ms apart give it about 10 s.
    for (int tries = 0; tries < 1000 && (reaped = ::waitpid(simulator, &status, WNOHANG)) == 0; ++tries)
        ::usleep(10'000);
    // A simulator that outlived the wait is ended here, ahead of the assertion that returns from
    // the test. reaped stays 0, so that assertion still reports it.
    if (reaped == 0) {
        ::kill(simulator, SIGKILL);
        ::waitpid(simulator, &status, 0);
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_EQ(reaped, simulator) << "the simulator still runs 10 s after hallsim was killed";
    EXPECT_TRUE(endedBy(status, SIGKILL));
}

// A temporary directory that no folder can be made in.
struct UnusableTemporaryDirectory {
    // Also the last part of the test's name.
    const char* name;
    // Makes it under the test's folder and gives its path.
    fs::path (*make)(const fs::path& under);
    // The system's error text, expected at the end of the message.
    std::string error;
    bool refusesRoot;  // root writes in it all the same
};

// GoogleTest finds this by the argument's namespace; without it a failure would show the row as
// raw bytes.
void PrintTo(const UnusableTemporaryDirectory& unusable, std::ostream* os) { *os << unusable.name; }

class HallsimTemporaryDirectoryTest : public HallsimProgramTest,
                                      public ::testing::WithParamInterface<UnusableTemporaryDirectory> {};

TEST_P(HallsimTemporaryDirectoryTest, IsOneLineNamingItAndExitStatus1)
{
    const UnusableTemporaryDirectory& c = GetParam();
    if (c.refusesRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root may write in any folder";
    const fs::path unusable = c.make(tmp.path());
    // The unusable path takes the place of the folder that the other tests pass as TMPDIR.
    Hallsim program({"-"}, unusable);
    program.write("dump\n");
    std::string out, err;
    EXPECT_TRUE(exitedWith(program.finish(&out, &err), 1));
    EXPECT_EQ(out, "");
    std::string named = unusable.string();
    // The path holds the raw byte 1 and the message its escaped form. Each row's path needs that
    // byte: without it find() gives npos and replace() throws.
    named.replace(named.find('\x01'), 1, "\\x01");
    EXPECT_EQ(err, "hallsim: cannot make a folder in the temporary directory " + named + ": " + c.error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Unusable, HallsimTemporaryDirectoryTest,
    ::testing::Values(UnusableTemporaryDirectory{"Missing", [](const fs::path& under) { return under / "missing\x01"; },
                                                 "No such file or directory", false},
                      UnusableTemporaryDirectory{"AFile",
                                                 [](const fs::path& under) {
                                                     const fs::path file = under / "file\x01";
                                                     // Creates an empty file and closes it at once. A
                                                     // path below a file fails with "Not a directory".
                                                     std::ofstream{file};
                                                     return file;
                                                 },
                                                 "Not a directory", false},
                      UnusableTemporaryDirectory{"NotWritable",
                                                 [](const fs::path& under) {
                                                     const fs::path locked = under / "locked\x01";
                                                     fs::create_directory(locked);
                                                     // Read and search without write permission: the
                                                     // folder can be entered, but nothing can be made in
                                                     // it.
                                                     fs::permissions(locked,
                                                                     fs::perms::owner_read | fs::perms::owner_exec);
                                                     return locked;
                                                 },
                                                 "Permission denied", true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
