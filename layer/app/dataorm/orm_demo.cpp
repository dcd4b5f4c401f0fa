/*
 * The constructor is the whole demonstration: a log line, then one lookup.
 */
#include "app/dataorm/orm_demo.h"

#include "packages/framebase/LogUtils.h"

namespace layer {

orm_demo::orm_demo(rt::Runtime& rt) : Sqlite3Base(rt)
{
    cclog(rt, "orm_demo:ctor()");
    _tableExist("test");
}

}  // namespace layer
