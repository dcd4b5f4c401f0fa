#include "BaselineReporter.h"

#include <cstdio>
#include <ostream>
#include <string_view>

namespace bench_support {

namespace {

constexpr std::string_view kPlain = "_Plain";

}  // namespace

void BaselineReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const bool median = run.run_type == Run::RT_Aggregate;
        if (median && run.aggregate_name != "median")
            continue;
        const std::string name = run.run_name.str();
        auto [it, added] = figures_.try_emplace(name);
        if (added)
            order_.push_back(name);
        Figure& figure = it->second;
        // A median replaces the single repetitions.
        if (figure.median && !median)
            continue;
        figure.median = median;
        figure.cpuTime = run.GetAdjustedCPUTime();
        figure.unit = benchmark::GetTimeUnitString(run.time_unit);
        const auto allocs = run.counters.find("allocs");
        figure.allocs = allocs == run.counters.end() ? -1 : allocs->second.value;
        const auto perItem = run.counters.find("per_item");
        figure.perItem = perItem == run.counters.end() ? -1 : perItem->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

void BaselineReporter::Finalize()
{
    std::ostream& out = GetOutputStream();
    reportRatios(out);
    reportGrowth(out);
    out.flush();
    ConsoleReporter::Finalize();
}

void BaselineReporter::reportRatios(std::ostream& out) const
{
    char line[160];
    bool header = false;
    for (const std::string& name : order_) {
        const auto plainAt = name.find(kPlain);
        if (plainAt != std::string::npos)
            continue;
        std::string plainName = name;
        const auto slash = plainName.find('/');
        plainName.insert(slash == std::string::npos ? plainName.size() : slash, kPlain);
        const auto plain = figures_.find(plainName);
        if (plain == figures_.end())
            continue;
        if (!header) {
            out << "\nAgainst plain C++ (CPU time per operation; medians where repeated)\n";
            std::snprintf(line, sizeof line, "%-34s %12s %12s %8s %8s %8s\n", "figure", "time", "plain", "ratio",
                          "allocs", "plain");
            out << line;
            header = true;
        }
        const Figure& f = figures_.at(name);
        const Figure& p = plain->second;
        char allocs[16] = "-";
        char plainAllocs[16] = "-";
        if (f.allocs >= 0)
            std::snprintf(allocs, sizeof allocs, "%.1f", f.allocs);
        if (p.allocs >= 0)
            std::snprintf(plainAllocs, sizeof plainAllocs, "%.1f", p.allocs);
        std::snprintf(line, sizeof line, "%-34s %9.0f %-2s %9.0f %-2s %7.2fx %8s %8s\n", name.c_str(), f.cpuTime,
                      f.unit.c_str(), p.cpuTime, p.unit.c_str(), p.cpuTime > 0 ? f.cpuTime / p.cpuTime : 0.0, allocs,
                      plainAllocs);
        out << line;
    }
}

void BaselineReporter::reportGrowth(std::ostream& out) const
{
    char line[160];
    bool header = false;
    std::map<std::string, double> smallest;  // family -> per-item time at its first size
    for (const std::string& name : order_) {
        const Figure& f = figures_.at(name);
        const auto slash = name.find('/');
        if (f.perItem <= 0 || slash == std::string::npos)
            continue;
        const double first = smallest.try_emplace(name.substr(0, slash), f.perItem).first->second;
        if (!header) {
            out << "\nPer item as the input grows (CPU time per item, against the smallest size)\n";
            std::snprintf(line, sizeof line, "%-34s %12s %8s\n", "figure", "per item", "growth");
            out << line;
            header = true;
        }
        std::snprintf(line, sizeof line, "%-34s %9.1f ns %7.2fx\n", name.c_str(), f.perItem * 1e9, f.perItem / first);
        out << line;
    }
}

}  // namespace bench_support
