/*
 * Runs SQL on the database that the SQLite manager opens and turns results into runtime values.
 * Each operation gets the connection from `database`, compiles its text, binds any values and
 * steps the statement; `_execSQL` leaves the compiling and stepping to `sqlite3_exec`. `stmtExec`
 * and `_select` take exactly one statement with parameters, while `_query` and `_execSQL` take
 * several without. Failures are thrown as SqliteError naming the operation, except that `stmtExec`
 * returns the code of its step.
 */
#include "app/dataorm/Sqlite3Base.h"

#include <climits>
#include <memory>
#include <string>

#include "engine/EscapedText.h"
#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

[[noreturn]] void fail(const char* operation, const std::string& what)
{
    throw SqliteError(std::string("<Sqlite3Base | ") + operation + " - " + what);
}

// SQLite reads SQL text up to its first NUL byte: text holding one is refused
// rather than run without what follows it.
void refuseNul(std::string_view sql, const char* operation)
{
    const std::size_t at = sql.find('\0');
    if (at != std::string_view::npos)
        fail(operation, "the SQL holds a NUL byte at offset " + std::to_string(at));
}

// The first statement of `sql`; `rest` gets what follows it. Null for SQL
// that holds no statement (blanks or comments only).
Statement prepare(sqlite3* db, std::string_view sql, const char* operation, std::string_view* rest = nullptr)
{
    // SQLite takes the length as an int, so the cast below would garble a larger size.
    if (sql.size() > INT_MAX)
        fail(operation, "SQL too long");
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, &tail);
    Statement statement(raw);
    if (rc != SQLITE_OK)
        fail(operation, std::string("prepare failed: ") + sqlite3_errmsg(db));
    // The tail points just past the first statement: for "SELECT 1; SELECT 2" it lies at offset 9,
    // and `rest` becomes " SELECT 2". That is a view into `sql` and lives no longer than the text
    // behind it.
    if (rest)
        *rest = tail ? sql.substr(static_cast<std::size_t>(tail - sql.data())) : std::string_view();
    return statement;
}

// Exactly one statement: what follows the first must hold none.
Statement prepareOne(sqlite3* db, std::string_view sql, const char* operation)
{
    std::string_view rest;
    Statement statement = prepare(db, sql, operation, &rest);
    if (!statement)
        fail(operation, "the SQL holds no statement");
    // The remainder is compiled but not run: "DELETE FROM a; -- done" leaves only a comment, which
    // gives no statement and passes. A remainder that does not compile is refused too, with the
    // same message.
    sqlite3_stmt* more = nullptr;
    const int rc = sqlite3_prepare_v2(db, rest.data(), static_cast<int>(rest.size()), &more, nullptr);
    const Statement probe(more);
    if (rc != SQLITE_OK || probe)
        fail(operation, "the SQL holds more than one statement");
    return statement;
}

}  // namespace

void bindValues(sqlite3* db, sqlite3_stmt* statement, const rt::ValueList& values, const char* operation)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        const rt::Value& v = values[i];
        const int at = static_cast<int>(i + 1);
        int rc = SQLITE_OK;
        // Integers are tested before other numbers so that they are bound with all 64 bits; a
        // double holds every integer exactly only up to 2^53.
        if (v.isNil())
            rc = sqlite3_bind_null(statement, at);
        else if (const bool* b = v.boolean())
            rc = sqlite3_bind_int(statement, at, *b ? 1 : 0);
        else if (const std::int64_t* n = v.integer())
            rc = sqlite3_bind_int64(statement, at, *n);
        else if (v.isNumber())
            rc = sqlite3_bind_double(statement, at, v.number());
        else if (const std::string* text = v.text())
            rc = sqlite3_bind_text64(statement, at, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        else
            fail(operation, "cannot bind a " + std::string(v.typeName()) + " to parameter " + std::to_string(at));
        if (rc != SQLITE_OK)
            fail(operation, "bind of parameter " + std::to_string(at) + " failed: " + sqlite3_errmsg(db));
    }
}

rt::Value columnValue(sqlite3_stmt* statement, int i)
{
    switch (sqlite3_column_type(statement, i)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, i);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, i);
    case SQLITE_NULL:
        return {};
    default: {
        // Text and blobs both become strings of their full byte length, NUL bytes included. A blob
        // of zero length comes as a null pointer and gives the empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, i));
        const int size = sqlite3_column_bytes(statement, i);
        return std::string(bytes ? bytes : "", bytes ? static_cast<std::size_t>(size) : 0);
    }
    }
}

namespace {

// Steps through every row into `rows`, logging each.
void collect(rt::Runtime& rt, sqlite3* db, sqlite3_stmt* statement, Sqlite3Base::Rows& rows, const char* operation)
{
    const int columns = sqlite3_column_count(statement);
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            return;
        if (rc != SQLITE_ROW)
            fail(operation, std::string("step failed: ") + sqlite3_errmsg(db));
        rt::Table row;
        // `rows` may already hold the results of earlier statements of a `_query`: after two rows
        // from the first, the next statement starts at row 3.
        std::string line = "[SQLite] row " + std::to_string(rows.size() + 1);
        for (int i = 0; i < columns; ++i) {
            const char* name = sqlite3_column_name(statement, i);
            rt::Value value = columnValue(statement, i);
            line += '\t';
            line += engine::escapeText(name ? name : "");
            line += '=';
            line += engine::escapeText(value.toString());
            row.set(name ? name : "", std::move(value));
        }
        cclog(rt, "%s", line);
        rows.push_back(std::move(row));
    }
}

}  // namespace

Sqlite3Base::Sqlite3Base(rt::Runtime& rt) : rt_(rt) { cclog(rt_, "Sqlite3Base:ctor()"); }

std::shared_ptr<ZZSQLiteManager> Sqlite3Base::getDbManager() const { return zzSQLiteManager(rt_); }

sqlite3* Sqlite3Base::database(const char* operation) const
{
    sqlite3* db = getDbManager()->openDatabase();
    if (!db)
        fail(operation, "the database does not open");
    return db;
}

bool Sqlite3Base::_tableExist(std::string_view tableName) const
{
    constexpr const char* kOp = "_tableExist";
    sqlite3* db = database(kOp);
    Statement statement = prepare(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", kOp);
    // The value list is a temporary, gone before the step below; that works because `bindValues`
    // binds text with SQLITE_TRANSIENT, which makes SQLite keep its own copy.
    bindValues(db, statement.get(), {tableName}, kOp);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        fail(kOp, std::string("step failed: ") + sqlite3_errmsg(db));
    const bool exists = sqlite3_column_int64(statement.get(), 0) != 0;
    cclog(rt_, "table %s is exist %s", tableName, exists ? "true" : "false");
    return exists;
}

void Sqlite3Base::_execSQL(std::string_view sql) const
{
    constexpr const char* kOp = "_execSQL";
    refuseNul(sql, kOp);
    sqlite3* db = database(kOp);
    // `sqlite3_exec` needs NUL-terminated text, which a string_view does not promise.
    const std::string text(sql);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message);
    // `fail` throws, so the message gets its owner first and is freed on either path.
    const std::unique_ptr<char, decltype(&sqlite3_free)> owned(message, &sqlite3_free);
    if (rc != SQLITE_OK)
        fail(kOp, std::string("failed: ") + (message ? message : sqlite3_errstr(rc)));
}

int Sqlite3Base::stmtExec(std::string_view sql, const rt::ValueList& tableParas, std::optional<int> paramNums) const
{
    constexpr const char* kOp = "stmtExec";
    refuseNul(sql, kOp);
    sqlite3* db = database(kOp);
    cclog(rt_, "[SQLite] %s", sql);
    Statement statement = prepareOne(db, sql, kOp);
    bindValues(db, statement.get(), tableParas, kOp);
    // This compares with the statement's own parameters, not with the number of values: "VALUES
    // (?, ?)" with one value and `paramNums` 2 passes, and the unbound parameter is NULL. A value
    // too many has already failed in `bindValues`.
    if (paramNums) {
        const int count = sqlite3_bind_parameter_count(statement.get());
        if (count != *paramNums)
            fail(kOp, "the statement has " + std::to_string(count) + " parameters, not " + std::to_string(*paramNums));
    }
    // The raw code goes to the caller: SQLITE_DONE when the statement has finished, SQLITE_ROW
    // when it has a row, otherwise an error code, which is not thrown.
    return sqlite3_step(statement.get());
}

Sqlite3Base::Rows Sqlite3Base::_select(std::string_view sql, const rt::ValueList& tableParas) const
{
    constexpr const char* kOp = "_select";
    refuseNul(sql, kOp);
    sqlite3* db = database(kOp);
    cclog(rt_, "[SQLite] %s", sql);
    Statement statement = prepareOne(db, sql, kOp);
    bindValues(db, statement.get(), tableParas, kOp);
    Rows rows;
    collect(rt_, db, statement.get(), rows, kOp);
    return rows;
}

Sqlite3Base::Rows Sqlite3Base::_query(std::string_view sql) const
{
    constexpr const char* kOp = "_query";
    refuseNul(sql, kOp);
    sqlite3* db = database(kOp);
    Rows rows;
    // Each pass takes one statement off the front and adds its rows to the same list. Blanks or
    // comments at the end give a null statement and are passed over.
    while (!sql.empty()) {
        std::string_view rest;
        Statement statement = prepare(db, sql, kOp, &rest);
        if (statement)
            collect(rt_, db, statement.get(), rows, kOp);
        sql = rest;
    }
    return rows;
}

}  // namespace layer
