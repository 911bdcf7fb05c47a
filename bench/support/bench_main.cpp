// Shared benchmark main: runs the registered benchmarks, then prints each
// ratio goal measured in this run. Interleaved goals measure themselves in
// rounds (ratio_goals.h); the older goals compare the medians of benchmarks
// run five times each, their repetitions taking turns, unless the command
// line says otherwise.
//
// Besides Google Benchmark's switches: --ratio_rounds=N sets the number of
// rounds of every interleaved goal (for a quick look; the goals are set for
// the default).
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

#include "ratio_goals.h"

std::vector<RatioGoal>& RatioGoals()
{
    static std::vector<RatioGoal> goals;
    return goals;
}

namespace {

// Console output as usual, plus the median (or the single run's) real time
// of every benchmark, in seconds.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: their codes would otherwise run into the
    // first ratio line and hide it from scripts/bench's grep.
    CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    std::map<std::string, double> seconds;
    bool anyError = false;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // An interleaved goal runs its rounds in one iteration; the fixed
        // settings that say so would only lengthen its name.
        std::vector<Run> shown = runs;
        for (Run& run : shown) {
            if (run.run_name.function_name.find(" vs ") != std::string::npos) {
                run.run_name.iterations.clear();
                run.run_name.repetitions.clear();
                run.run_name.time_type.clear();
            }
        }
        ConsoleReporter::ReportRuns(shown);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                anyError = true;
                continue;
            }
            const std::string name = run.run_name.str();
            const double value =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    seconds[name] = value;
            } else if (!seconds.count(name) || run.repetitions <= 1) {
                seconds[name] = value;
            }
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args;
    const std::string roundsSwitch = "--ratio_rounds=";
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i > 0 && arg.rfind(roundsSwitch, 0) == 0) {
            const int rounds = std::atoi(arg.c_str() + roundsSwitch.size());
            if (rounds < 1) {
                std::fprintf(stderr, "%s needs a number of rounds above 0.\n", roundsSwitch.c_str());
                return 1;
            }
            SetInterleavedRounds(rounds);
            continue;
        }
        args.push_back(argv[i]);
    }
    std::string repetitions = "--benchmark_repetitions=5";
    bool hasRepetitions = false;
    for (size_t i = 1; i < args.size(); ++i)
        hasRepetitions |= std::string(args[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!hasRepetitions)
        args.push_back(repetitions.data());
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    args.push_back(aggregatesOnly.data());
    // Repetitions of different benchmarks take turns, so a benchmark and its
    // baseline see the same load on a shared machine.
    bool hasInterleaving = false;
    for (size_t i = 1; i < args.size(); ++i)
        hasInterleaving |= std::string(args[i]).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    if (!hasInterleaving)
        args.push_back(interleaving.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    CollectingReporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0 || reporter.anyError) {
        std::fprintf(stderr, "A benchmark failed to run.\n");
        return 1;
    }

    int missing = PrintInterleavedRatioGoals() ? 0 : 1;
    for (const RatioGoal& goal : RatioGoals()) {
        auto measured = reporter.seconds.find(goal.measured);
        auto baseline = reporter.seconds.find(goal.baseline);
        if (measured == reporter.seconds.end() || baseline == reporter.seconds.end()) {
            // Filtered out on the command line: nothing to compare.
            continue;
        }
        if (baseline->second <= 0) {
            ++missing;
            continue;
        }
        std::printf("ratio %s: %.2f (goal <= %.2f)  [%s %.6g s / %s %.6g s]\n", goal.name.c_str(),
                    measured->second / baseline->second, goal.goal, goal.measured.c_str(),
                    measured->second, goal.baseline.c_str(), baseline->second);
    }
    return missing == 0 ? 0 : 1;
}
