#pragma once
// Benchmark goals are ratios measured in one run: a benchmark's median time
// divided by its baseline's median (or, for a scaling goal, the larger size's
// time divided by the smaller's). Register them next to the benchmarks:
//
//   RATIO_GOAL("unit file load vs plain read", "BM_LoadUnitFile", "BM_ReadBytes", 3.0);
//
// The shared main (bench_main.cpp) runs every benchmark and ends with one line
// per goal: "ratio <name>: <value> (goal <= <goal>)". A missed goal is shown,
// not an error; a benchmark that fails to run makes the program exit non-zero.

#include <string>
#include <vector>

struct RatioGoal {
    std::string name;
    std::string measured;  // full benchmark name, e.g. "BM_Blend/30"
    std::string baseline;
    double goal;
};

std::vector<RatioGoal>& RatioGoals();

struct RatioGoalRegistrar {
    RatioGoalRegistrar(const char* name, const char* measured, const char* baseline, double goal)
    {
        RatioGoals().push_back({name, measured, baseline, goal});
    }
};

#define RATIO_GOAL_CONCAT2(a, b) a##b
#define RATIO_GOAL_CONCAT(a, b) RATIO_GOAL_CONCAT2(a, b)
#define RATIO_GOAL(name, measured, baseline, goal)                                        \
    static RatioGoalRegistrar RATIO_GOAL_CONCAT(ratio_goal_, __LINE__)(name, measured, \
                                                                       baseline, goal)
