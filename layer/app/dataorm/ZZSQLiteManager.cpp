/*
 * Opens one SQLite file lazily and keeps its handle in `db_` until the destructor closes it.
 * `loadZZSQLiteManager` publishes the manager under `kGlobal`, and `zzSQLiteManager` finds it
 * there or has the named module loaded. Both must use the same name, or the lookup would miss what
 * the loader made.
 */
#include "app/dataorm/ZZSQLiteManager.h"

#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/GlobalObject.h"
#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

constexpr std::string_view kGlobal = "ZZSQLiteManager";

}  // namespace

ZZSQLiteManager::ZZSQLiteManager(rt::Runtime& rt) : rt_(rt) { cclog(rt_, "ZZSQLiteManage:ctor()"); }

ZZSQLiteManager::~ZZSQLiteManager()
{
    if (db_)
        sqlite3_close_v2(db_);
}

sqlite3* ZZSQLiteManager::openDatabase()
{
    if (db_)
        return db_;
    const std::string path = rt_.engine().fileUtils().getWritablePath() + dbName_;
    // With an error code `exists` reports trouble instead of throwing. The answer only picks a log
    // line; the CREATE flag makes the file.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        cclog(rt_, "[SQLite] DB File is not exist, created it");
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        cclog(rt_, "%s",
              diagnostic("ZZSQLiteManager", "openDatabase",
                         "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))));
        // SQLite may hand out a handle even for a failed open. It is closed only now because the
        // message above belongs to it.
        sqlite3_close_v2(db);
        return nullptr;
    }
    db_ = db;
    return db_;
}

std::string ZZSQLiteManager::getDbName() const
{
    cclog(rt_, "DB Name %s", dbName_);
    return dbName_;
}

std::shared_ptr<ZZSQLiteManager> zzSQLiteManager(rt::Runtime& rt)
{
    return globalOf<ZZSQLiteManager>(rt, kGlobal, "app.dataorm.ZZSQLiteManager");
}

rt::Value loadZZSQLiteManager(rt::Runtime& rt)
{
    publishOnce<ZZSQLiteManager>(rt, kGlobal, rt);
    return {};
}

}  // namespace layer
