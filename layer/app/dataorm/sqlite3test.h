#pragma once
// Demonstrations of the SQLite facilities the layer relies on: database files
// and in-memory databases, prepared statements with positional and named
// parameters, batches with row callbacks, user-defined scalar and aggregate
// functions, tracing and change hooks. Every line goes through `cclog`.
//
// `openDB`, `initDB`, `insert`, `test2` and `aggregate` share one database
// handle and one statement handle; a handle is finalized or closed before it
// is replaced, and both go with the object. Every other demonstration opens
// a database of its own and closes it.
//
// A failed step throws SqliteError carrying the database's message; errors of
// the callbacks that SQLite calls are carried out of SQLite and rethrown.

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class sqlite3test {
public:
    explicit sqlite3test(rt::Runtime& rt) : rt_(rt) {}
    ~sqlite3test();
    sqlite3test(const sqlite3test&) = delete;
    sqlite3test& operator=(const sqlite3test&) = delete;

    // "[SQLite] DB version : " and the library's version.
    void getDBVersion();
    // "test.db" in the engine's writable directory, kept; a new file gets initDB.
    void openDB();
    // Table `numbers` with four rows, then every row through a row callback.
    void initDB();
    // The values, bound by position, as one row of the table `tableName`
    // (a plain identifier: letters, digits and "_", not starting with a
    // digit), then every row of `numbers`. False, with "error", when a
    // statement fails; false, with a line, for another kind of name.
    bool insert(std::string_view tableName, const rt::ValueList& tableParas);
    // On "test.db" in the working directory, closed at the end.
    void test();
    // The same file, kept as the shared handle with its insert statement.
    void test2();
    void test3() {}
    // my_stats over table `test` of the shared handle; without one (no
    // openDB or test2 before) it throws.
    void aggregate();
    // In memory, each.
    void crudTest();
    void statement();
    void tracing();
    void batchsql();
    void updateHook();

    sqlite3* database() const { return _db; }

    // What `test` defines on its connection: the scalar udf1, which appends
    // the text of its argument to `kept` and gives all of it, and the
    // aggregate udf2, which adds 2 a row (0 for no row). `kept` must outlive
    // the connection's use of udf1.
    static void defineFunctions(sqlite3* db, std::string& kept);

private:
    // The shared handle; throws naming `operation` when there is none.
    sqlite3* shared(const char* operation) const;
    void replaceDb(sqlite3* db);
    void replaceVm(sqlite3_stmt* vm);
    // Prepares the insert into `t` and runs its four bindings, each checked.
    void insertIntoT(sqlite3* db, sqlite3_stmt* insert);
    // Every row of `numbers` with the row callback of `udata`; SQLite's result.
    int listNumbers(sqlite3* db, const char* sql, std::string_view udata);

    rt::Runtime& rt_;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _vm = nullptr;
};

}  // namespace layer
