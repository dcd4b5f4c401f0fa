#pragma once
// A worked example of a table class on the local store: it asks whether a
// table exists, which opens (and creates) the shared database.

#include "app/dataorm/Sqlite3Base.h"

namespace layer {

class orm_demo : public Sqlite3Base {
public:
    struct T_SQL {
        static constexpr const char* CREATE = "CREATE TABLE orm_demo (id INTEGER PRIMARY KEY, content);";
    };

    // Logs "orm_demo:ctor()" and asks whether a table "test" exists (the
    // answer is not used; the CREATE statement is never run).
    explicit orm_demo(rt::Runtime& rt);

    // Does nothing.
    void addData() {}
};

}  // namespace layer
