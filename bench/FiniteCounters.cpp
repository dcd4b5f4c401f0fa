#include "FiniteCounters.h"

#include <cmath>
#include <ostream>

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
    for (const Run& run : runs) {
        Run& kept = runs_.emplace_back(run);
        std::erase_if(kept.counters, [](const auto& counter) { return !std::isfinite(counter.second.value); });
    }
}

void FiniteCounters::Finalize()
{
    if (!runs_.empty())
        to_.ReportRuns(runs_);
    to_.Finalize();
    // Here, while the library still has the --benchmark_out file open.
    written_ = static_cast<bool>(GetOutputStream().flush());
}

}  // namespace bench_support
