#pragma once
// The modules of the samples (library layer_samples): the worked examples,
// the framework test cases, the demos and the templates, by dotted name.
// The layer's own catalogue holds none of them.

#include "runtime/Runtime.h"

namespace layer {

rt::Catalogue sampleCatalogue();
// The layer's modules followed by the samples'.
rt::Catalogue catalogueWithSamples();

}  // namespace layer
