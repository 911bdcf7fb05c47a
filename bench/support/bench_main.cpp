// Shared benchmark main: runs the registered benchmarks, then prints each
// ratio goal measured in this run. The goals measure themselves in rounds,
// baseline and subject taking turns (ratio_goals.h); the benchmarks without
// a goal are shown for information only.
//
// Besides Google Benchmark's switches: --ratio_rounds=N sets the number of
// rounds of every goal (for a quick look; the goals are set for the
// default), and --ratio_share=K/N measures only the K-th of N shares of
// every goal's rounds and prints each of them (ratio_goals.h), for a script
// that runs the N shares in processes of their own and takes the median
// over all.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <unistd.h>
#include <vector>

#include "ratio_goals.h"

namespace {

// Console output as usual; remembers whether any benchmark failed.
class CheckingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: their codes would otherwise run into the
    // first ratio line and hide it from scripts/bench's grep.
    CheckingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    bool anyError = false;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // A goal runs its rounds in one iteration; the fixed settings that
        // say so would only lengthen its name.
        std::vector<Run> shown = runs;
        for (Run& run : shown) {
            anyError |= run.error_occurred;
            if (run.run_name.function_name.find(" vs ") != std::string::npos) {
                run.run_name.iterations.clear();
                run.run_name.repetitions.clear();
                run.run_name.time_type.clear();
            }
        }
        ConsoleReporter::ReportRuns(shown);
    }
};

// The C library's allocator moves two of its thresholds while the program
// runs: the size from which a block gets memory of its own from the system,
// and how much free memory at the heap's end it gives back. Each rises after
// the largest block freed so far. Whether the memory a side of a goal uses
// comes fresh from the system, page faults and all, then depends on what ran
// before it in the process, the other side among it: the bare fetch of the
// unit tables took 140 ms in one run and 270 ms in the next, spending the
// difference in page faults. Both are fixed here, from the start, at the
// highest values the allocator's own adjustment reaches, as in a program
// that has run for a while.
void FixAllocatorThresholds()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

} // namespace

int main(int argc, char** argv)
{
    FixAllocatorThresholds();
    std::vector<char*> args;
    const std::string roundsSwitch = "--ratio_rounds=";
    const std::string shareSwitch = "--ratio_share=";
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
        if (i > 0 && arg.rfind(shareSwitch, 0) == 0) {
            int share = 0, shares = 0;
            char end = 0;
            if (std::sscanf(arg.c_str() + shareSwitch.size(), "%d/%d%c", &share, &shares, &end) != 2 ||
                shares < 1 || share < 1 || share > shares) {
                std::fprintf(stderr, "%s needs K/N with 1 <= K <= N.\n", shareSwitch.c_str());
                return 1;
            }
            SetRoundShare(share, shares);
            continue;
        }
        args.push_back(argv[i]);
    }
    // Google Benchmark warns when its own library was built for debugging;
    // what counts here is how the measured code was built.
    const std::string buildType = BENCH_BUILD_TYPE;
    std::printf("Measured code built as %s.\n", buildType.empty() ? "(no build type)" : buildType.c_str());
    if (buildType != "Release")
        std::fprintf(stderr, "The goals hold for the Release build (scripts/bench builds it).\n");
    std::fflush(stdout);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    CheckingReporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0 || reporter.anyError) {
        std::fprintf(stderr, "A benchmark failed to run.\n");
        return 1;
    }
    return PrintInterleavedRatioGoals() ? 0 : 1;
}
