/*
 * Starts the wxWidgets toolkit at most once per program and caches why it could not. It pumps
 * events through one lazily made GUI loop, enters the benchmark data folder, and builds the copy
 * baseline for the map picture's goals. StartBenchToolkit must succeed before PumpBenchEvents is
 * used, since the pump relies on wxTheApp.
 */
#include "bench_toolkit.h"

#include <cstdlib>
#include <vector>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "byte_copy.h"

std::string StartBenchToolkit()
{
    // The static lambda runs once, so later calls return the same text, including a failure
    // reason, and the toolkit is never started twice.
    static const std::string why = [] {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            return std::string("no X display (scripts/bench runs the benchmarks under Xvfb)");
        wxApp::SetInstance(new wxApp);
        // Kept static so the arguments outlive the lambda, since the toolkit is given their
        // addresses.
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

void PumpBenchEvents()
{
    // Made once, made active, and kept for the whole run.
    static wxGUIEventLoop* loop = nullptr;
    if (!loop) {
        loop = new wxGUIEventLoop;
        wxEventLoopBase::SetActive(loop);
    }
    // A second round handles events queued while the first round was being handled.
    for (int round = 0; round < 2; ++round) {
        while (loop->Pending())
            loop->Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

std::string EnterBenchDataFolder()
{
    const char* folder = std::getenv("LEVYSCOPE_BENCH_DATA");
    if (!folder || !*folder)
        return "LEVYSCOPE_BENCH_DATA is not set; run scripts/bench, which generates the data";
    if (!wxSetWorkingDirectory(wxString::FromUTF8(folder)))
        return std::string("cannot enter ") + folder;
    return std::string();
}

RatioWork CopyPictureBaseline(const wxImage& picture)
{
    const unsigned char* bytes = picture.GetData();
    // Three bytes a pixel with no alpha, e.g. 2500 x 1540 gives 11,550,000 bytes.
    const size_t size = size_t(picture.GetWidth()) * picture.GetHeight() * 3;
    return CopyBytesBaseline(std::vector<unsigned char>(bytes, bytes + size));
}
