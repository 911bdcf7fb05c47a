// Interleaved measurement of the ratio goals (see ratio_goals.h).
#include "ratio_goals.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

// Pause adds the time since Start or the last Resume to the counted total; a Pause while already
// paused returns at once, so no span is counted twice.
void RoundClock::Pause()
{
    if (!running_)
        return;
    counted_ += Clock::now() - started_;
    running_ = false;
}

// Resume opens a new span only when paused; calling it while running keeps the span already begun
// instead of dropping its time so far.
void RoundClock::Resume()
{
    if (running_)
        return;
    started_ = Clock::now();
    running_ = true;
}

// Only the first reason is kept, so later failures leave it in place; an empty reason is replaced
// because Failed() tests for a non-empty string and would otherwise stay false.
void RoundClock::Fail(std::string why)
{
    if (why.empty())
        why = "the measured work failed";
    if (failure_.empty())
        failure_ = std::move(why);
}

// Start clears the counted time and opens a span, but keeps failure_, so a failure recorded
// earlier on this clock still stops the next TimeCalls loop before its first call.
void RoundClock::Start()
{
    counted_ = Clock::duration{};
    running_ = false;
    Resume();
}

double RoundClock::StopSeconds()
{
    Pause();
    return std::chrono::duration<double>(counted_).count();
}

namespace {

// Seconds per call of `calls` calls in a row, or a negative value when the
// work failed (the reason is then in clock).
double TimeCalls(const RatioWork& work, long calls, RoundClock& clock)
{
    // If a call fails, the loop ends after that call and the whole batch answers -1, so a partial
    // batch never yields a per-call time.
    clock.Start();
    for (long i = 0; i < calls && !clock.Failed(); ++i)
        work(clock);
    const double seconds = clock.StopSeconds();
    return clock.Failed() ? -1.0 : seconds / static_cast<double>(calls);
}

// As many calls as fill a side of a round, from the time of one call.
long CallsPerRound(double secondsPerCall, double minRoundSeconds)
{
    // For example, 2 ms a call with a 50 ms minimum gives ceil(25) = 25 calls; a call measured at
    // zero or less takes the cap, and the clamp also keeps at least one call.
    constexpr long kMostCalls = 10'000'000;
    if (secondsPerCall <= 0)
        return kMostCalls;
    const double calls = std::ceil(minRoundSeconds / secondsPerCall);
    return static_cast<long>(std::clamp(calls, 1.0, static_cast<double>(kMostCalls)));
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // With an even count the two middle values are averaged: {1, 2, 3, 4} gives 2.5. Callers pass
    // at least one value, since every measured run has a round.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One registered goal; measured turns true only after MeasureInterleaved succeeds, and only then
// is result read by RunGoal and PrintInterleavedRatioGoals.
struct InterleavedGoal {
    std::string name;
    double goal;
    std::string subject;
    std::string baseline;
    std::function<std::string(RatioSides&)> prepare;
    RatioGoalOptions options;
    bool measured = false;
    RatioResult result;
};

// Built on first use, so goals registered from static initialisers in any file find the list
// already constructed.
std::vector<std::unique_ptr<InterleavedGoal>>& InterleavedGoals()
{
    static std::vector<std::unique_ptr<InterleavedGoal>> goals;
    return goals;
}

// Zero means no override; RunGoal applies it only when above zero.
int& RoundsOverride()
{
    static int rounds = 0;
    return rounds;
}

struct Share {
    int share = 1;
    int shares = 1;
};

Share& RoundShare()
{
    static Share share;
    return share;
}

void RunGoal(benchmark::State& state, InterleavedGoal* goal)
{
    // The benchmark runs one iteration, so prepare runs once here, at measurement time, and the
    // manual time reported is the subject's median seconds per call.
    for (auto _ : state) {
        RatioSides sides;
        std::string why = goal->prepare(sides);
        if (why.empty() && (!sides.baseline || !sides.subject))
            why = "the goal did not say what to measure";
        RatioGoalOptions options = goal->options;
        if (RoundsOverride() > 0)
            options.rounds = RoundsOverride();
        if (why.empty())
            why = MeasureInterleaved(sides, options, goal->result, RoundShare().share, RoundShare().shares);
        if (!why.empty()) {
            state.SkipWithError(why.c_str());
            break;
        }
        goal->measured = true;
        state.SetIterationTime(goal->result.subjectSeconds);
    }
    // A skipped or failed goal gets no counters.
    if (!goal->measured)
        return;
    const RatioResult& r = goal->result;
    state.counters["ratio"] = r.median;
    state.counters["lowest"] = r.smallest;
    state.counters["highest"] = r.largest;
    state.counters["baseline_ms"] = r.baselineSeconds * 1e3;
    state.counters["rounds"] = r.rounds;
}

// A time in the unit that suits it.
std::string Duration(double seconds)
{
    char text[32];
    // For example, 0.0042 s prints as "4.2 ms" and 2.5e-7 s as "0.25 us".
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.3g s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.3g ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.3g us", seconds * 1e6);
    return text;
}

} // namespace

std::string MeasureInterleaved(const RatioSides& sides, const RatioGoalOptions& options, RatioResult& result,
                               int share, int shares)
{
    // Result is reset first, so a failure leaves no figures from an earlier measurement.
    result = RatioResult{};
    RoundClock clock;
    const long cycle = std::max(1L, sides.subjectCycle);
    // One call of each first (one turn of the subject's cases): lazy loads
    // and the first touch of memory belong to neither side's time. The
    // second pass sizes the rounds.
    double subjectCall = 0, baselineCall = 0;
    // Pass one is warm-up and is discarded; pass two's times size the rounds. A failed baseline
    // returns -1, so its subject is skipped.
    for (int pass = 0; pass < 2; ++pass) {
        baselineCall = TimeCalls(sides.baseline, 1, clock);
        if (baselineCall >= 0)
            subjectCall = TimeCalls(sides.subject, cycle, clock);
        if (clock.Failed())
            return clock.Failure();
    }
    const long baselineCalls = CallsPerRound(baselineCall, options.minRoundSeconds);
    // Whole turns only.
    const long subjectCalls = (CallsPerRound(subjectCall, options.minRoundSeconds) + cycle - 1) / cycle * cycle;

    const int allRounds = std::max(1, options.rounds);
    shares = std::max(1, shares);
    share = std::clamp(share, 1, shares);
    std::vector<int> mine;
    // For example, 15 rounds, share 2 of 3 gives rounds 1, 4, 7, 10 and 13.
    for (int round = share - 1; round < allRounds; round += shares)
        mine.push_back(round);
    // A share beyond the round count still measures one round, numbered share - 1, so every
    // process prints something.
    if (mine.empty())
        mine.push_back(share - 1);
    for (const int round : mine) {
        double subject = 0, baseline = 0;
        // Order follows the global round number, so shares run minutes apart still alternate as
        // one run would.
        if (round % 2 == 0) {
            baseline = TimeCalls(sides.baseline, baselineCalls, clock);
            if (!clock.Failed())
                subject = TimeCalls(sides.subject, subjectCalls, clock);
        } else {
            subject = TimeCalls(sides.subject, subjectCalls, clock);
            if (!clock.Failed())
                baseline = TimeCalls(sides.baseline, baselineCalls, clock);
        }
        if (clock.Failed())
            return clock.Failure();
        // A zero baseline would make the ratio infinite or undefined, so the goal fails instead.
        if (baseline <= 0)
            return "the baseline took no measurable time";
        result.each.push_back({subject / baseline, subject, baseline});
    }
    auto column = [&result](double RatioRound::*field) {
        std::vector<double> values;
        for (const RatioRound& round : result.each)
            values.push_back(round.*field);
        return values;
    };
    const std::vector<double> ratios = column(&RatioRound::ratio);
    result.median = Median(ratios);
    result.smallest = *std::min_element(ratios.begin(), ratios.end());
    result.largest = *std::max_element(ratios.begin(), ratios.end());
    // Each side's median is taken on its own, so subjectSeconds / baselineSeconds need not equal
    // the median ratio.
    result.subjectSeconds = Median(column(&RatioRound::subjectSeconds));
    result.baselineSeconds = Median(column(&RatioRound::baselineSeconds));
    result.rounds = static_cast<int>(mine.size());
    result.subjectCalls = subjectCalls;
    result.baselineCalls = baselineCalls;
    return std::string();
}

bool AddInterleavedRatioGoal(const std::string& name, double goal, const std::string& subject,
                             const std::string& baseline, std::function<std::string(RatioSides&)> prepare,
                             RatioGoalOptions options)
{
    auto entry = std::make_unique<InterleavedGoal>();
    entry->name = name;
    entry->goal = goal;
    entry->subject = subject;
    entry->baseline = baseline;
    entry->prepare = std::move(prepare);
    entry->options = options;
    // The goal lives in its unique_ptr, so this pointer stays valid when the vector grows and the
    // benchmark lambda can keep it.
    InterleavedGoal* registered = entry.get();
    InterleavedGoals().push_back(std::move(entry));
    // One iteration: the rounds inside it are the measurement. The time
    // shown is the subject's median time per call.
    benchmark::RegisterBenchmark((subject + " vs " + baseline).c_str(),
                                 [registered](benchmark::State& state) { RunGoal(state, registered); })
        ->Iterations(1)
        ->Repetitions(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}

bool PrintInterleavedRatioGoals()
{
    bool allFormed = true;
    for (const auto& goal : InterleavedGoals()) {
        if (!goal->measured)
            continue;  // filtered out on the command line, or failed (reported)
        const RatioResult& r = goal->result;
        // A goal without a finite median makes the answer false, while later goals are still
        // printed.
        if (!std::isfinite(r.median)) {
            allFormed = false;
            continue;
        }
        std::printf("ratio %s: %.2f (goal <= %.2f) rounds %.2f-%.2f  [%s %s / %s %s, %d rounds of %ld / %ld "
                    "calls]\n",
                    goal->name.c_str(), r.median, goal->goal, r.smallest, r.largest, goal->subject.c_str(),
                    Duration(r.subjectSeconds).c_str(), goal->baseline.c_str(), Duration(r.baselineSeconds).c_str(),
                    r.rounds, r.subjectCalls, r.baselineCalls);
        // Per-round lines appear only when rounds are shared, so a script can take the median over
        // all processes' rounds.
        if (RoundShare().shares > 1) {
            for (const RatioRound& round : r.each)
                std::printf("round\t%s\t%.2f\t%.6g\t%.6g\t%.6g\n", goal->name.c_str(), goal->goal, round.ratio,
                            round.subjectSeconds, round.baselineSeconds);
        }
    }
    std::fflush(stdout);
    return allFormed;
}

// Read by RunGoal when each goal runs, so it must be set before the benchmarks start.
void SetInterleavedRounds(int rounds)
{
    RoundsOverride() = rounds;
}

void SetRoundShare(int share, int shares)
{
    RoundShare() = {share, shares};
}
