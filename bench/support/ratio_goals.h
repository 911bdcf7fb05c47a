#pragma once
// Benchmark goals are ratios measured in one run, so that they hold on any
// machine: a subject's time against a baseline's (or, for a scaling goal, the
// larger size's time against the smaller's).
//
// A goal is measured interleaved, so that the load of a shared machine falls
// on both sides alike and cancels out of the ratio: baseline and subject take
// turns in rounds (15 by default), each side of a round running its work as
// many times as it takes to last at least 50 ms, far above the clock's
// resolution and long enough to span many of the scheduler's time slices.
// Every round gives one ratio of the two per-call times; the goal's value is
// the median of those ratios, and the smallest and largest stand beside it.
// The order inside a round alternates (baseline first, then subject first),
// so a load that rises or falls during the run does not favour either side.
//
// Register a goal next to the code it measures, with a function that runs
// when the goal is measured (not at start-up) and prepares both sides, or
// answers why the goal cannot be measured:
//
//   INTERLEAVED_RATIO_GOAL("unit file load vs plain read", 3.0, "BM_LoadUnitFile",
//                          "BM_ReadBytes", [](RatioSides& sides) {
//                              sides.subject = [](RoundClock&) { LoadIt(); };
//                              sides.baseline = [](RoundClock&) { ReadIt(); };
//                              return std::string();  // or why it cannot be measured
//                          });
//
// Each goal is one Google Benchmark benchmark, named "<subject> vs
// <baseline>" (so --benchmark_filter selects goals by either side). The
// shared main (bench_main.cpp) runs them and ends with one line per goal:
//   ratio <name>: <median> (goal <= <goal>) rounds <smallest>-<largest>  [...]
// A missed goal is shown, not an error; a goal that cannot be measured makes
// the program exit non-zero.
//
// Interleaving cancels what changes within seconds, but not what changes
// over minutes: on a virtual machine the speed of memory against that of
// the processor drifts by tens of percent over stretches of tens of seconds
// to minutes, and a goal whose sides differ in how much memory they move
// drifts with it. So a goal's rounds can be shared out among several
// processes run minutes apart (SetRoundShare; scripts/bench does so), each
// printing its rounds as
//   round<TAB><name><TAB><goal><TAB><ratio><TAB><subject s><TAB><baseline s>
// and the median is taken over the rounds of all of them.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The time of one call of a side's work. The whole call counts, except what
// lies between Pause and Resume: set-up and clean-up that belong to neither
// side's goal (making a dialog's records, freeing a loaded table).
class RoundClock {
public:
    void Pause();
    void Resume();
    // The goal cannot be measured (the work failed); the rounds stop, and
    // the program reports the reason and exits non-zero.
    void Fail(std::string why);

    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }

    // Used by the measuring loop.
    void Start();
    double StopSeconds();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point started_;
    Clock::duration counted_{};
    bool running_ = false;
    std::string failure_;
};

using RatioWork = std::function<void(RoundClock&)>;

struct RatioSides {
    RatioWork baseline;
    RatioWork subject;
    // A subject that goes through several cases in turn, one a call (the
    // next pool, the next faction), says how many: every round then holds
    // whole turns of them, and so the same work. Rounds cut anywhere in the
    // turn would each hold another mix of cheap and dear cases, and how many
    // calls a round holds (which follows the machine's speed at the moment
    // the rounds are sized) would decide the mix and with it the median.
    long subjectCycle = 1;
};

struct RatioGoalOptions {
    int rounds = 15;
    // Each side of a round repeats its work as often as one call's time
    // says it takes to run this long.
    double minRoundSeconds = 0.05;
};

// For goals whose sides wait on the database server: the server's own work
// and scheduling make single rounds vary far more than work in the process,
// so their median needs more, and longer, rounds to hold from run to run.
inline const RatioGoalOptions kServerBoundRounds{31, 0.1};

// One round: the ratio and each side's time per call.
struct RatioRound {
    double ratio = 0;
    double subjectSeconds = 0;
    double baselineSeconds = 0;
};

// What the rounds gave: the median, smallest and largest per-round ratio,
// and the median per-call time of each side.
struct RatioResult {
    double median = 0;
    double smallest = 0;
    double largest = 0;
    double subjectSeconds = 0;
    double baselineSeconds = 0;
    int rounds = 0;
    long subjectCalls = 0;   // per round
    long baselineCalls = 0;  // per round
    std::vector<RatioRound> each;
};

// Measures the two sides interleaved, in the rounds of the given share (1 of
// 1: all of them). Empty answer when it went through; otherwise why not (a
// side that failed).
std::string MeasureInterleaved(const RatioSides& sides, const RatioGoalOptions& options, RatioResult& result,
                               int share = 1, int shares = 1);

// Registers a goal as a benchmark; answers true (for a static initialiser).
bool AddInterleavedRatioGoal(const std::string& name, double goal, const std::string& subject,
                             const std::string& baseline, std::function<std::string(RatioSides&)> prepare,
                             RatioGoalOptions options = {});

// One line per measured goal, in the order of registration; false when a
// goal's ratio could not be formed.
bool PrintInterleavedRatioGoals();

// Changes the number of rounds of every goal (a command-line switch of the
// shared main, for quick looks).
void SetInterleavedRounds(int rounds);

// This process measures share `share` (from 1) of `shares` of every goal's
// rounds: the rounds whose number, counted from 0, leaves share - 1 when
// divided by shares (at least one round). The order of the sides in a round
// follows the round's number, so the shares together alternate as one run
// would.
void SetRoundShare(int share, int shares);

#define RATIO_GOAL_CONCAT2(a, b) a##b
#define RATIO_GOAL_CONCAT(a, b) RATIO_GOAL_CONCAT2(a, b)
#define INTERLEAVED_RATIO_GOAL(name, goal, subject, baseline, ...)                                   \
    static const bool RATIO_GOAL_CONCAT(interleaved_goal_, __LINE__) = AddInterleavedRatioGoal( \
        name, goal, subject, baseline, __VA_ARGS__)
