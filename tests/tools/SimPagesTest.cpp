// The simulator's `open` of the two lot detail pages: each shows the first
// fitting lot of the data document, else its first lot, else an empty record.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/LayerTest.h"
#include "tools/Simulator.h"

namespace {

// Holds what the calls of one test share: the directory and the counter that keeps their files
// apart. Each openOver call builds its own simulator, so a test can open several pages and none
// sees state left by another.
class SimPagesTest : public ::testing::Test {
protected:
    // The scene dump after opening `page` over the document `json` in a new simulator.
    std::string openOver(const std::string& json, const std::string& page, const std::string& file = "auction")
    {
        // The counter rises here and is reused for the writable directory below. The first call
        // writes auction-1.json beside writable-1, the second auction-2.json beside writable-2.
        const auto path = dir.path() / (file + "-" + std::to_string(++documents) + ".json");
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before the simulator reads the file.
        std::ofstream(path) << json;
        std::ostringstream out;
        hallsim::Simulator sim{out, dir.path() / ("writable-" + std::to_string(documents))};
        sim.execute("set auction-data " + path.string());
        sim.execute("run 3");
        // Drops what the setup commands printed, so that the result holds only the output of open
        // and dump.
        out.str("");
        sim.execute("open " + page);
        sim.execute("dump");
        return out.str();
    }
    // The text of the first label named `name` in `dump`.
    static std::string labelIn(const std::string& dump, const std::string& name)
    {
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);) {
            // The closing quote belongs to the pattern: a search for "name" passes over a label
            // called "nameColor".
            if (line.find("Label name=\"" + name + "\"") == std::string::npos)
                continue;
            const auto at = line.find("text=\"");
            // The 6 is the length of text=" and the value runs to the next quote, so this suits
            // texts without quotes. For text="won" it gives won.
            return at == std::string::npos ? "" : line.substr(at + 6, line.find('"', at + 6) - at - 6);
        }
        // Not an empty string, so a missing label can't be mistaken for one with an empty text.
        return "<no label " + name + ">";
    }

    testing_support::TempDir dir;
    int documents = 0;
};

TEST_F(SimPagesTest, DetailPagesShowTheFirstFittingLot)
{
    // The fitting lot stands second in each list: Status 0 for the wait page, Status 2 for the
    // ended page. A page that simply took the first lot would show "ended" or "running".
    const std::string json = R"({
      "getInfoList": {"looptabInfo": [{"Name": "ended", "Status": 1}, {"Name": "waiting", "Status": 0}]},
      "getMyItemList": {"looptabInfo": [{"Name": "running", "Status": 0}, {"Name": "won", "Status": 2}]}})";
    EXPECT_EQ(labelIn(openOver(json, "auction-wait"), "name"), "waiting");
    EXPECT_EQ(labelIn(openOver(json, "auction-ended"), "lotName"), "won");
}

TEST_F(SimPagesTest, TheDataPathIsTheRestOfTheLine)
{
    // The file name has two spaces in a row, so reading the path word by word would cut it or lose
    // a space.
    const std::string json = R"({"getInfoList": {"looptabInfo": [{"Name": "blank path", "Status": 0}]}})";
    EXPECT_EQ(labelIn(openOver(json, "auction-wait", "my  auction data"), "name"), "blank path");
}

TEST_F(SimPagesTest, WithoutAFittingLotTheFirstOneAndWithoutLotsAnEmptyRecord)
{
    // "second" has no Status. Were a missing one read as 0, the wait page would show "second"
    // instead of falling back to "first".
    const std::string json = R"({
      "getInfoList": {"looptabInfo": [{"Name": "first", "Status": 1}, {"Name": "second"}]},
      "getMyItemList": {"looptabInfo": [{"Name": "mine", "Status": 0}]}})";
    EXPECT_EQ(labelIn(openOver(json, "auction-wait"), "name"), "first");
    EXPECT_EQ(labelIn(openOver(json, "auction-ended"), "lotName"), "mine");

    // With both lists empty the pages must still open.
    const std::string empty = R"({"getInfoList": {"looptabInfo": []}, "getMyItemList": {"looptabInfo": []}})";
    const std::string wait = openOver(empty, "auction-wait");
    EXPECT_NE(wait.find("AuctionItemDetailWait"), std::string::npos);
    EXPECT_EQ(labelIn(wait, "range"), "--");
    EXPECT_EQ(labelIn(openOver(empty, "auction-ended"), "lotName"), "50元话费卡");
}

TEST_F(SimPagesTest, TheDumpEscapesTextsOfTheDocument)
{
    const std::string json = R"({
      "getChatList": {"looptabChat": [{"chatmsg": "\u001b[31m红\u0000\u009b"}]}})";
    const std::string chat = openOver(json, "auction-chat");
    EXPECT_NE(chat.find(R"(text="\x1b[31m红\x00\xc2\x9b")"), std::string::npos) << chat;
    EXPECT_EQ(chat.find('\x1b'), std::string::npos);
    EXPECT_EQ(chat.find('\0'), std::string::npos);
}

}  // namespace
