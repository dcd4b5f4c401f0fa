#pragma once
// Passes the runs on to another reporter without the counters whose value is
// not a finite number, such as the spread of a figure that is always 0 (0/0):
// JSON has no such number and CSV would print "-nan", so the cell is left out.
// The runs go on in one batch when the whole run ends: the CSV reporter fixes
// its columns from the first batch it is given, and later benchmarks bring
// counters of their own (per_item).

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_support {

class FiniteCounters : public benchmark::BenchmarkReporter {
public:
    explicit FiniteCounters(benchmark::BenchmarkReporter& to) : to_(to) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;
    // Whether everything reached the output stream, once finalized.
    bool written() const { return written_; }

private:
    benchmark::BenchmarkReporter& to_;
    std::vector<Run> runs_;
    bool written_ = false;
};

}  // namespace bench_support
