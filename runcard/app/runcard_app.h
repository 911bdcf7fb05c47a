#pragma once
// The Runcard application: reads the command line, builds the script's
// windows and behaviour, fires the start trigger, applies the command-line
// values and switched actions and shows the window of the element
// "MainFrame". Without such a window the program ends at once, once the
// reports of start-up have been shown.
// After start-up everything runs in the toolkit's event handlers; the
// program ends when its last shown frame has closed.

#include <memory>
#include <wx/app.h>
#include <wx/cmdline.h>

class ErrorInterface;
struct ScriptRuntime;
class WxMessageBoxInterface;
class wxLogWindow;

class RuncardApp : public wxApp {
public:
    RuncardApp();
    ~RuncardApp() override;

    bool OnInit() override;
    int OnExit() override;

private:
    // The error sink, the registries, factories and parser, and the message box.
    void CreateRuntime();
    // After the start trigger and the switched actions: shows the main frame
    // unless one of them has closed it; false when nothing is left to run.
    bool ShowMainFrame();

    // Everything the script builds lives as long as the application; the
    // registries and factories go last, once the toolkit has destroyed the
    // windows.
    std::unique_ptr<ErrorInterface> m_errorInterface;
    std::unique_ptr<ScriptRuntime> m_runtime;
    wxCmdLineParser m_commandLine;
    // Null unless the program runs with "debug"; the toolkit deletes it.
    wxLogWindow* m_logWindow = nullptr;
    std::unique_ptr<WxMessageBoxInterface> m_messageBox;
    wxString m_scriptFile;
};

wxDECLARE_APP(RuncardApp);
