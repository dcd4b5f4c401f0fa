#include "FiniteCounters.h"

#include <cmath>
#include <map>

namespace bench_support {

bool FiniteCounters::ReportContext(const Context& context)
{
    // The library sets the streams (the --benchmark_out file) on this reporter.
    to_.SetOutputStream(&GetOutputStream());
    to_.SetErrorStream(&GetErrorStream());
    return to_.ReportContext(context);
}

void FiniteCounters::ReportRuns(const std::vector<Run>& runs)
{
    std::vector<Run> finite = runs;
    for (Run& run : finite)
        std::erase_if(run.counters, [](const auto& counter) { return !std::isfinite(counter.second.value); });
    to_.ReportRuns(finite);
}

}  // namespace bench_support
