#pragma once
// `Sqlite3Base`: statement operations for the classes that each stand for
// one table of the layer's database. Values are only ever bound to
// parameters, never spliced into the SQL; every statement is finalized on
// every path, so the shared connection never keeps one open.
//
//     struct Scores : layer::Sqlite3Base {
//         using Sqlite3Base::Sqlite3Base;
//         int add(std::string_view name, int score)
//         {
//             return _insert("INSERT INTO scores(name, score) VALUES(?, ?)", {name, score}, 2);
//         }
//     };
//
// A failure throws SqliteError; the connection stays open and usable. SQL
// text holding a NUL byte is refused whole.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/dataorm/ZZSQLiteManager.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class SqliteError : public rt::AssertionError {
public:
    using rt::AssertionError::AssertionError;
};

// A prepared statement, finalized when it goes.
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Binds `values` to the statement's parameters 1, 2, … (nil as NULL, a
// boolean as 1 or 0); a value of another kind, or a failed bind, throws
// SqliteError naming `operation`.
void bindValues(sqlite3* db, sqlite3_stmt* statement, const rt::ValueList& values, const char* operation);
// Column `i` of the statement's current row: an integer, a number, a text
// (blobs as their bytes) or nil for NULL.
rt::Value columnValue(sqlite3_stmt* statement, int i);

class Sqlite3Base {
public:
    // One record per result row, a field per column (NULL leaves it absent).
    using Rows = std::vector<rt::Table>;

    explicit Sqlite3Base(rt::Runtime& rt);
    virtual ~Sqlite3Base() = default;

    std::shared_ptr<ZZSQLiteManager> getDbManager() const;

    bool _tableExist(std::string_view tableName) const;
    // Finished SQL, one statement or more, without parameters.
    void _execSQL(std::string_view sql) const;
    // One statement, the values bound by position, stepped once: SQLite's
    // result code (DONE after a write, ROW when a query has a row, or the
    // error code of the step). With `paramNums` the statement must have that
    // many parameters. SQL holding a second statement is refused.
    int stmtExec(std::string_view sql, const rt::ValueList& tableParas = {},
                 std::optional<int> paramNums = std::nullopt) const;
    int _insert(std::string_view sql, const rt::ValueList& tableParas = {},
                std::optional<int> paramNums = std::nullopt) const
    {
        return stmtExec(sql, tableParas, paramNums);
    }
    int _delete(std::string_view sql, const rt::ValueList& tableParas = {},
                std::optional<int> paramNums = std::nullopt) const
    {
        return stmtExec(sql, tableParas, paramNums);
    }
    int _update(std::string_view sql, const rt::ValueList& tableParas) const { return stmtExec(sql, tableParas); }
    int _updateUnParas(std::string_view sql) const { return stmtExec(sql); }
    // Every row of one query, the values bound by position.
    Rows _select(std::string_view sql, const rt::ValueList& tableParas) const;
    // Every row of finished SQL without parameters.
    Rows _query(std::string_view sql) const;

private:
    sqlite3* database(const char* operation) const;

    rt::Runtime& rt_;
};

}  // namespace layer
