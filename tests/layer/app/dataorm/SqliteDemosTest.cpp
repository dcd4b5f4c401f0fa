// The SQLite demos, each in a fresh temporary working directory.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dataorm/Sqlite3Base.h"
#include "app/dataorm/ZZSQLiteManager.h"
#include "app/dataorm/orm_demo.h"
#include "app/dataorm/sqlite3test.h"
#include "support/LayerTest.h"
#include "support/OutsideText.h"

namespace {

using layer::sqlite3test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Moves the process into a temporary directory, because test and test2 open a test.db relative to
// the working directory while openDB uses the writable path. The working directory belongs to the
// whole process, so it is put back after each test.
class SqliteDemosTest : public testing_support::LayerTest {
protected:
    // The old directory is saved in the initializer, before the body changes it. DEBUG is 3
    // because the demos print nothing at level 2, as the last test shows. Clearing the lines drops
    // what loading the module printed.
    SqliteDemosTest() : previous_(std::filesystem::current_path())
    {
        rt.setGlobal("DEBUG", 3);
        rt.require("app.dataorm.ZZSQLiteManager");
        std::filesystem::create_directories(work());
        std::filesystem::current_path(work());
        lines.clear();
    }
    // Runs before the base class gives up `dir`, so the process is no longer inside that directory
    // by then.
    ~SqliteDemosTest() override { std::filesystem::current_path(previous_); }

    std::filesystem::path work() const { return dir.path() / "work"; }
    // Hands over the lines so far and starts afresh, so each check sees only what was printed
    // since the last one. The clear is needed because a moved-from vector has no guaranteed
    // content.
    std::vector<std::string> take()
    {
        auto out = std::move(lines);
        lines.clear();
        return out;
    }

private:
    std::filesystem::path previous_;
};

TEST_F(SqliteDemosTest, OrmDemoOpensTheSharedStoreAndRunsNothingElse)
{
    const auto file = engine.fileUtils().getWritablePath() + "razazava.db";
    ASSERT_FALSE(std::filesystem::exists(file));
    // The base constructor prints first, then the derived one. The file appears only once addData
    // opens the store.
    layer::orm_demo demo(rt);
    demo.addData();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_THAT(lines,
                ElementsAre("Sqlite3Base:ctor()", "orm_demo:ctor()", "[SQLite] DB File is not exist, created it",
                            "table test is exist false"));
    EXPECT_FALSE(demo._tableExist("orm_demo")) << "its CREATE statement is never run";
}

TEST_F(SqliteDemosTest, OpenDbCreatesAndFillsTheFileOnceAndInsertAddsRowsOfPlainTables)
{
    {
        // The inner scope destroys this demo before a second one opens the same file.
        sqlite3test demo(rt);
        demo.getDBVersion();
        // Takes the version from the linked library, so an upgrade of SQLite does not break the
        // test.
        EXPECT_EQ(take(), std::vector<std::string>{std::string("[SQLite] DB version : ") + sqlite3_libversion()});
        demo.openDB();
        EXPECT_THAT(take(),
                    ElementsAre("[SQLite] DB File is not exist, created it", "[SQLite] t_demo_create rows 1-11-ABC",
                                "[SQLite] t_demo_create rows 2-22-DEF", "[SQLite] t_demo_create rows 3-33-UVW",
                                "[SQLite] t_demo_create rows 4-44-XYZ"));
        // The two checks tell the directories apart: the file lands in the writable path and not
        // in the current directory.
        EXPECT_TRUE(std::filesystem::exists(engine.fileUtils().getWritablePath() + "test.db"));
        EXPECT_FALSE(std::filesystem::exists(work() / "test.db"));

        // The values go into the named table, bound by position, and the rows of numbers follow.
        EXPECT_TRUE(demo.insert("numbers", {5, 55, "it's; DROP TABLE numbers"}));
        const auto listed = take();
        // The four rows made on creation plus the new one. Its quote and semicolon come back
        // unchanged, as bound text.
        ASSERT_EQ(listed.size(), 5u);
        EXPECT_EQ(listed.back(), "[SQLite] t_demo_create rows 5-55-it's; DROP TABLE numbers");

        // Not a plain identifier: refused, nothing runs.
        EXPECT_FALSE(demo.insert("numbers; DROP TABLE numbers", {6, 66, "x"}));
        EXPECT_FALSE(demo.insert("", {}));
        EXPECT_FALSE(demo.insert("1abc", {}));
        EXPECT_THAT(take(),
                    ElementsAre(HasSubstr("is not a plain identifier"), HasSubstr("is not a plain identifier"),
                                HasSubstr("is not a plain identifier")));
        // A table that does not exist, or a row of the wrong width: "error".
        EXPECT_FALSE(demo.insert("missing", {1}));
        EXPECT_FALSE(demo.insert("numbers", {1, 2}));
        EXPECT_THAT(take(), ElementsAre("error", "error"));
    }
    // A file that exists is opened and left as it is.
    sqlite3test again(rt);
    again.openDB();
    EXPECT_THAT(take(), ElementsAre("[SQLite] DB File is exist"));
    EXPECT_TRUE(again.insert("numbers", {6, 66, "GHI"}));
    // Five rows from the first demo and the new one: 5 + 1 = 6. A refilled file would list more.
    EXPECT_EQ(take().size(), 6u);
}

TEST_F(SqliteDemosTest, RowsAndNamesFromTheDatabasesArePrintedEscaped)
{
    const std::string hostile(testing_support::kHostileText);
    const std::string escaped(testing_support::kHostileEscaped);
    // The working directory's test.db holds a column name and values of outside text.
    {
        // A plain connection prepares the file before any demo touches it. The text is spliced
        // into the SQL here, so it must hold no quote that would end the column name or the value.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open("test.db", &raw), SQLITE_OK);
        const std::string sql
            = "CREATE TABLE t(a, \"" + hostile + "\"); INSERT INTO t VALUES ('" + hostile + "', 'b');";
        EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    sqlite3test demo(rt);
    demo.openDB();
    // The order of the cases matters. The insert needs the handle from openDB with its numbers
    // table, and test2 puts another database in its place. The last case changes the working
    // directory, so whatever follows it would no longer find the prepared file.
    const struct {
        const char* source;
        std::function<void()> run;
        std::vector<std::string> lines;  // each printed at least once
    } cases[] = {
        {"insert's rows",
         [&] {
             demo.insert("numbers", {5, 55, hostile});
         },
         {"[SQLite] t_demo_create rows 5-55-" + escaped}},
        {"a refused table name",
         [&] { demo.insert(hostile, {}); },
         {"<sqlite3test | insert - table name(" + escaped + ") is not a plain identifier"}},
        // The first row, the column names, and udf1 of the first row.
        {"test's rows and names", [&] { demo.test(); }, {escaped + "\tb", "a\t" + escaped, escaped}},
        {"test2's rows", [&] { demo.test2(); }, {"[SQLite] " + escaped}},
        {"the working directory",
         [&] {
             // Created inside the work directory, so the path test prints contains the outside
             // text, which must appear escaped.
             std::filesystem::create_directory(hostile);
             std::filesystem::current_path(hostile);
             demo.test();
         },
         {"path: " + (work() / escaped / "test.db").string()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Without this, a line printed by an earlier case could satisfy a later one.
        lines.clear();
        c.run();
        // Looks for single lines rather than the whole output, since the demos print other rows as
        // well.
        for (const auto& line : c.lines)
            EXPECT_THAT(lines, ::testing::Contains(line));
    }
}

TEST_F(SqliteDemosTest, TheSharedHandleOperationsNeedAnOpenDatabase)
{
    sqlite3test demo(rt);
    EXPECT_THROW(demo.aggregate(), layer::SqliteError);
    EXPECT_THROW(demo.insert("numbers", {1, 2, "x"}), layer::SqliteError);
    EXPECT_THROW(demo.initDB(), layer::SqliteError);
    // Unlike the three calls above, test3 does not throw without a database: it returns and prints
    // nothing.
    demo.test3();
    EXPECT_TRUE(lines.empty());
}

TEST_F(SqliteDemosTest, AggregateGivesElevenAgainOnASecondRun)
{
    sqlite3test demo(rt);
    demo.openDB();
    // Throws away the lines from opening, so that only the two results remain.
    take();
    demo.aggregate();
    demo.aggregate();
    EXPECT_THAT(take(), ElementsAre("my_stats:11", "my_stats:11"));
    // The second run added five more rows to the table that existed.
    sqlite3_stmt* count = nullptr;
    // Counts on the demo's own connection: 5 rows from each run make 10.
    ASSERT_EQ(sqlite3_prepare_v2(demo.database(), "SELECT count(*) FROM test", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 10);
    sqlite3_finalize(count);
}

TEST_F(SqliteDemosTest, TestAndTest2UseTheFileOfTheWorkingDirectory)
{
    sqlite3test demo(rt);
    demo.test();
    auto out = take();
    const std::string path = std::filesystem::absolute(work() / "test.db").string();
    EXPECT_EQ(out.back(), "path: " + std::filesystem::absolute("test.db").string());
    EXPECT_TRUE(std::filesystem::exists(work() / "test.db")) << path;
    for (const auto& line : out) {
        // The separator lines are recognized by their underscores and must all have the same
        // width.
        if (line.find("____") != std::string::npos) {
            EXPECT_EQ(line.size(), 76u) << line;
        }
    }
    // Four rows, twice; the column names; udf1 grows its text; udf2 adds 2 a row.
    EXPECT_EQ(std::count(out.begin(), out.end(), "2\t4"), 2);
    EXPECT_THAT(out, ::testing::Contains("a\tb"));
    EXPECT_THAT(out, ::testing::Contains("2357"));
    EXPECT_THAT(out, ::testing::Contains("8"));

    // test2 keeps the same file open with its insert statement; aggregate
    // then works on it and replaces the statement.
    demo.test2();
    out = take();
    EXPECT_THAT(std::vector<std::string>(out.begin(), out.begin() + 3),
                ElementsAre("[SQLite] db:exec", "[SQLite] prepare", "[SQLite] select * from t"));
    // Three heading lines and eight rows: four that test left in the file and four that test2
    // inserts.
    EXPECT_EQ(out.size(), 3u + 8u) << "the first run's rows and its own";
    // A second run replaces both handles: one statement stays open, on the new handle.
    demo.test2();
    take();
    // Passing null asks for the connection's first open statement, and passing `kept` asks for the
    // one after it. Null from the second call therefore proves that exactly one is open.
    sqlite3_stmt* kept = sqlite3_next_stmt(demo.database(), nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(sqlite3_next_stmt(demo.database(), kept), nullptr);
    demo.aggregate();
    EXPECT_THAT(take(), ElementsAre("my_stats:11"));
}

TEST_F(SqliteDemosTest, TheUserFunctionsOverRowsAndOverNone)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    // Declared in the test so that it outlasts the connection whose functions are given it.
    std::string kept;
    sqlite3test::defineFunctions(db, kept);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t(a, b)", nullptr, nullptr, nullptr), SQLITE_OK);
    // Runs one query and joins the first column of its rows with commas. The column must not be
    // NULL, since sqlite3_column_text would then return a null pointer and the string could not be
    // built.
    auto single = [db](const char* sql) {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK);
        std::string out;
        while (sqlite3_step(s) == SQLITE_ROW)
            out += (out.empty() ? "" : ",") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        return out;
    };
    // An aggregate without GROUP BY returns one row even for an empty table, so the result is "0"
    // and not an empty string. With two rows it becomes 2 x 2 = 4.
    EXPECT_EQ(single("SELECT udf2(a) FROM t"), "0");
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO t VALUES('x', 1); INSERT INTO t VALUES('y', 2)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(single("SELECT udf2(a) FROM t"), "4");
    // udf1 keeps its text across calls, and across queries.
    EXPECT_EQ(single("SELECT udf1(a) FROM t"), "x,xy");
    // Continues from the "xy" left by the query before: adding 1 and then 2 gives "xy1" and
    // "xy12". Swapping these two queries would change both results.
    EXPECT_EQ(single("SELECT udf1(b) FROM t"), "xy1,xy12");
    sqlite3_close(db);
}

TEST_F(SqliteDemosTest, InMemoryDemonstrations)
{
    sqlite3test demo(rt);
    demo.crudTest();
    EXPECT_THAT(take(), ElementsAre("1, Hello World", "2, Hello Lua", "3, Hello Sqlite3"));
    demo.statement();
    // The list grows by one row under each heading, so every pass must read the table afresh.
    EXPECT_THAT(take(),
                ElementsAre("First:", "1, Hello World", "Second:", "1, Hello World", "2, Hello Lua",
                            "Third:", "1, Hello World", "2, Hello Lua", "3, Hello Sqlite3"));
    demo.batchsql();
    auto batch = take();
    ASSERT_EQ(batch.size(), 12u);
    EXPECT_THAT(std::vector<std::string>(batch.begin(), batch.begin() + 3),
                ElementsAre("num1 |-> 1", "num2 |-> 11", "str |-> ABC"));
    demo.tracing();
    auto traced = take();
    // Five traced statements and then three rows. The SELECT is traced at index 4, ahead of the
    // rows it returns.
    ASSERT_EQ(traced.size(), 8u);
    EXPECT_EQ(traced[0], "[Sqlite Trace]: CREATE TABLE test (id INTEGER PRIMARY KEY, content VARCHAR);");
    EXPECT_EQ(traced[4], "[Sqlite Trace]: SELECT content FROM test");
    EXPECT_THAT(std::vector<std::string>(traced.begin() + 5, traced.end()),
                ElementsAre("Hello World", "Hello Lua", "Hello Sqlite3"));
    demo.updateHook();
    // Each hook line gives the operation, the database, the table and the row id. The two closing
    // rows agree with them: row 1 has its new text and row 2 is gone.
    EXPECT_THAT(take(),
                ElementsAre("Sqlite Update Hook: INSERT,main,test,1", "Sqlite Update Hook: INSERT,main,test,2",
                            "Sqlite Update Hook: INSERT,main,test,3", "Sqlite Update Hook: UPDATE,main,test,1",
                            "Sqlite Update Hook: DELETE,main,test,2", "1 Hello Again World", "3 Hello Sqlite3"));
}

TEST_F(SqliteDemosTest, BelowDebugLevelThreeNothingIsWritten)
{
    // The fixture loaded the module at level 3, so this also shows that lowering the level
    // afterwards still takes effect.
    rt.setGlobal("DEBUG", 2);
    sqlite3test demo(rt);
    demo.crudTest();
    demo.getDBVersion();
    EXPECT_TRUE(lines.empty());
}

}  // namespace
