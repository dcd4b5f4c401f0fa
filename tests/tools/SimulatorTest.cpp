// The simulator's command reader: numbers are read whole and checked against
// their field, time steps are bounded, and error lines quote input briefly.

#include "tools/Simulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "support/EnvironmentVariable.h"
#include "support/LayerTest.h"
#include "tools/SimArgs.h"

namespace {

using Lines = std::vector<std::string>;

// A line refused before anything reaches the layer: no boot lines, only the error.
struct Refused {
    const char* line;
    const char* error;
};

// One simulator serves a whole test, so its commands build on each other's state. The members are
// built in the order declared: sim comes last because it is given both the stream and a path
// inside dir.
class SimulatorTest : public ::testing::Test {
protected:
    // The lines printed for `line`.
    std::vector<std::string> lines(const std::string& line)
    {
        // Empties the shared stream first, so the result holds this command's output alone.
        out.str("");
        sim.execute(line);
        std::vector<std::string> printed;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);)
            printed.push_back(l);
        return printed;
    }

    // Compares the whole output with a single line, so a refusal that had already loaded the layer
    // would fail here through its extra lines.
    void expectRefused(std::span<const Refused> cases)
    {
        for (const Refused& c : cases) {
            SCOPED_TRACE(c.line);
            EXPECT_EQ(lines(c.line), Lines{c.error});
        }
    }

    testing_support::TempDir dir;
    std::ostringstream out;
    hallsim::Simulator sim{out, dir.path() / "writable"};
};

TEST_F(SimulatorTest, NumbersAreReadWholeAndCheckedAgainstTheirField)
{
    // Several values would pass if they were narrowed before the check: 4294967307 is 2^32 + 11
    // and would wrap to scene type 11, 4294967296 would become user id 0, and 65536 would become 0
    // in 16 bits. Others, such as 1e9, are well-formed numbers that only the range refuses.
    const Refused cases[] = {
        {"debug 2.5", "hallsim: debug: not a level from 0 to 3: 2.5"},
        {"debug 4", "hallsim: debug: not a level from 0 to 3: 4"},
        {"run 11.9", "hallsim: run: not a scene type: 11.9"},
        {"run 11abc", "hallsim: run: not a scene type: 11abc"},
        {"run 4294967307", "hallsim: run: not a scene type: 4294967307"},
        {"advance 0x10", "hallsim: advance: not a time from 0 to 3600 seconds: 0x10"},
        {"advance 1e300", "hallsim: advance: not a time from 0 to 3600 seconds: 1e300"},
        {"advance 1e9", "hallsim: advance: not a time from 0 to 3600 seconds: 1e9"},
        {"advance -1", "hallsim: advance: not a time from 0 to 3600 seconds: -1"},
        {"advance nan", "hallsim: advance: not a time from 0 to 3600 seconds: nan"},
        {"advance inf", "hallsim: advance: not a time from 0 to 3600 seconds: inf"},
        {"type 1.5 x", "hallsim: type: not an edit box number: 1.5"},
        {"type 0 x", "hallsim: type: not an edit box number: 0"},
        {"root 110905 4294967296 0 0", "hallsim: root: not a user id (an int): 4294967296"},
        {"root 110905 1 99999 0", "hallsim: root: not a result (-128 to 255): 99999"},
        {"root 110905 1 0 65536", "hallsim: root: not a reason type (-32768 to 65535): 65536"},
        {"root 110905 1 0 0.5", "hallsim: root: not a reason type (-32768 to 65535): 0.5"},
        {"root 1000000 1 0 0", "hallsim: root: not a message id: 1000000"},
        {"root 110905 1 0", "hallsim: usage: root ID USERID RESULT REASONTYPE [REASON]"},
        {"set user-id 12x", "hallsim: set: not a whole number: 12x"},
        {"set clock -1", "hallsim: set: not a clock time from 0 to 253402300799: -1"},
        {"set clock 9223372036854775807", "hallsim: set: not a clock time from 0 to 253402300799: 9223372036854775807"},
        {"seed 1.5", "hallsim: seed: not a whole number from 0 to 4294967295: 1.5"},
        {"seed 4294967296", "hallsim: seed: not a whole number from 0 to 4294967295: 4294967296"},
        {"seed -1", "hallsim: seed: not a whole number from 0 to 4294967295: -1"},
        {"raise X 1e16", "hallsim: raise: not a number from -1e15 to 1e15: 1e16"},
        {"raise", "hallsim: usage: raise EVENT [ARG...]"},
        {"touch 1281 5", "hallsim: touch: not an x from 0 to 1280: 1281"},
        {"touch 5 1e9", "hallsim: touch: not a y from 0 to 720: 1e9"},
        {"touch 5", "hallsim: usage: touch X Y"},
    };
    expectRefused(cases);
}

TEST_F(SimulatorTest, GoodNumbersGoThrough)
{
    // Shows that a range includes its ends, as with the highest clock time, and that a user id may
    // be negative.
    for (const char* line : {"debug 0", "set user-id -5", "set clock 253402300799", "advance 0.25"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(lines(line), Lines{});
    }
    // The common result reaches the layer with every field at the edge of its range.
    lines("run 3");
    // The message id is read as hexadecimal and printed in decimal: ffffff is 16777215. Only the
    // last line is compared, so the command may print others before it.
    const Lines printed = lines("root ffffff -2147483648 -128 65535 why");
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back(), "<ZZNetAdapter | rootMsgFilter - msgId(16777215) filter unregistered.");
}

// Uses no fixture, because whether the layer has loaded is state of one simulator and each case
// has to start with a fresh one.
TEST(SimulatorLoadTest, WhatTheLayerReadsAsItLoadsIsRefusedOnceItHasLoadedNamingWhatLoadedIt)
{
    // These run one after another on the same simulator. In the cases that load nothing, each must
    // print nothing, which also shows that none of them loads the layer for the next.
    const char* const beforeTheLoad[] = {"debug 1", "set platform android", "samples"};
    const struct {
        const char* first;
        const char* loadedBy;  // null: it loads nothing
    } cases[] = {
        {"run 3", "run"},
        {"advance 0", "advance"},
        {"recv 000000", "recv"},
        {"root 110905 1 0 0", "root"},
        // Refused: they load nothing.
        {"resetup", nullptr},
        {"advance -1", nullptr},
        {"recv zz", nullptr},
        {"root 110905 1 0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        testing_support::TempDir dir;
        std::ostringstream out;
        hallsim::Simulator sim(out, dir.path() / "writable");
        sim.execute(c.first);
        for (const char* line : beforeTheLoad) {
            SCOPED_TRACE(line);
            // Discards the output of the first command or of the previous line, so only this
            // line's answer is compared.
            out.str("");
            sim.execute(line);
            // Cuts the last word off: "set platform android" gives "set platform". "samples" has
            // no space, so rfind gives npos and substr keeps the whole word.
            const std::string command = std::string(line).substr(0, std::string(line).rfind(' '));
            EXPECT_EQ(out.str(),
                      c.loadedBy ? "hallsim: " + command + " must come before the first " + c.loadedBy + "\n" : "");
        }
    }
}

TEST_F(SimulatorTest, CommandsWithFixedArgumentsRefuseMore)
{
    // Each line is an accepted form with one word too many, and the error quotes that word. In
    // "run 4 para more" the word "para" is still an argument of run, so only "more" is refused.
    const Refused cases[] = {
        {"open auction-lots extra", "hallsim: open: extra argument: extra"},
        {"debug 2 3", "hallsim: debug: extra argument: 3"},
        {"set user-id 5 6", "hallsim: set: extra argument: 6"},
        {"set platform android now", "hallsim: set: extra argument: now"},
        {"run 4 para more", "hallsim: run: extra argument: more"},
        {"advance 1 2", "hallsim: advance: extra argument: 2"},
        {"recv 00 11", "hallsim: recv: extra argument: 11"},
        {"key back menu", "hallsim: key: extra argument: menu"},
        {"seed 1 2", "hallsim: seed: extra argument: 2"},
        {"touch 1 2 3", "hallsim: touch: extra argument: 3"},
        {"samples now", "hallsim: samples: extra argument: now"},
        {"resetup now", "hallsim: resetup: extra argument: now"},
        {"dump all", "hallsim: dump: extra argument: all"},
        {"quit now", "hallsim: quit: extra argument: now"},
        {"help me", "hallsim: help: extra argument: me"},
    };
    expectRefused(cases);
    // Refused, so the simulator goes on; a comment is no argument.
    EXPECT_TRUE(sim.execute("quit now"));
    EXPECT_EQ(lines("advance 1 # one second"), Lines{});
    // A false result from execute tells the caller to stop reading commands; the refused quit
    // above gave true.
    EXPECT_FALSE(sim.execute("quit # done"));
}

TEST_F(SimulatorTest, TapByNameIsNoComment)
{
    // A # directly before the name belongs to the argument of tap, while a # at the start of the
    // line makes all of it a comment. No scene is running here, and tap reports that in the same
    // way as a node it can't find.
    EXPECT_EQ(lines("tap #btnChat"), Lines{"hallsim: tap: no visible node named \"btnChat\""});
    EXPECT_EQ(lines("# tap #btnChat"), Lines{});
}

TEST_F(SimulatorTest, TheLongestAdvanceEndsInBoundedTime)
{
    // The steady clock is used because changes to the system time don't move it. 3600 is the
    // largest step that advance takes, so this is its longest single run.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(lines("advance 3600"), Lines{});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST_F(SimulatorTest, ErrorLinesQuoteAtMostAFewDozenCharacters)
{
    const std::string huge(2'000'000, 'z');
    const std::string longNumber(5000, '7');
    // These are 39 bytes followed by characters of three bytes each. The limit of 40 falls inside
    // the first of them, so the cut moves back to 39.
    const std::string wide = std::string(39, 'a') + "元元元";  // a cut must not split a character
    for (const std::string& line :
         {"recv " + huge, "frobnicate" + huge, "set " + huge + " 1", "set user-id " + huge, "set clock " + longNumber,
          "debug " + longNumber, "run " + longNumber, "advance " + longNumber, "type " + longNumber + " x",
          "root " + huge + " 1 0 0", "root 110905 " + longNumber + " 0 0", "tap " + huge, "tap #" + huge, "key " + huge,
          "touch " + longNumber + " 1", "open x " + huge, "recv " + wide}) {
        // Keeps the trace short, since a failure would otherwise print up to two million
        // characters.
        SCOPED_TRACE(line.substr(0, 20));
        const Lines printed = lines(line);
        ASSERT_EQ(printed.size(), 1u);
        // Bounds the line as a whole: the fixed words of the message, at most 40 quoted bytes and
        // the dots.
        EXPECT_LE(printed[0].size(), 120u) << printed[0].substr(0, 200);
    }
    EXPECT_EQ(lines("recv " + wide), Lines{"hallsim: recv: not hexadecimal: " + std::string(39, 'a') + "..."});
    // A text of exactly the limit is quoted whole, without dots.
    EXPECT_EQ(hallsim::brief(std::string(40, 'b')), std::string(40, 'b'));
}

TEST_F(SimulatorTest, ErrorLinesEscapeTheInputTheyQuote)
{
    using namespace std::string_literals;
    // The s suffix keeps a zero byte inside the string; built from a plain literal, "a\0b" would
    // end after the a. In the last case 41 bytes are cut to 40, so one \x01 is left and is then
    // written as four characters before the dots.
    const struct {
        std::string line;
        std::string printed;
    } cases[] = {
        {"tap a\0b\xFF"s, R"(hallsim: tap: no visible node with text "a\x00b\xff")"},
        {"tap \x1b[31m\"x\"", R"(hallsim: tap: no visible node with text "\x1b[31m\"x\"")"},
        {"key \x1b[31m", R"(hallsim: key: unknown key: \x1b[31m)"},
        {"key a\0\xFF"s, R"(hallsim: key: unknown key: a\x00\xff)"},
        {"key 返回", "hallsim: key: unknown key: 返回"},
        {"open \xFF\x07", "hallsim: open: unknown page \\xff\\x07 (the README lists the pages)"},
        {"frobnicate\x7F", R"(hallsim: unknown command: frobnicate\x7f)"},
        // Quoted after the cut: an escape is never split.
        {"key " + std::string(39, 'k') + "\x01\x01", "hallsim: key: unknown key: " + std::string(39, 'k') + "\\x01..."},
    };
    // Starts the scene outside lines(), so the tap cases search a real tree and the output of the
    // start is not compared.
    sim.execute("run 3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(lines(c.line), Lines{c.printed});
    }
}

// The command forms of the README's table of simulator commands: the
// backquoted texts of each row's first cell.
std::set<std::string> readmeCommandForms()
{
    // A file that can't be opened gives no lines and so an empty set, which the caller has to rule
    // out before it compares.
    std::ifstream readme(LAYER_README);
    std::set<std::string> forms;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        // The exact header line starts the table. After it, the first line that is neither a row
        // with a backquoted first cell nor the separator ends the reading.
        if (line == "| command | effect |")
            inTable = true;
        else if (inTable && line.rfind("| `", 0) != 0 && line.rfind("|---", 0) != 0)
            break;
        // Skips everything before the table, then the header and the separator, which hold no
        // command forms.
        if (!inTable || line.rfind("| `", 0) != 0)
            continue;
        // Takes the text between the leading "| " and the next " |", which is the first cell with
        // its backquotes.
        const std::string cell = line.substr(2, line.find(" |", 2) - 2);
        // Walks the backquotes in pairs. Setting open to the closing one makes the next search
        // start behind it, so a cell with `a`, `b` gives a and b but not the comma between them.
        for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
            const std::size_t close = cell.find('`', open + 1);
            forms.insert(cell.substr(open + 1, close - open - 1));
            open = close;
        }
    }
    return forms;
}

TEST_F(SimulatorTest, HelpListsEveryCommandOfTheReadmeOnALineOfItsOwn)
{
    const std::set<std::string> documented = readmeCommandForms();
    // Stops here if the table wasn't found; otherwise the comparison below could fail with a long
    // list of differences that hides the cause.
    ASSERT_TRUE(documented.contains("help"));
    std::set<std::string> listed;
    for (const std::string& line : lines("help")) {
        // The first double space separates the form from its effect, so a form itself may hold
        // single spaces only.
        const std::size_t gap = line.find("  ");
        ASSERT_NE(gap, std::string::npos) << line;
        EXPECT_NE(line.find_first_not_of(' ', gap), std::string::npos) << "no effect: " << line;
        listed.insert(line.substr(0, gap));
    }
    // Comparing the sets checks both directions: a command missing from the help fails as much as
    // one missing from the table.
    EXPECT_EQ(listed, documented);
    // Each one is a command the simulator knows.
    for (const std::string& form : listed) {
        // Only the first word is run, so most likely a usage line comes back; that is fine, as
        // only "unknown command" fails. The result of execute is dropped in lines(), so a form
        // that would end the simulator doesn't end this loop.
        const std::string command = form.substr(0, form.find(' '));
        SCOPED_TRACE(command);
        for (const std::string& line : lines(command))
            EXPECT_EQ(line.rfind("hallsim: unknown command", 0), std::string::npos) << line;
    }
}

TEST(SimulatorResourcesTest, TheEnvironmentSetsTheRootThatAMissingDocumentNames)
{
    testing_support::TempDir dir;
    // An outside text: the line escapes it.
    const std::filesystem::path root = dir.path() / "moved\x01res";
    std::filesystem::create_directories(root);
    testing_support::EnvironmentVariable variable("LAYER_RES_DIR", root.c_str());
    std::ostringstream out;
    // Built only after the variable is set, since the root is checked before any command has run.
    hallsim::Simulator sim(out, dir.path() / "writable");
    // The root is kept as the raw path with its control byte; only the printed line below shows
    // that byte as the four characters \x01.
    EXPECT_EQ(sim.resourceRoot(), root);
    sim.execute("run 4");
    const std::string missing
        = "<AuctionSceneProxy | load - Auction/auction_data.json: cannot read the file (resource root "
        + (dir.path() / "moved\\x01res").string() + ")\n";
    EXPECT_NE(out.str().find(missing), std::string::npos) << out.str();
}

}  // namespace
