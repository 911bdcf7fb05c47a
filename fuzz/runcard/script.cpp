// An XML script as Runcard reads it at start-up: the parser with the
// factories and registries wired as start-up wires them, and the real
// element factory making toolkit windows (so this target runs under Xvfb).
// Nothing the script builds is run. After each script every window is
// destroyed and the registries go with it.
#include "runcard/elements/windows/script_runtime.h"
#include "runcard_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

namespace {

class FuzzApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A script is only read here; nothing it builds may open a modal dialog.
class NoModalDialogs : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        std::fprintf(stderr, "A modal dialog was shown: \"%s\"\n", dialog->GetTitle().utf8_str().data());
        std::abort();
    }
    void Exit(wxDialog*) override {}
};

wxEventLoopBase* g_loop = nullptr;

void PumpEvents()
{
    for (int round = 0; round < 3; ++round) {
        wxTheApp->ProcessPendingEvents();
        while (g_loop->Pending())
            g_loop->Dispatch();
        wxTheApp->ProcessIdle();
    }
}

void DestroyTopLevelWindows()
{
    for (int round = 0; round < 5 && !wxTopLevelWindows.empty(); ++round) {
        for (auto node = wxTopLevelWindows.GetFirst(); node; node = node->GetNext())
            node->GetData()->Destroy();
        PumpEvents();
    }
    fuzz::Check(wxTopLevelWindows.empty(), "every window of a script can be destroyed");
}

// What start-up makes before it parses, for one script; the windows the
// script made go first.
struct Runner {
    ~Runner() { DestroyTopLevelWindows(); }

    fuzz::SilentSink sink;
    ScriptRuntime runtime{&sink};
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(FuzzApp);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "This target needs an X display (scripts/fuzz starts Xvfb).\n");
        std::exit(1);
    }
    if (!wxEntryStart(*argc, *argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "Could not start the toolkit on display %s.\n", display);
        std::exit(1);
    }
    wxInitAllImageHandlers();
    wxLog::EnableLogging(false);
    static wxGUIEventLoop loop;
    static wxEventLoopActivator activate(&loop);
    g_loop = &loop;
    static NoModalDialogs hook;
    hook.Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WriteScratchFile("script.xml", data, size);
    Runner runner;
    runner.runtime.parser.Parse(wxString::FromUTF8(path));
    PumpEvents();
    return 0;
}
