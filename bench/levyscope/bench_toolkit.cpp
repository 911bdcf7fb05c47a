#include "bench_toolkit.h"

#include <cstdlib>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

std::string StartBenchToolkit()
{
    static const std::string why = [] {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            return std::string("no X display (scripts/bench runs the benchmarks under Xvfb)");
        wxApp::SetInstance(new wxApp);
        static int argc = 1;
        static char name[] = "levyscope_bench";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv))
            return std::string("the toolkit did not start");
        wxTheApp->CallOnInit();
        // A log message would open a modal box and stop the run.
        wxLog::EnableLogging(false);
        return std::string();
    }();
    return why;
}
