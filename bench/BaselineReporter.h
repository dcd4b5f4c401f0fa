#pragma once
// The console report, closed by a table that puts every figure beside its
// plain-C++ baseline (the benchmark of the same name with "_Plain" after the
// function name), with the ratio of their CPU times and the allocations per
// operation of each. With repetitions the medians are compared. Families
// whose runs report a "per_item" time (a benchmark over growing inputs) get
// a second table: that time at each size against the smallest size. A spread
// that is undefined (a figure that is always 0) is left blank.

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench_support {

class BaselineReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

protected:
    void PrintRunData(const Run& run) override;

private:
    void reportRatios(std::ostream& out) const;
    void reportGrowth(std::ostream& out) const;

    struct Figure {
        double cpuTime = 0;  // seconds
        double allocs = -1;  // -1: not counted
        double perItem = -1;  // seconds; -1: not reported
        bool median = false;
    };
    std::map<std::string, Figure> figures_;
    std::vector<std::string> order_;
};

}  // namespace bench_support
