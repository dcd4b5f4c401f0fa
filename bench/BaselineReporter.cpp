/*
 * Has the wrapped table print into a string buffer and, after each step, copies that text to the
 * real output with undefined spreads blanked. ReportContext must come first, because it points the
 * table at the buffer. ReportRuns then keeps one figure per benchmark name while the table prints
 * the same runs. Finalize reads the collected figures to write the closing tables, so both come
 * after the last console row.
 */
#include "BaselineReporter.h"

#include <cstdio>
#include <ostream>
#include <string_view>

#include "ReportFormat.h"

namespace bench_support {

namespace {

constexpr std::string_view kPlain = "_Plain";

std::string fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string allocsText(double allocs) { return allocs < 0 ? "-" : fixed(allocs, 1); }

}  // namespace

bool BaselineReporter::ReportContext(const Context& context)
{
    table_.SetOutputStream(&printed_);
    table_.SetErrorStream(&GetErrorStream());
    const bool run = table_.ReportContext(context);
    passOn();
    return run;
}

void BaselineReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const bool median = run.run_type == Run::RT_Aggregate;
        // The other aggregates share the run name, so letting them through would overwrite the
        // median.
        if (median && run.aggregate_name != "median")
            continue;
        // The run name carries no aggregate suffix, so the repetitions and their median land on
        // one entry.
        const std::string name = run.run_name.str();
        auto [it, added] = figures_.try_emplace(name);
        // The map sorts by name; order_ keeps the order in which the benchmarks first reported.
        if (added)
            order_.push_back(name);
        Figure& figure = it->second;
        // A median replaces the single repetitions.
        if (figure.median && !median)
            continue;
        figure.median = median;
        // The adjusted time is per iteration in the run's own unit: 1500 in ns is divided by 1e9
        // and kept as 0.0000015 s, so runs with different units compare.
        figure.cpuTime = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const auto allocs = run.counters.find("allocs");
        figure.allocs = allocs == run.counters.end() ? -1 : allocs->second.value;
        const auto perItem = run.counters.find("per_item");
        figure.perItem = perItem == run.counters.end() ? -1 : perItem->second.value;
    }
    table_.ReportRuns(runs);
    passOn();
}

void BaselineReporter::Finalize()
{
    table_.Finalize();
    passOn();
    std::ostream& out = GetOutputStream();
    reportRatios(out);
    reportGrowth(out);
    out.flush();
}

void BaselineReporter::passOn()
{
    GetOutputStream() << withoutUndefinedSpread(printed_.str());
    // Emptied so that the next call does not write the same rows again.
    printed_.str({});
}

void BaselineReporter::reportRatios(std::ostream& out) const
{
    std::vector<std::vector<std::string>> rows{{"figure", "time", "plain", "ratio", "allocs", "plain"}};
    for (const std::string& name : order_) {
        if (name.find(kPlain) != std::string::npos)
            continue;
        std::string plainName = name;
        const auto slash = plainName.find('/');
        // The suffix goes before the arguments: BM_FacadeDispatch/100 looks up
        // BM_FacadeDispatch_Plain/100. A name without a slash gets it at the end.
        plainName.insert(slash == std::string::npos ? plainName.size() : slash, kPlain);
        const auto plain = figures_.find(plainName);
        if (plain == figures_.end())
            continue;
        const Figure& f = figures_.at(name);
        const Figure& p = plain->second;
        rows.push_back({name, durationText(f.cpuTime), durationText(p.cpuTime),
                        p.cpuTime > 0 ? fixed(f.cpuTime / p.cpuTime, 2) + "x" : "-", allocsText(f.allocs),
                        allocsText(p.allocs)});
    }
    // The first row is the heading, so one row alone means that no pair was found.
    if (rows.size() > 1)
        out << "\nAgainst plain C++ (CPU time per operation; medians where repeated)\n" << alignedTable(rows);
}

void BaselineReporter::reportGrowth(std::ostream& out) const
{
    std::vector<std::vector<std::string>> rows{{"figure", "per item", "growth"}};
    std::map<std::string, double> smallest;  // family -> per-item time at its first size
    for (const std::string& name : order_) {
        const Figure& f = figures_.at(name);
        const auto slash = name.find('/');
        if (f.perItem <= 0 || slash == std::string::npos)
            continue;
        // try_emplace keeps the value already there, so the base is the first size reported; sizes
        // must therefore run in ascending order. The check above keeps the divisor positive. 200
        // ns followed by 300 ns gives 1.00x and 1.50x.
        const double first = smallest.try_emplace(name.substr(0, slash), f.perItem).first->second;
        rows.push_back({name, durationText(f.perItem), fixed(f.perItem / first, 2) + "x"});
    }
    if (rows.size() > 1)
        out << "\nPer item as the input grows (CPU time per item, against the smallest size)\n" << alignedTable(rows);
}

}  // namespace bench_support
