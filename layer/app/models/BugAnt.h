#pragma once
// The ant: speed 1.0, touch range 70.

#include "app/models/BugBase.h"

namespace layer {

class BugAnt : public BugBase {
public:
    explicit BugAnt(rt::Runtime& rt) : BugBase(rt)
    {
        type_ = BUG_TYPE_ANT;
        speed_ = 1.0;
        touchRange_ = 70;
    }
};

// Module "app.models.BugAnt": the class definition.
rt::Value loadBugAnt(rt::Runtime& rt);

}  // namespace layer
