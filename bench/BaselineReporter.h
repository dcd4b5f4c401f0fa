#pragma once
// The library's console table, passed on with each undefined spread (that of
// a figure that is always 0) blank, and closed by a table that puts every
// figure beside its plain-C++ baseline (the benchmark of the same name with
// "_Plain" after the function name), with the ratio of their CPU times and
// the allocations per operation of each. With repetitions the medians are
// compared. Families whose runs report a "per_item" time (a benchmark over
// growing inputs) get a second table: that time at each size against the
// smallest size.

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace bench_support {

class BaselineReporter : public benchmark::BenchmarkReporter {
public:
    // `table` prints the library's console table, as its flags (colour,
    // tabular counters) ask.
    explicit BaselineReporter(benchmark::BenchmarkReporter& table) : table_(table) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // Writes what the table printed since the last call.
    void passOn();
    void reportRatios(std::ostream& out) const;
    void reportGrowth(std::ostream& out) const;

    struct Figure {
        double cpuTime = 0;  // seconds
        double allocs = -1;  // -1: not counted
        double perItem = -1;  // seconds; -1: not reported
        bool median = false;
    };
    benchmark::BenchmarkReporter& table_;
    std::ostringstream printed_;
    std::map<std::string, Figure> figures_;
    std::vector<std::string> order_;
};

}  // namespace bench_support
