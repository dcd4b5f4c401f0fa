#pragma once
// The global `ZZSQLiteManager`: the layer's one SQLite database,
// "razazava.db" in the engine's writable directory. The handle opens on
// first use and stays open for the manager's life; every table class shares it.

#include <memory>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "runtime/Runtime.h"

namespace layer {

class ZZSQLiteManager : public rt::Object {
public:
    explicit ZZSQLiteManager(rt::Runtime& rt);
    ~ZZSQLiteManager() override;
    ZZSQLiteManager(const ZZSQLiteManager&) = delete;
    ZZSQLiteManager& operator=(const ZZSQLiteManager&) = delete;

    // The handle, opening (and creating) the file on the first call; null
    // when the open fails, and the next call tries again.
    sqlite3* openDatabase();
    // The handle stays open: this does nothing.
    void closeDatabase() {}
    // "razazava.db", logged.
    std::string getDbName() const;

    // Hooks for table classes; they do nothing.
    void onTableCreate(sqlite3* /*dbInstance*/, std::string_view /*dbName*/) {}
    void onUpgrade(sqlite3* /*dbInstance*/, int /*nOldVersion*/, int /*nNewVersion*/) {}

private:
    rt::Runtime& rt_;
    std::string dbName_ = "razazava.db";
    sqlite3* db_ = nullptr;
};

// The global `ZZSQLiteManager`, loading its module when absent.
std::shared_ptr<ZZSQLiteManager> zzSQLiteManager(rt::Runtime& rt);

// Module "app.dataorm.ZZSQLiteManager": creates the global when absent.
rt::Value loadZZSQLiteManager(rt::Runtime& rt);

}  // namespace layer
