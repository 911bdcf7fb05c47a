#pragma once
// The toolkit with its windows, started once per benchmark program for the
// benchmarks that make windows (several files share it: the toolkit must be
// started only once). Empty text when it runs, else why not. Also the event
// pump, the data folder of the window benchmarks and the baseline of the map
// picture goals.

#include <string>

#include "ratio_goals.h"

class wxImage;

std::string StartBenchToolkit();

// Handles everything pending: showing, sizing and painting.
void PumpBenchEvents();

// Makes the benchmark data folder ($LEVYSCOPE_BENCH_DATA, which scripts/bench
// generates) the working folder, where the main window finds its pictures.
// Empty text when it did, else why not.
std::string EnterBenchDataFolder();

// One plain copy of the picture's bytes (three a pixel) on every call: the
// baseline of the goals on the map's picture.
RatioWork CopyPictureBaseline(const wxImage& picture);
