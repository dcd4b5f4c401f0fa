#pragma once
// Every module of the layer, by dotted name.

#include "runtime/Runtime.h"

namespace layer {

rt::Catalogue catalogue();

}  // namespace layer
