// The auction data document: well-typed records in, every problem one line,
// the bad record left out and the rest kept.

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/proxy/AuctionScene/AuctionDocument.h"

namespace {

using layer::AuctionDocument;
using layer::readAuctionDocument;
using testing::ElementsAre;
using testing::IsEmpty;

// Parses the text with a fresh problem list and overwrites the caller's vector with the lines
// shown. Because nothing is appended, one vector can serve several reads, as the last test does.
AuctionDocument read(const std::string& text, std::vector<std::string>& problems)
{
    layer::ProblemList list;
    AuctionDocument doc = readAuctionDocument(text, list);
    problems = list.shown();
    return doc;
}

TEST(AuctionDocumentTest, ReadsEveryOperationWithOptionalFieldsLeftAbsent)
{
    std::vector<std::string> problems;
    const AuctionDocument doc = read(R"({
        "getInfoList": {"looptabInfo": [{"Name": "卡", "Status": 0, "AuctionState": 1, "endTick": 100,
                                         "LastUserID": 7, "LastPrice": "5.22", "SaleCount": 38}, {}]},
        "getMyItemList": {"looptabInfo": []},
        "getOfferList": {"looptabOffer": [{"Price": 1.5, "Status": 2, "userID": 7}], "lastUserID": 7},
        "getChatList": {"looptabChat": [{"nikeName": "A", "chatmsg": "hi"}]}})",
                                     problems);
    EXPECT_THAT(problems, IsEmpty());
    ASSERT_EQ(doc.infoList.looptabInfo.size(), 2u);
    // Lots are held through pointers, hence the dereference, while bids and chat lines are read
    // directly as elements of their lists.
    const layer::AuctionLot& lot = *doc.infoList.looptabInfo[0];
    EXPECT_EQ(lot.Name, "卡");
    // Status 0 together with AuctionState 1 counts as open. The empty second record has neither
    // field and is not open.
    EXPECT_TRUE(lot.isBiddingOpen());
    EXPECT_EQ(lot.endTick, 100.0);
    // The record has no remaintime, and the reader leaves it absent rather than filling in zero,
    // so callers can tell the two apart.
    EXPECT_EQ(lot.remaintime, std::nullopt);
    EXPECT_EQ(lot.LastUserID, 7);
    EXPECT_EQ(lot.LastPrice->text(), "5.22");
    // The document gives SaleCount as the number 38 and LastPrice as the text "5.22". Both come
    // out as text, so a field of this kind accepts either form.
    EXPECT_EQ(lot.SaleCount->text(), "38");
    EXPECT_FALSE(doc.infoList.looptabInfo[1]->isBiddingOpen()) << "absent fields count as not open";
    EXPECT_THAT(doc.myItemList.looptabInfo, IsEmpty());
    ASSERT_EQ(doc.offerList.looptabOffer.size(), 1u);
    EXPECT_EQ(doc.offerList.looptabOffer[0].Price->text(), "1.5");
    EXPECT_EQ(doc.offerList.lastUserID, 7);
    ASSERT_EQ(doc.chatList.looptabChat.size(), 1u);
    EXPECT_EQ(doc.chatList.looptabChat[0].chatmsg, "hi");
}

TEST(AuctionDocumentTest, ProblemsAreNamedAndOnlyTheBadPartIsLost)
{
    // A document, the exact problem lines it must give, and how many lots and bids survive. The
    // two counts show that a fault in one record or operation leaves its neighbours in place.
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> problems;
        std::size_t lots;  // lots of getInfoList that stay
        std::size_t bids;
    };
    // Positions in the problem lines count from 1 and refer to the list as written, not to what
    // was kept. With the lots {"Name": "a"}, {"endTick": "soon"}, {} the fault is reported at
    // looptabInfo[2], and the first and third lots stay, giving 2. An operation that is left out
    // is no problem, but one that is present without its list is reported as missing.
    const Case cases[] = {
        {"member left out", R"({"getOfferList": {"looptabOffer": [{}]}})", {}, 0, 1},
        {"missing list", R"({"getInfoList": {}})", {"getInfoList.looptabInfo: missing"}, 0, 0},
        {"list that is an object",
         R"({"getInfoList": {"looptabInfo": {"Name": "x"}}})",
         {"getInfoList.looptabInfo: expected a list"},
         0,
         0},
        {"operation that is not an object", R"({"getInfoList": [1]})", {"getInfoList: expected an object"}, 0, 0},
        {"field of the wrong type",
         R"({"getInfoList": {"looptabInfo": [{"Name": "a"}, {"endTick": "soon"}, {}]}})",
         {"getInfoList.looptabInfo[2].endTick: expected a number"},
         2,
         0},
        {"element that is not a record",
         R"({"getInfoList": {"looptabInfo": [1, {"Name": "b"}]}})",
         {"getInfoList.looptabInfo[1]: expected an object"},
         1,
         0},
        {"unknown Status is a number like any other", R"({"getInfoList": {"looptabInfo": [{"Status": 7}]}})", {}, 1, 0},
        {"user id that is not whole",
         R"({"getOfferList": {"looptabOffer": [{"userID": 1.5}, {"userID": 2}]}})",
         {"getOfferList.looptabOffer[1].userID: expected a whole number"},
         0,
         1},
        {"text form that is a list",
         R"({"getOfferList": {"looptabOffer": [{"Price": [1]}]}})",
         {"getOfferList.looptabOffer[1].Price: expected a number or a text"},
         0,
         0},
        {"bad lastUserID keeps the bids",
         R"({"getOfferList": {"looptabOffer": [{}], "lastUserID": "me"}})",
         {"getOfferList.lastUserID: expected a whole number"},
         0,
         1},
        {"null fields count as absent",
         R"({"getInfoList": {"looptabInfo": [{"Name": null, "endTick": null, "LastUserID": null, "LastPrice": null}]},
             "getOfferList": {"looptabOffer": [{"Price": null, "userID": null}], "lastUserID": null}})",
         {},
         1,
         1},
        {"null operation counts as absent",
         R"({"getInfoList": null, "getOfferList": {"looptabOffer": [{}]}})",
         {},
         0,
         1},
        {"null list counts as missing",
         R"({"getInfoList": {"looptabInfo": null}})",
         {"getInfoList.looptabInfo: missing"},
         0,
         0},
        {"malformed JSON", R"({"getInfoList": )", {}, 0, 0},
        {"not an object", R"([1, 2])", {"expected an object of the operations"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems;
        const AuctionDocument doc = read(c.json, problems);
        // This case is chosen by name because the wording after the prefix comes from the parser.
        // Its empty problems entry in the table is therefore not compared, so renaming the case
        // would send it to the exact comparison and fail.
        if (std::string(c.name) == "malformed JSON") {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0].rfind("not valid JSON: ", 0), 0u) << problems[0];
        } else {
            EXPECT_EQ(problems, c.problems);
        }
        // The counts are checked for all cases, including the malformed one, where both lists must
        // be empty.
        EXPECT_EQ(doc.infoList.looptabInfo.size(), c.lots);
        EXPECT_EQ(doc.offerList.looptabOffer.size(), c.bids);
    }
}

TEST(AuctionDocumentTest, DeepNestingIsRefusedWithoutExhaustingTheStack)
{
    const std::size_t depth = 100000;
    // The brackets are balanced and the text is otherwise well-formed JSON, so the refusal can
    // only come from the depth and not from a syntax error.
    const std::string deep
        = R"({"getInfoList": {"looptabInfo": [{"Name": )" + std::string(depth, '[') + std::string(depth, ']') + "}]}}";
    std::vector<std::string> problems;
    const AuctionDocument doc = read(deep, problems);
    EXPECT_THAT(problems, ElementsAre("nested deeper than 64 levels"));
    // Too much nesting rejects the whole document, not just the lot it occurs in, unlike a field
    // of the wrong type.
    EXPECT_THAT(doc.infoList.looptabInfo, IsEmpty());
}

TEST(AuctionDocumentTest, AMalformedDocumentGivesOneShortLine)
{
    // The parser's own message quotes what it last read, here the whole text.
    const std::string unterminated = R"({"getChatList": {"looptabChat": [{"chatmsg": ")" + std::string(100000, 'x');
    std::vector<std::string> problems;
    read(unterminated, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("not valid JSON: ", 0), 0u);
    // The input holds 100000 characters in an unclosed string, so the limit of 200 fails if the
    // quoted text is passed on in full.
    EXPECT_LE(problems[0].size(), 200u);
}

// The parser alone would read the document up to the NUL and drop the rest.
TEST(AuctionDocumentTest, TheDemoDocumentFollowedByANulAndJunkIsRefused)
{
    // Binary mode keeps the bytes as they are on disk, and the stream buffer iterators do not skip
    // white space. The line and column worked out below depend on both.
    std::ifstream file(LAYER_RES_DIR "/Auction/auction_data.json", std::ios::binary);
    const std::string demo{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> problems;
    // Reading the demo by itself first proves that the file was found and is valid, so the later
    // refusal is due to the added bytes.
    ASSERT_EQ(read(demo, problems).infoList.looptabInfo.size(), 3u);

    // The length 13 is given explicitly because the literal starts with a NUL: one NUL plus the 12
    // characters of "{{{ not json". Without it the string would be built up to the NUL and come
    // out empty.
    const AuctionDocument doc = read(demo + std::string("\0{{{ not json", 13), problems);
    const auto lines = std::count(demo.begin(), demo.end(), '\n');
    // The NUL sits at index demo.size(), so its distance from the last newline is its column. If
    // the demo ends with a newline, that distance is 1. If it had no newline at all, the unsigned
    // subtraction of npos would wrap to size + 1, which is still the right column.
    const std::size_t column = demo.size() - demo.rfind('\n');  // the NUL's, from 1
    EXPECT_THAT(problems,
                ElementsAre("not valid JSON: parse error at line " + std::to_string(lines + 1) + ", column "
                            + std::to_string(column) + ": syntax error - unexpected NUL byte (U+0000)"));
    EXPECT_THAT(doc.infoList.looptabInfo, IsEmpty());
}

}  // namespace
