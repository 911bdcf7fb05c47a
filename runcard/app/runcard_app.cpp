#include "runcard/app/runcard_app.h"

#include "runcard/app/start_up.h"
#include "runcard/app/wx_error_interface.h"
#include "runcard/app/wx_message_box.h"
#include "runcard/elements/data_handler.h"
#include "runcard/elements/graphic_element_handler.h"
#include "runcard/elements/windows/runcard_frame.h"
#include "runcard/elements/windows/wx_element_factory.h"
#include "runcard/script/action_factory.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/condition_factory.h"
#include "runcard/script/parameter_factory.h"
#include "runcard/script/trigger_factory.h"
#include "runcard/script/trigger_handler.h"
#include "runcard/script/xml_script_parser.h"

#include <wx/image.h>
#include <wx/log.h>

RuncardApp::RuncardApp() = default;

RuncardApp::~RuncardApp() = default;

int RuncardApp::OnExit()
{
    return 0;
}

void RuncardApp::CreateRegistries()
{
    m_errorInterface = std::make_unique<WxErrorInterface>();
    m_actionHandler = std::make_unique<ActionHandler>();
    m_dataHandler = std::make_unique<DataHandler>();
    m_graphicElementHandler = std::make_unique<GraphicElementHandler>();
    m_triggerHandler = std::make_unique<TriggerHandler>();
    m_messageBox = std::make_unique<WxMessageBoxInterface>();

    m_actionHandler->SetDataHandler(m_dataHandler.get());
    m_actionHandler->SetGraphicElementHandler(m_graphicElementHandler.get());
    m_actionHandler->SetErrorInterface(m_errorInterface.get());
    m_actionHandler->SetMessageBoxInterface(m_messageBox.get());
    m_dataHandler->SetErrorInterface(m_errorInterface.get());
    m_graphicElementHandler->SetErrorInterface(m_errorInterface.get());
    m_triggerHandler->SetActionHandler(m_actionHandler.get());
    m_triggerHandler->SetErrorInterface(m_errorInterface.get());
}

void RuncardApp::CreateFactories()
{
    m_actionFactory = std::make_unique<ActionFactory>();
    m_conditionFactory = std::make_unique<ConditionFactory>();
    m_elementFactory = std::make_unique<WxElementFactory>();
    m_parameterFactory = std::make_unique<ParameterFactory>();
    m_triggerFactory = std::make_unique<TriggerFactory>();

    m_actionFactory->SetActionHandler(m_actionHandler.get());
    m_actionFactory->SetErrorInterface(m_errorInterface.get());
    m_conditionFactory->SetErrorInterface(m_errorInterface.get());
    m_elementFactory->SetGraphicElementHandler(m_graphicElementHandler.get());
    m_elementFactory->SetTriggerHandler(m_triggerHandler.get());
    m_elementFactory->SetErrorInterface(m_errorInterface.get());
    m_elementFactory->SetDataHandler(m_dataHandler.get());
    m_parameterFactory->SetErrorInterface(m_errorInterface.get());
    m_parameterFactory->SetDataHandler(m_dataHandler.get());
    m_triggerFactory->SetErrorInterface(m_errorInterface.get());
    m_triggerFactory->SetTriggerHandler(m_triggerHandler.get());
}

void RuncardApp::CreateParser()
{
    m_parser = std::make_unique<XMLScriptParser>();
    m_parser->SetErrorInterface(m_errorInterface.get());
    m_parser->SetElementFactory(m_elementFactory.get());
    m_parser->SetActionFactory(m_actionFactory.get());
    m_parser->SetTriggerFactory(m_triggerFactory.get());
    m_parser->SetParameterFactory(m_parameterFactory.get());
    m_parser->SetConditionFactory(m_conditionFactory.get());
}

bool RuncardApp::OnInit()
{
    // Pictures named by a script may be in any format the toolkit reads.
    wxInitAllImageHandlers();
    runcard::InstallProgramLog();
    m_logWindow = nullptr;
    m_scriptFile = wxS("script.xml");

    runcard::DeclareProgramEntries(m_commandLine);
    m_commandLine.SetCmdLine(argc, argv);
    runcard::ParseQuietly(m_commandLine);
    if (m_commandLine.Found(wxS("version")))
        runcard::ShowVersionBox();
    if (m_commandLine.Found(wxS("debug")))
        m_logWindow = runcard::CreateErrorLogWindow();
    wxString script;
    if (m_commandLine.Found(wxS("s"), &script))
        m_scriptFile = script;

    CreateRegistries();
    CreateFactories();
    CreateParser();
    // Whatever the script built before a problem stays built; the problems
    // have been reported.
    m_parser->Parse(m_scriptFile);

    const bool hasMainFrame = m_elementFactory->GetMainFrame() != nullptr;
    // The start trigger sees the script's own values: the command line's
    // come after it.
    m_triggerHandler->Fire(wxS("MainFrame"), PROGRAM_STARTS);

    const runcard::ScriptEntries entries = runcard::DeclareScriptEntries(
        m_commandLine, *m_dataHandler, *m_actionHandler, m_errorInterface.get());
    // The toolkit's parser shows the usage and errors itself; start-up goes
    // on with what it recognised.
    m_commandLine.Parse(true);
    runcard::ApplyScriptEntries(m_commandLine, entries, *m_dataHandler, *m_actionHandler);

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
    wxWindow* mainFrame = m_elementFactory->GetMainFrame();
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
