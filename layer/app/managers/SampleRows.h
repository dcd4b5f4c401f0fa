#pragma once
// A samples build: the rows of the worked examples and test cases in the
// application's registry modules. They are not there in the application
// itself; a samples build adds them before the first run.

#include "runtime/Runtime.h"

namespace layer {

// Makes the application's three registry modules yield their rows plus the
// sample rows (controllers EXAMPLE and NET_TEST; mediators EXAMPLE and the
// five test mediators; proxies EXAMPLE and NET_TEST). Takes effect when the
// registries are next merged, so it belongs before the first run. Calling it
// twice adds the same rows.
void addSampleRows(rt::Catalogue& catalogue);

}  // namespace layer
