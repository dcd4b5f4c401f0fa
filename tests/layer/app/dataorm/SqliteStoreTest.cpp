/*
 * Checks the shared SQLite connection and the base class that runs SQL through it. The manager
 * opens its file in the writable path on first use and keeps that one handle, which the table
 * objects then share. Results come back in different ways, and the tests keep them apart: a
 * statement that cannot be prepared or bound throws, a step that fails returns its SQLite code,
 * and rows arrive as a list. Tests of statements also confirm that none is left open on the shared
 * handle, whether the call succeeded or threw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "app/dataorm/Sqlite3Base.h"
#include "app/dataorm/ZZSQLiteManager.h"
#include "support/LayerTest.h"
#include "support/OutsideText.h"

namespace {

using layer::Sqlite3Base;
using layer::SqliteError;

class SqliteStoreTest : public testing_support::LayerTest {
protected:
    // The level is set before the module loads, so that the manager's constructor line is printed.
    // The lines are not cleared here, because the first test looks for that one.
    SqliteStoreTest()
    {
        rt.setGlobal("DEBUG", 3);
        rt.require("app.dataorm.ZZSQLiteManager");
    }

    // Must name the same file the manager opens, since tests create, remove and read it directly.
    std::string dbPath() { return engine.fileUtils().getWritablePath() + "razazava.db"; }
    std::shared_ptr<layer::ZZSQLiteManager> manager() { return layer::zzSQLiteManager(rt); }
    // True when the shared connection holds no statement.
    bool noStatementOpen() { return sqlite3_next_stmt(manager()->openDatabase(), nullptr) == nullptr; }

    // The UNIQUE name lets a test provoke a failing step by inserting a duplicate, and the BLOB
    // column lets another read back raw bytes.
    void createScores(const Sqlite3Base& table)
    {
        table._execSQL("CREATE TABLE scores(id INTEGER PRIMARY KEY, name TEXT UNIQUE, score REAL, note BLOB)");
    }

    // The message of the SqliteError that `f` raises.
    template <class F>
    static std::string errorOf(F&& f)
    {
        // Only SqliteError is turned into text. Another exception type passes through and fails
        // the test, and a call that does not throw shows up as "no error" in the comparison.
        try {
            f();
        } catch (const SqliteError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(SqliteStoreTest, TheFirstOpenCreatesTheFileAndKeepsTheHandle)
{
    EXPECT_TRUE(printed("ZZSQLiteManage:ctor()"));
    // Loading the module creates no file yet; openDatabase does.
    EXPECT_FALSE(std::filesystem::exists(dbPath()));
    auto m = manager();
    sqlite3* db = m->openDatabase();
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(std::filesystem::exists(dbPath()));
    // Closing keeps the handle: the next open returns the same pointer and does not print the
    // creation line again.
    m->closeDatabase();
    EXPECT_EQ(m->openDatabase(), db);
    EXPECT_EQ(printedCount("[SQLite] DB File is not exist, created it"), 1u);

    lines.clear();
    EXPECT_EQ(m->getDbName(), "razazava.db");
    EXPECT_TRUE(printed("DB Name razazava.db"));
}

TEST_F(SqliteStoreTest, AnExistingFileIsOpenedWithoutTheLine)
{
    {
        // Opening and closing a separate connection is enough to leave a file behind for the
        // manager to find.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath().c_str(), &other), SQLITE_OK);
        sqlite3_close(other);
    }
    ASSERT_NE(manager()->openDatabase(), nullptr);
    EXPECT_FALSE(printed("[SQLite] DB File is not exist, created it"));
}

TEST_F(SqliteStoreTest, TableExistsAfterItsCreation)
{
    Sqlite3Base table(rt);
    EXPECT_TRUE(printed("Sqlite3Base:ctor()"));
    EXPECT_FALSE(table._tableExist("scores"));
    EXPECT_TRUE(printed("table scores is exist false"));
    createScores(table);
    EXPECT_TRUE(table._tableExist("scores"));
    EXPECT_TRUE(printed("table scores is exist true"));
    // The name is bound, never spliced.
    EXPECT_FALSE(table._tableExist("scores' OR '1'='1"));
    EXPECT_TRUE(noStatementOpen());
}

TEST_F(SqliteStoreTest, StatementsWithTheirParameterCounts)
{
    Sqlite3Base table(rt);
    createScores(table);
    const char* insert = "INSERT INTO scores(name, score) VALUES(?, ?)";
    // The last argument is the expected number of parameters. It is checked against the statement
    // when given: 2 matches here, and 3 below throws before anything is written. The call after
    // this one leaves it out.
    EXPECT_EQ(table.stmtExec(insert, {"ann", 12.5}, 2), SQLITE_DONE);
    EXPECT_EQ(table._insert(insert, {"bob", 7}), SQLITE_DONE);
    EXPECT_EQ(errorOf([&] {
                  table.stmtExec(insert, {"cid", 1}, 3);
              }),
              "<Sqlite3Base | stmtExec - the statement has 2 parameters, not 3");
    EXPECT_EQ(table._update("UPDATE scores SET score = ? WHERE name = ?", {99, "bob"}), SQLITE_DONE);
    EXPECT_EQ(table._updateUnParas("UPDATE scores SET note = x'00ff' WHERE name = 'ann'"), SQLITE_DONE);
    // Returns the code of the first step, so a SELECT with a row gives SQLITE_ROW where a finished
    // write gives SQLITE_DONE.
    EXPECT_EQ(table.stmtExec("SELECT name FROM scores"), SQLITE_ROW);
    // Deleting nothing is still a success; the code does not tell how many rows were hit.
    EXPECT_EQ(table._delete("DELETE FROM scores WHERE name = ?", {"nobody"}, 1), SQLITE_DONE);

    auto rows = table._select("SELECT name, score, note FROM scores ORDER BY id", {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].get("name"), rt::Value("ann"));
    EXPECT_EQ(rows[0].get("score"), rt::Value(12.5));
    // The length is given because the first byte is NUL, and a string built from the bare literal
    // would end there.
    EXPECT_EQ(rows[0].get("note"), rt::Value(std::string("\x00\xff", 2)));
    EXPECT_EQ(rows[1].get("score"), rt::Value(99));
    // No statement wrote a note for bob, so the NULL column reads as nil.
    EXPECT_TRUE(rows[1].get("note").isNil());
    // In this raw literal the tabs are real characters, while \x00\xff is the printed escape text,
    // not the two bytes.
    EXPECT_TRUE(printed(R"([SQLite] row 1	name=ann	score=12.5	note=\x00\xff)"));
    EXPECT_TRUE(noStatementOpen());
}

TEST_F(SqliteStoreTest, ARowLinePrintsTheNamesAndValuesOfTheFileEscaped)
{
    const std::string hostile(testing_support::kHostileText);
    const std::string escaped(testing_support::kHostileEscaped);
    Sqlite3Base table(rt);
    table._execSQL("CREATE TABLE t(\"" + hostile + "\"); INSERT INTO t VALUES ('" + hostile + "')");
    lines.clear();
    ASSERT_EQ(table._query("SELECT * FROM t").size(), 1u);
    // The same text serves as column name and as value, so one line checks the escaping of both.
    EXPECT_EQ(lines, (std::vector<std::string>{"[SQLite] row 1\t" + escaped + "=" + escaped}));
}

TEST_F(SqliteStoreTest, SelectBindsAndQueryRunsFinishedSql)
{
    Sqlite3Base table(rt);
    createScores(table);
    for (const char* name : {"a", "b", "c"})
        table._insert("INSERT INTO scores(name, score) VALUES(?, 1)", {name});
    // Names after "a" are b and c, so 2 rows. The quoted text in the next call is compared as one
    // whole name and matches none.
    EXPECT_EQ(table._select("SELECT * FROM scores WHERE name > ?", {"a"}).size(), 2u);
    EXPECT_EQ(table._select("SELECT * FROM scores WHERE name = ?", {"a' OR '1'='1"}).size(), 0u);

    // One call may hold several statements, and their rows are joined into one list in order: the
    // name first, then the count of 3. SQL that is only a comment gives an empty list.
    auto rows = table._query("SELECT name FROM scores WHERE name = 'a'; SELECT count(*) AS n FROM scores;");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].get("name"), rt::Value("a"));
    EXPECT_EQ(rows[1].get("n"), rt::Value(3));
    EXPECT_TRUE(table._query("-- nothing").empty());
    EXPECT_TRUE(noStatementOpen());
}

TEST_F(SqliteStoreTest, FailuresLeaveNoStatementAndTheConnectionUsable)
{
    Sqlite3Base table(rt);
    createScores(table);
    // This row makes the later insert of the same name violate the UNIQUE rule.
    table._insert("INSERT INTO scores(name) VALUES(?)", {"ann"});
    const struct {
        std::function<void()> run;
        const char* message;
    } failures[] = {
        {[&] { table.stmtExec("INSERT INTO nowhere VALUES(?)", {1}); },
         "<Sqlite3Base | stmtExec - prepare failed: no such table: nowhere"},
        {[&] {
             // Without an expected count, the surplus value gets as far as the bind, which reports
             // index 2 for a statement with one parameter.
             table.stmtExec("INSERT INTO scores(name) VALUES(?)", {"a", "b"});
         },
         "<Sqlite3Base | stmtExec - bind of parameter 2 failed: column index out of range"},
        {[&] { table.stmtExec("INSERT INTO scores(name) VALUES(?)", {rt::Table::make()}); },
         "<Sqlite3Base | stmtExec - cannot bind a table to parameter 1"},
        {[&] { table.stmtExec("DELETE FROM scores; DROP TABLE scores"); },
         "<Sqlite3Base | stmtExec - the SQL holds more than one statement"},
        {[&] { table.stmtExec("  "); }, "<Sqlite3Base | stmtExec - the SQL holds no statement"},
        {[&] { table._select("SELECT * FROM scores; DELETE FROM scores", {}); },
         "<Sqlite3Base | _select - the SQL holds more than one statement"},
        {[&] { table._select("SELEC 1", {}); },
         "<Sqlite3Base | _select - prepare failed: near \"SELEC\": syntax error"},
        {[&] {
             table._select("SELECT ?", {1, 2});
         },
         "<Sqlite3Base | _select - bind of parameter 2 failed: column index out of range"},
        {[&] { table._execSQL("CREATE TABLE scores(x)"); },
         "<Sqlite3Base | _execSQL - failed: table scores already exists"},
        {[&] { table._query("SELECT 1; SELEC 2"); },
         "<Sqlite3Base | _query - prepare failed: near \"SELEC\": syntax error"},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(errorOf(f.run), f.message);
        // Checked after each case, because a statement left open by one failure would otherwise be
        // blamed on the next.
        EXPECT_TRUE(noStatementOpen()) << f.message;
    }
    // A failing step gives its code.
    EXPECT_EQ(table._insert("INSERT INTO scores(name) VALUES(?)", {"ann"}, 1), SQLITE_CONSTRAINT);
    EXPECT_TRUE(noStatementOpen());

    EXPECT_EQ(table._insert("INSERT INTO scores(name) VALUES(?)", {"bob"}, 1), SQLITE_DONE);
    // ann and bob. It also shows that the DELETE and DROP scripts refused above did not run even
    // in part.
    EXPECT_EQ(table._select("SELECT name FROM scores", {}).size(), 2u);
}

TEST_F(SqliteStoreTest, SqlHoldingANulByteIsRefusedWhole)
{
    using namespace std::string_view_literals;
    Sqlite3Base table(rt);
    createScores(table);
    // The sv suffix keeps the full length of each text. Without it, the view would be measured up
    // to the first NUL and the rest would never reach the call. Offsets count from 0: "CREATE
    // TABLE made(x);" is 21 characters, so its NUL is at 21. In the last case the NUL is the final
    // character and is refused all the same.
    const struct {
        std::function<void()> run;
        const char* message;
    } refusals[] = {
        {[&] { table._execSQL("CREATE TABLE made(x);\0DROP TABLE scores"sv); },
         "<Sqlite3Base | _execSQL - the SQL holds a NUL byte at offset 21"},
        {[&] { table.stmtExec("INSERT INTO scores(name) VALUES(?)\0; DROP TABLE scores"sv, {"ann"}); },
         "<Sqlite3Base | stmtExec - the SQL holds a NUL byte at offset 34"},
        {[&] { table._select("SELECT * FROM scores\0 WHERE name = ?"sv, {"ann"}); },
         "<Sqlite3Base | _select - the SQL holds a NUL byte at offset 20"},
        {[&] { table._query("\0SELECT 1"sv); }, "<Sqlite3Base | _query - the SQL holds a NUL byte at offset 0"},
        {[&] { table._query("INSERT INTO scores(name) VALUES('bob');\0"sv); },
         "<Sqlite3Base | _query - the SQL holds a NUL byte at offset 39"},
    };
    for (const auto& r : refusals) {
        EXPECT_EQ(errorOf(r.run), r.message);
        EXPECT_TRUE(noStatementOpen()) << r.message;
    }
    // Nothing before the NUL byte ran either.
    EXPECT_FALSE(table._tableExist("made"));
    // Neither ann nor bob was inserted, and the table itself survived both DROP texts.
    EXPECT_TRUE(table._select("SELECT * FROM scores", {}).empty());
}

TEST_F(SqliteStoreTest, ASecondConnectionReadsWhatWasWritten)
{
    Sqlite3Base table(rt);
    createScores(table);
    table._insert("INSERT INTO scores(name, score) VALUES(?, ?)", {"啾豆", 5000}, 2);

    sqlite3* other = nullptr;
    // Reads through an independent, read-only connection, so the row must really be committed to
    // the file and not just visible to the connection that wrote it.
    ASSERT_EQ(sqlite3_open_v2(dbPath().c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT name, score FROM scores", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // Compared before the next step, since that step makes the returned text pointer invalid.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "啾豆");
    EXPECT_EQ(sqlite3_column_int(statement, 1), 5000);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(other);
}

TEST_F(SqliteStoreTest, AnOpenThatFailsIsTriedAgain)
{
    // A directory where the file should be: the open fails.
    std::filesystem::create_directory(dbPath());
    // Building the object does not need a working database; only its calls do. The manager reports
    // the failed open as null, and the table call turns that into an error.
    Sqlite3Base table(rt);
    EXPECT_EQ(manager()->openDatabase(), nullptr);
    EXPECT_EQ(errorOf([&] { table._tableExist("t"); }), "<Sqlite3Base | _tableExist - the database does not open");
    std::filesystem::remove(dbPath());
    // The same object works once the directory is gone, so a failed open is not remembered.
    EXPECT_FALSE(table._tableExist("t"));
}

TEST_F(SqliteStoreTest, TheManagerStaysOverAReload)
{
    auto first = manager();
    sqlite3* db = first->openDatabase();
    rt.unload("app.dataorm.ZZSQLiteManager");
    rt.require("app.dataorm.ZZSQLiteManager");
    // Both the manager and its handle must survive the reload, or pointers taken earlier would no
    // longer match the shared connection.
    EXPECT_EQ(manager(), first);
    EXPECT_EQ(manager()->openDatabase(), db);
}

}  // namespace
