#pragma once
// The spider: speed 1.5, touch range 50.

#include "app/models/BugBase.h"

namespace layer {

class BugSpider : public BugBase {
public:
    explicit BugSpider(rt::Runtime& rt) : BugBase(rt)
    {
        type_ = BUG_TYPE_SPIDER;
        speed_ = 1.5;
        touchRange_ = 50;
    }
};

// Module "app.models.BugSpider": the class definition.
rt::Value loadBugSpider(rt::Runtime& rt);

}  // namespace layer
