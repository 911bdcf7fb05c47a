#pragma once
// The toolkit with its windows, started once per benchmark program for the
// benchmarks that make windows (several files share it: the toolkit must be
// started only once). Empty text when it runs, else why not. Also the event
// pump and the data folder of the window benchmarks.

#include <string>

std::string StartBenchToolkit();

// Handles everything pending: showing, sizing and painting.
void PumpBenchEvents();

// Makes the benchmark data folder ($LEVYSCOPE_BENCH_DATA, which scripts/bench
// generates) the working folder, where the main window finds its pictures.
// Empty text when it did, else why not.
std::string EnterBenchDataFolder();
