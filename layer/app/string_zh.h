#pragma once
// The Chinese string table: module name → key → text.

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// A new copy of the table.
rt::TablePtr stringTableZh();

// Module "app.string_zh": the table.
rt::Value loadStringZh(rt::Runtime& rt);

}  // namespace layer
