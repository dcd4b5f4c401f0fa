#include "app/utilities/ToolString.h"

namespace layer {

rt::Value loadToolString(rt::Runtime&) { return rt::Table::make(); }

}  // namespace layer
