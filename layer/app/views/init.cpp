#include "app/views/init.h"

namespace layer {

rt::Value loadViewsInit(rt::Runtime& rt)
{
    rt.require("app.views.StyleUIMgr");
    rt.require("app.views.StyleBtn");
    rt.require("app.views.StyleCheckBox");
    rt.require("app.views.StyleLabel");
    return {};
}

}  // namespace layer
