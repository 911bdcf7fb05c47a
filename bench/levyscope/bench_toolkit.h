#pragma once
// The toolkit with its windows, started once per benchmark program for the
// benchmarks that make windows (several files share it: the toolkit must be
// started only once). Empty text when it runs, else why not.

#include <string>

std::string StartBenchToolkit();
