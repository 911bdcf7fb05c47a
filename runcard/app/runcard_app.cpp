#include "runcard/app/runcard_app.h"

#include "runcard/app/start_up.h"
#include "runcard/app/wx_error_interface.h"
#include "runcard/app/wx_message_box.h"
#include "runcard/elements/windows/runcard_frame.h"
#include "runcard/elements/windows/script_runtime.h"

#include <wx/image.h>
#include <wx/log.h>

RuncardApp::RuncardApp() = default;

RuncardApp::~RuncardApp() = default;

int RuncardApp::OnExit()
{
    return 0;
}

void RuncardApp::CreateRuntime()
{
    m_errorInterface = std::make_unique<WxErrorInterface>();
    m_runtime = std::make_unique<ScriptRuntime>(m_errorInterface.get());
    m_messageBox = std::make_unique<WxMessageBoxInterface>();
    m_runtime->actions.SetMessageBoxInterface(m_messageBox.get());
}

bool RuncardApp::OnInit()
{
    // Pictures named by a script may be in any format the toolkit reads.
    wxInitAllImageHandlers();
    runcard::InstallProgramLog();
    m_logWindow = nullptr;
    m_scriptFile = wxS("script.xml");

    runcard::DeclareProgramEntries(m_commandLine);
    runcard::ParseQuietly(m_commandLine, argc, argv);
    if (m_commandLine.Found(wxS("version")))
        runcard::ShowVersionBox();
    if (m_commandLine.Found(wxS("debug")))
        m_logWindow = runcard::CreateErrorLogWindow();
    wxString script;
    if (m_commandLine.Found(wxS("s"), &script))
        m_scriptFile = script;

    CreateRuntime();
    // Whatever the script built before a problem stays built; the problems
    // have been reported.
    m_runtime->parser.Parse(m_scriptFile);

    const bool hasMainFrame = m_runtime->elements.GetMainFrame() != nullptr;
    // The start trigger sees the script's own values: the command line's
    // come after it.
    m_runtime->triggers.Fire(wxS("MainFrame"), PROGRAM_STARTS);

    const runcard::ScriptEntries entries = runcard::DeclareScriptEntries(
        m_commandLine, m_runtime->data, m_runtime->actions, m_errorInterface.get());
    // The toolkit's parser shows the usage and errors itself; start-up goes
    // on with what it recognised.
    m_commandLine.Parse(true);
    runcard::ApplyScriptEntries(m_commandLine, entries, m_runtime->data, m_runtime->actions);

    if (!hasMainFrame) {
        // Otherwise a script that cannot be read would end the program
        // without a word to a user who started it from the desktop.
        runcard::ShowWaitingReports();
        return false;
    }
    return ShowMainFrame();
}

bool RuncardApp::ShowMainFrame()
{
    wxWindow* mainFrame = m_runtime->elements.GetMainFrame();
    RuncardFrame* frame = dynamic_cast<RuncardFrame*>(mainFrame);
    if (mainFrame && !mainFrame->IsBeingDeleted() && !(frame && frame->IsClosing())) {
        SetTopWindow(mainFrame);
        mainFrame->Show(true);
        return true;
    }
    // The start trigger or a switched action closed the main frame: its
    // destruction is pending and ends the event loop once it is done, when
    // no other frame is shown. A program with no window left at all ends
    // as soon as its loop has started.
    if (wxTopLevelWindows.empty())
        CallAfter([this] { ExitMainLoop(); });
    return true;
}
