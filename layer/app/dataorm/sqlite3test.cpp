/*
 * Runs small SQLite demonstrations whose results go to the log. They rest on the same helpers:
 * `openFile` and `prepare` give owned handles or throw, `exec` runs a batch with a row callback,
 * and `eachRow` steps a select to its end. The shared pair `_db` and `_vm` changes only through
 * `replaceDb` and `replaceVm`, so a statement goes before its connection; `openDB` or `test2` must
 * come before the methods that ask `shared` for the handle. Local demonstrations hold both in
 * owners that clean up when a check throws.
 */
#include "app/dataorm/sqlite3test.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dataorm/Sqlite3Base.h"
#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

// The tag `initDB` and `insert` hand to `listNumbers`, whose row callback compares it on each row.
constexpr std::string_view kCreateUdata = "t_demo_create";
constexpr std::string_view kBatchUdata = "test_udata";
constexpr const char* kRelativeFile = "test.db";
constexpr std::size_t kSectionWidth = 76;

// Table `numbers`, its four rows, then a select of them all.
constexpr const char* kNumbersBatch = "CREATE TABLE numbers(num1, num2, str);"
                                      "INSERT INTO numbers VALUES(1, 11, 'ABC');"
                                      "INSERT INTO numbers VALUES(2, 22, 'DEF');"
                                      "INSERT INTO numbers VALUES(3, 33, 'UVW');"
                                      "INSERT INTO numbers VALUES(4, 44, 'XYZ');"
                                      "SELECT * FROM numbers;";
constexpr const char* kTestRowsBatch = "CREATE TABLE test (id INTEGER PRIMARY KEY, content VARCHAR);"
                                       "INSERT INTO test VALUES (NULL, 'Hello World');"
                                       "INSERT INTO test VALUES (NULL, 'Hello Lua');"
                                       "INSERT INTO test VALUES (NULL, 'Hello Sqlite3');";

// `sqlite3_close_v2` accepts null, and with a statement still unfinalized it puts off the real
// close until that statement goes, so unwinding in either order is sound.
struct Close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, Close>;

// Reads the message of the latest failed call on `db`, so it must run before the handle is closed
// or used again. With a null `db` only `what` is reported.
[[noreturn]] void fail(sqlite3* db, const std::string& what)
{
    throw SqliteError("<sqlite3test | " + what + (db ? std::string(": ") + sqlite3_errmsg(db) : std::string()));
}

// The demos' checks: a false condition throws with the database's message.
void check(bool condition, sqlite3* db, const char* what)
{
    if (!condition)
        fail(db, what);
}

sqlite3* openFile(const std::string& path)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a handle even when the open fails. Owning it before the check lets the
    // error message be read from it and then closes it as the exception unwinds; `release` passes
    // it to the caller only after success.
    Connection db(raw);
    check(rc == SQLITE_OK, db.get(), ("open " + path).c_str());
    return db.release();
}

Statement prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    Statement statement(raw);
    // Empty SQL or a lone comment prepares with SQLITE_OK but yields no statement, so the pointer
    // is tested as well as the code.
    check(rc == SQLITE_OK && statement, db, ("prepare " + sql).c_str());
    return statement;
}

// What SQLite calls back runs inside C code: an error is kept here and
// rethrown once SQLite has returned.
struct CallbackErrors {
    std::exception_ptr error;
    // No exception may cross SQLite's C frames, hence `noexcept` and the catch-all. Only the first
    // error is kept, since later ones are often its consequences. The 1 tells `sqlite3_exec` to
    // stop; the trace and update hooks drop it and merely go on.
    template <class F>
    int guard(F&& body) noexcept
    {
        try {
            body();
            return 0;
        } catch (...) {
            if (!error)
                error = std::current_exception();
            return 1;
        }
    }
    void rethrow() const
    {
        if (error)
            std::rethrow_exception(error);
    }
};

// The context of a hook that logs: what it logs to, and its error.
struct LoggingHook {
    rt::Runtime& rt;
    CallbackErrors errors;
};

using RowFunction = std::function<void(int columns, char** values, char** names)>;

// A batch of statements with a row callback; SQLite's result. An error of the
// callback stops the batch and is rethrown.
int exec(sqlite3* db, const char* sql, const RowFunction& onRow = {})
{
    struct Context {
        const RowFunction* onRow;
        CallbackErrors errors;
    } context{&onRow, {}};
    // The lambda captures nothing, so the unary plus below can turn it into the plain function
    // pointer SQLite takes. Everything it needs travels through `context`, which lives on this
    // stack frame until `sqlite3_exec` is back.
    const auto callback = [](void* data, int columns, char** values, char** names) -> int {
        auto* c = static_cast<Context*>(data);
        return c->errors.guard([&] { (*c->onRow)(columns, values, names); });
    };
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, onRow ? +callback : nullptr, &context, &message);
    // Freed before the rethrow, which would otherwise leak it. The text is not needed: callers
    // that check the result read the message from the connection.
    sqlite3_free(message);
    context.errors.rethrow();
    return rc;
}

// A value SQLite gives, as the demos print it.
std::string text(const char* value) { return value ? engine::escapeText(value) : "nil"; }

// Column `i` of the current row, as the demos print it.
std::string shownColumn(sqlite3_stmt* select, int i) { return engine::escapeText(columnValue(select, i).toString()); }

// With "-" the first row of `numbers` becomes "1-11-ABC"; a NULL column shows as "nil", and zero
// columns give an empty string.
std::string joined(int columns, char** values, std::string_view separator)
{
    std::string out;
    for (int i = 0; i < columns; ++i) {
        if (i > 0)
            out += separator;
        out += text(values[i]);
    }
    return out;
}

std::string section(std::string_view title, std::string_view label)
{
    std::string line(title);
    line += ' ';
    // The width counts the title, both spaces and the label. For "sqlite3test:test" and "create
    // and insert" that is 17 + 1 + 17 = 35, so 41 underscores fill the line to 76. A longer pair
    // still gets one underscore, which also keeps the subtraction from wrapping below zero.
    const std::size_t used = line.size() + 1 + label.size();
    line.append(used < kSectionWidth ? kSectionWidth - used : 1, '_');
    line += ' ';
    line += label;
    return line;
}

// A table name cannot be a bound parameter, so `insert` must put it into the SQL text and lets
// through only what this accepts. "_t2" passes; "2t", "a b", a name with a quote and the empty
// name do not. The explicit ranges keep the answer independent of the locale.
bool plainIdentifier(std::string_view name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Steps a prepared select through its rows.
template <class F>
void eachRow(sqlite3* db, sqlite3_stmt* select, F&& onRow)
{
    // Anything but a row or the end, such as a busy database, throws from the check. The statement
    // is left at its end, so a caller that wants to run it again resets it first.
    for (int rc = sqlite3_step(select); rc != SQLITE_DONE; rc = sqlite3_step(select)) {
        check(rc == SQLITE_ROW, db, "step");
        onRow();
    }
}

// Logs each row of a select of (id, content) with `format`.
void logRows(rt::Runtime& rt, sqlite3* db, sqlite3_stmt* select, std::string_view format)
{
    eachRow(db, select, [&] {
        cclog(rt, format, static_cast<std::int64_t>(sqlite3_column_int64(select, 0)), shownColumn(select, 1));
    });
}

}  // namespace

sqlite3test::~sqlite3test()
{
    replaceVm(nullptr);
    replaceDb(nullptr);
}

// Takes ownership of `vm`; null simply drops the current statement. Callers pass a released
// pointer, because a second owner would finalize it twice.
void sqlite3test::replaceVm(sqlite3_stmt* vm)
{
    if (_vm)
        sqlite3_finalize(_vm);
    _vm = vm;
}

// Takes ownership of `db`; null closes the current one, as the destructor does.
void sqlite3test::replaceDb(sqlite3* db)
{
    // The statement belongs to the handle that goes.
    replaceVm(nullptr);
    if (_db)
        sqlite3_close_v2(_db);
    _db = db;
}

sqlite3* sqlite3test::shared(const char* operation) const
{
    if (!_db)
        throw SqliteError(std::string("<sqlite3test | ") + operation
                          + " - no database is open: call openDB or test2 first");
    return _db;
}

void sqlite3test::getDBVersion() { cclog(rt_, "[SQLite] DB version : %s", sqlite3_libversion()); }

void sqlite3test::openDB()
{
    const std::string path = rt_.engine().fileUtils().getWritablePath() + kRelativeFile;
    std::error_code ignored;
    // Asked before `openFile`, which creates a missing file; afterwards the answer would always be
    // yes and a new database would never get its table.
    const bool existed = std::filesystem::exists(path, ignored);
    replaceDb(openFile(path));
    if (existed) {
        cclog(rt_, "[SQLite] DB File is exist");
        return;
    }
    cclog(rt_, "[SQLite] DB File is not exist, created it");
    initDB();
}

int sqlite3test::listNumbers(sqlite3* db, const char* sql, std::string_view udata)
{
    return exec(db, sql, [this, udata](int columns, char** values, char**) {
        rt::check(udata == kCreateUdata, "<sqlite3test | the row callback got other user data");
        cclog(rt_, "[SQLite] %s rows %s", udata, joined(columns, values, "-"));
    });
}

// The select stands last in the batch, so the callback runs four times, from "1-11-ABC" to
// "4-44-XYZ". If `numbers` already exists, the CREATE fails, the batch stops there without adding
// rows, and the check throws.
void sqlite3test::initDB()
{
    sqlite3* db = shared("initDB");
    check(listNumbers(db, kNumbersBatch, kCreateUdata) == SQLITE_OK, db, "initDB");
}

bool sqlite3test::insert(std::string_view tableName, const rt::ValueList& tableParas)
{
    sqlite3* db = shared("insert");
    if (!plainIdentifier(tableName)) {
        cclog(rt_, "%s",
              diagnostic("sqlite3test", "insert",
                         "table name(" + engine::escapeText(tableName) + ") is not a plain identifier"));
        return false;
    }
    // The quotes let a keyword such as "order" serve as a name. Two values give `VALUES (?, ?)`;
    // an empty list gives `VALUES ()`, which SQLite rejects, so the call ends in the "error"
    // branch.
    std::string sql = "INSERT INTO \"" + std::string(tableName) + "\" VALUES (";
    for (std::size_t i = 0; i < tableParas.size(); ++i)
        sql += i == 0 ? "?" : ", ?";
    sql += ")";
    sqlite3_stmt* raw = nullptr;
    Statement statement;
    // A failed prepare, for instance on an unknown table or a wrong number of values, leaves
    // `statement` empty and leads to false, while a value that cannot be bound throws from
    // `bindValues`. The statement is owned before binding so that this throw finalizes it.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) == SQLITE_OK && raw) {
        statement.reset(raw);
        bindValues(db, raw, tableParas, "insert");
    } else {
        sqlite3_finalize(raw);
    }
    // The order matters: the listing runs only once the row is in. When the listing is what fails,
    // the result is false although the new row stays in the table.
    if (!statement || sqlite3_step(statement.get()) != SQLITE_DONE
        || listNumbers(db, "SELECT * FROM numbers", kCreateUdata) != SQLITE_OK) {
        cclog(rt_, "error");
        return false;
    }
    return true;
}

// Adds the rows (2, 4), (3, 6), (5, 10) and (7, 14) to `t`. The statement must be freshly prepared
// or reset, and it is left reset, so `test2` can keep it.
void sqlite3test::insertIntoT(sqlite3* db, sqlite3_stmt* insert)
{
    check(sqlite3_bind_parameter_count(insert) == 2, db, "the insert has 2 parameters");
    // Once by position.
    check(sqlite3_bind_int(insert, 1, 2) == SQLITE_OK && sqlite3_bind_int(insert, 2, 4) == SQLITE_OK, db, "bind");
    check(sqlite3_step(insert) == SQLITE_DONE, db, "step");
    // A statement that has been stepped refuses new bindings until it is reset. The reset keeps
    // the old values, but both parameters are bound again before the next step.
    check(sqlite3_reset(insert) == SQLITE_OK, db, "reset");
    // Three times by name: the first parameter has none, so it keeps its place.
    const int bork = sqlite3_bind_parameter_index(insert, ":bork");
    check(bork == 2, db, "the parameter :bork");
    for (const int a : {3, 5, 7}) {
        check(sqlite3_bind_int(insert, 1, a) == SQLITE_OK && sqlite3_bind_int(insert, bork, a * 2) == SQLITE_OK, db,
              "bind by name");
        check(sqlite3_step(insert) == SQLITE_DONE, db, "step");
        check(sqlite3_reset(insert) == SQLITE_OK, db, "reset");
    }
}

void sqlite3test::defineFunctions(sqlite3* db, std::string& kept)
{
    check(sqlite3_create_function_v2(
              db, "udf1", 1, SQLITE_UTF8, &kept,
              [](sqlite3_context* context, int, sqlite3_value** args) {
                  auto* soFar = static_cast<std::string*>(sqlite3_user_data(context));
                  const auto* arg = sqlite3_value_text(args[0]);
                  // A NULL argument has no text and appends nothing, so the row's result repeats
                  // the text gathered so far.
                  soFar->append(arg ? reinterpret_cast<const char*>(arg) : "");
                  // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the next
                  // call appends to the same string and may move its buffer. Over a = 2, 3, 5, 7
                  // the results are "2", "23", "235" and "2357".
                  sqlite3_result_text(context, soFar->c_str(), -1, SQLITE_TRANSIENT);
              },
              nullptr, nullptr, nullptr)
              == SQLITE_OK,
          db, "create udf1");
    check(sqlite3_create_function_v2(
              db, "udf2", 1, SQLITE_UTF8, nullptr, nullptr,
              [](sqlite3_context* context, int, sqlite3_value**) {
                  // SQLite allocates this memory zero-filled at the first row of a group and
                  // returns the same block for later rows, so the total starts at 0 unaided. Null
                  // means memory ran out, and the row is then not counted.
                  if (auto* total
                      = static_cast<sqlite3_int64*>(sqlite3_aggregate_context(context, sizeof(sqlite3_int64))))
                      *total += 2;
              },
              [](sqlite3_context* context) {
                  // No row: no context was made, and the total is 0.
                  const auto* total = static_cast<sqlite3_int64*>(sqlite3_aggregate_context(context, 0));
                  sqlite3_result_int64(context, total ? *total : 0);
              },
              nullptr)
              == SQLITE_OK,
          db, "create udf2");
}

void sqlite3test::test()
{
    constexpr std::string_view kTitle = "sqlite3test:test";
    // What udf1 keeps across its calls; it outlives the connection.
    std::string kept;
    Connection db(openFile(kRelativeFile));
    cclog(rt_, "%s", section(kTitle, "create and insert"));
    check(exec(db.get(), "CREATE TABLE IF NOT EXISTS t(a, b)") == SQLITE_OK, db.get(), "create");
    {
        // The inner scope finalizes the statement early. Each statement of this method is scoped
        // like this because the plain close at the end refuses a connection that still has one.
        const Statement insert = prepare(db.get(), "INSERT INTO t VALUES (?, :bork)");
        insertIntoT(db.get(), insert.get());
    }

    cclog(rt_, "%s", section(kTitle, "rows through a batch"));
    check(exec(db.get(), "SELECT * FROM t",
               [this](int columns, char** values, char**) { cclog(rt_, "%s", joined(columns, values, "\t")); })
              == SQLITE_OK,
          db.get(), "select");

    cclog(rt_, "%s", section(kTitle, "rows through a statement"));
    {
        const Statement select = prepare(db.get(), "SELECT * FROM t");
        const int columns = sqlite3_column_count(select.get());
        // The name pointers belong to the statement. They are printed before its first step, and
        // the cast only suits the signature of `joined`, which never writes through them.
        std::vector<char*> names;
        for (int i = 0; i < columns; ++i)
            names.push_back(const_cast<char*>(sqlite3_column_name(select.get(), i)));
        cclog(rt_, "%s", joined(columns, names.data(), "\t"));
        eachRow(db.get(), select.get(), [&] {
            std::string line;
            for (int i = 0; i < columns; ++i)
                line += (i > 0 ? "\t" : "") + shownColumn(select.get(), i);
            cclog(rt_, "%s", line);
        });
    }

    defineFunctions(db.get(), kept);
    cclog(rt_, "%s", section(kTitle, "scalar function udf1"));
    {
        const Statement udf1 = prepare(db.get(), "SELECT udf1(a) FROM t");
        eachRow(db.get(), udf1.get(), [&] { cclog(rt_, "%s", shownColumn(udf1.get(), 0)); });
    }

    cclog(rt_, "%s", section(kTitle, "aggregate function udf2"));
    {
        // An aggregate without GROUP BY gives exactly one row. Four rows in `t` make it 8; the
        // file keeps its rows between runs, so each further run adds four rows and raises it by 8.
        const Statement udf2 = prepare(db.get(), "SELECT udf2(a) FROM t");
        eachRow(db.get(), udf2.get(), [&] { cclog(rt_, "%s", shownColumn(udf2.get(), 0)); });
    }

    std::error_code ignored;
    cclog(rt_, "path: %s", engine::escapeText(std::filesystem::absolute(kRelativeFile, ignored).string()));
    // Unlike the `sqlite3_close_v2` of the owner, `sqlite3_close` reports an unfinalized statement
    // as an error, so this also proves that none was left open. Only after success is the owner
    // told to let go; otherwise the handle would be closed twice.
    check(sqlite3_close(db.get()) == SQLITE_OK, db.get(), "close");
    db.release();
}

void sqlite3test::test2()
{
    replaceDb(openFile(kRelativeFile));
    check(exec(_db, "CREATE TABLE IF NOT EXISTS t(a, b)") == SQLITE_OK, _db, "create");
    cclog(rt_, "[SQLite] db:exec");
    // `release` hands the statement to `_vm`, which keeps it after the method returns until it is
    // replaced or the object goes.
    replaceVm(prepare(_db, "INSERT INTO t VALUES (?, :bork)").release());
    cclog(rt_, "[SQLite] prepare");
    insertIntoT(_db, _vm);
    cclog(rt_, "[SQLite] select * from t");
    // Only the first column is shown: 2, 3, 5 and 7 on a new file, preceded by the rows of earlier
    // runs on an old one.
    check(
        exec(_db, "SELECT * FROM t", [this](int, char** values, char**) { cclog(rt_, "[SQLite] %s", text(values[0])); })
            == SQLITE_OK,
        _db, "select");
}

void sqlite3test::aggregate()
{
    sqlite3* db = shared("aggregate");
    // The statement of an earlier run would keep my_stats from being defined again.
    replaceVm(nullptr);
    // Each result is ignored: a second run goes on past the table that exists.
    exec(db, "CREATE TABLE test(col1, col2)");
    // Adds (1, 2) to (5, 10). A repeated run adds the same five again, which leaves the mean
    // computed below unchanged.
    for (int a = 1; a <= 5; ++a)
        exec(db, ("INSERT INTO test VALUES(" + std::to_string(a) + ", " + std::to_string(a * 2) + ")").c_str());

    struct Stats {
        double sum;
        sqlite3_int64 rows;
    };
    // my_stats is the mean of the squared differences of its two arguments. For the five rows the
    // differences are -1 to -5, so the sum is 1 + 4 + 9 + 16 + 25 = 55 and the result 55 / 5 = 11.
    check(sqlite3_create_function_v2(
              db, "my_stats", 2, SQLITE_UTF8, nullptr, nullptr,
              [](sqlite3_context* context, int, sqlite3_value** args) {
                  if (auto* stats = static_cast<Stats*>(sqlite3_aggregate_context(context, sizeof(Stats)))) {
                      const double d = sqlite3_value_double(args[0]) - sqlite3_value_double(args[1]);
                      stats->sum += d * d;
                      ++stats->rows;
                  }
              },
              [](sqlite3_context* context) {
                  // Asking for 0 bytes allocates nothing: without a row the pointer is null and
                  // the result is 0, which also avoids a division by zero.
                  const auto* stats = static_cast<Stats*>(sqlite3_aggregate_context(context, 0));
                  sqlite3_result_double(context,
                                        stats && stats->rows > 0 ? stats->sum / static_cast<double>(stats->rows) : 0);
              },
              nullptr)
              == SQLITE_OK,
          db, "create my_stats");
    replaceVm(prepare(db, "SELECT my_stats(col1, col2) FROM test").release());
    check(sqlite3_step(_vm) == SQLITE_ROW, db, "my_stats");
    // The function returns a floating-point number; reading it as an integer drops any fraction,
    // so 11.0 is logged as 11. The statement stays on its row in `_vm`.
    cclog(rt_, "my_stats:%d", static_cast<std::int64_t>(sqlite3_column_int64(_vm, 0)));
}

void sqlite3test::crudTest()
{
    // ":memory:" gives each connection a private database that vanishes when it closes, so every
    // run starts empty and the CREATE cannot meet an older table.
    Connection db(openFile(":memory:"));
    check(exec(db.get(), "CREATE TABLE test (id INTEGER PRIMARY KEY, content)") == SQLITE_OK, db.get(), "create");
    {
        const Statement insert = prepare(db.get(), "INSERT INTO test VALUES (:key, :value)");
        // The lookup needs the name with its colon and returns 0 for an unknown one; binding to 0
        // then fails the check below.
        const int key = sqlite3_bind_parameter_index(insert.get(), ":key");
        const int value = sqlite3_bind_parameter_index(insert.get(), ":value");
        const std::pair<int, const char*> rows[] = {{1, "Hello World"}, {2, "Hello Lua"}, {3, "Hello Sqlite3"}};
        for (const auto& [id, content] : rows) {
            check(sqlite3_bind_int(insert.get(), key, id) == SQLITE_OK
                      && sqlite3_bind_text(insert.get(), value, content, -1, SQLITE_TRANSIENT) == SQLITE_OK,
                  db.get(), "bind by name");
            check(sqlite3_step(insert.get()) == SQLITE_DONE, db.get(), "step");
            sqlite3_reset(insert.get());
        }
    }
    const Statement select = prepare(db.get(), "SELECT * FROM test");
    logRows(rt_, db.get(), select.get(), "%d, %s");
}

void sqlite3test::statement()
{
    Connection db(openFile(":memory:"));
    check(exec(db.get(), "CREATE TABLE test (id INTEGER PRIMARY KEY, content VARCHAR)") == SQLITE_OK, db.get(),
          "create");
    const Statement insert = prepare(db.get(), "INSERT INTO test (content) VALUES (?)");
    const Statement select = prepare(db.get(), "SELECT * FROM test");
    const std::pair<const char*, const char*> steps[]
        = {{"First:", "Hello World"}, {"Second:", "Hello Lua"}, {"Third:", "Hello Sqlite3"}};
    for (const auto& [label, content] : steps) {
        check(sqlite3_bind_text(insert.get(), 1, content, -1, SQLITE_TRANSIENT) == SQLITE_OK, db.get(), "bind");
        check(sqlite3_step(insert.get()) == SQLITE_DONE, db.get(), "step");
        // Ends the finished insert so that the next round may bind again. Its result can be
        // ignored, since the step has already been checked.
        sqlite3_reset(insert.get());
        cclog(rt_, "%s", label);
        logRows(rt_, db.get(), select.get(), "%d, %s");
        // Rewinds the select so that the next round reads from the first row and sees the new one.
        // The rounds log one, two and three rows, six in all.
        sqlite3_reset(select.get());
    }
}

void sqlite3test::tracing()
{
    Connection db(openFile(":memory:"));
    LoggingHook tracer{rt_, {}};
    // For this event SQLite passes the statement's SQL text as the last argument, with parameters
    // not filled in. The context is a local, so statements must run only while `tracer` is alive.
    sqlite3_trace_v2(
        db.get(), SQLITE_TRACE_STMT,
        [](unsigned, void* data, void*, void* x) -> int {
            auto* t = static_cast<LoggingHook*>(data);
            const auto* sql = static_cast<const char*>(x);
            t->errors.guard([&] { cclog(t->rt, "[Sqlite Trace]: %s", text(sql)); });
            return 0;
        },
        &tracer);
    const int rc = exec(db.get(), kTestRowsBatch);
    // Rethrown before the result is checked, because an error in the hook does not stop the batch
    // and could pass unnoticed behind SQLITE_OK.
    tracer.errors.rethrow();
    check(rc == SQLITE_OK, db.get(), "batch");
    const Statement select = prepare(db.get(), "SELECT content FROM test");
    eachRow(db.get(), select.get(), [&] { cclog(rt_, "%s", shownColumn(select.get(), 0)); });
    // The select is traced when its first step begins, after the rethrow above, so its hook error
    // needs a look of its own.
    tracer.errors.rethrow();
}

void sqlite3test::batchsql()
{
    Connection db(openFile(":memory:"));
    const std::string_view udata = kBatchUdata;
    const int rc = exec(db.get(), kNumbersBatch, [this, udata](int columns, char** values, char** names) {
        rt::check(udata == kBatchUdata, "<sqlite3test | the row callback got other user data");
        // Only the final select produces rows: four rows of three columns make twelve lines,
        // beginning with "num1 |-> 1".
        for (int i = 0; i < columns; ++i)
            cclog(rt_, "%s |-> %s", text(names[i]), text(values[i]));
    });
    check(rc == SQLITE_OK, db.get(), "batch");
}

void sqlite3test::updateHook()
{
    Connection db(openFile(":memory:"));
    LoggingHook hook{rt_, {}};
    // SQLite calls this during each row change, and the callback must not modify the same
    // connection, so it only logs. The batch below yields five calls: inserts of rows 1, 2 and 3,
    // the update of row 1 and the delete of row 2.
    sqlite3_update_hook(
        db.get(),
        [](void* data, int op, const char* database, const char* table, sqlite3_int64 rowid) {
            auto* h = static_cast<LoggingHook*>(data);
            h->errors.guard([&] {
                const std::string kind = op == SQLITE_UPDATE ? "UPDATE"
                    : op == SQLITE_INSERT                    ? "INSERT"
                    : op == SQLITE_DELETE                    ? "DELETE"
                                                             : formatText("Unknown op %d", op);
                cclog(h->rt, "Sqlite Update Hook: %s,%s,%s,%d", kind, text(database), text(table),
                      static_cast<std::int64_t>(rowid));
            });
        },
        &hook);
    const std::string batch = std::string(kTestRowsBatch)
        + "UPDATE test SET content = 'Hello Again World' WHERE id = 1;"
          "DELETE FROM test WHERE id = 2;";
    const int rc = exec(db.get(), batch.c_str());
    // Removed before anything can throw, so the connection no longer points at the local `hook`
    // when the stack unwinds.
    sqlite3_update_hook(db.get(), nullptr, nullptr);
    hook.errors.rethrow();
    check(rc == SQLITE_OK, db.get(), "batch");
    const Statement select = prepare(db.get(), "SELECT * FROM test");
    // Rows 1 and 3 remain, the first with its updated content.
    logRows(rt_, db.get(), select.get(), "%d %s");
}

}  // namespace layer
