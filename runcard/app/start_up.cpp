#include "runcard/app/start_up.h"

#include "runcard/app/standard_error_log.h"
#include "runcard/elements/data_handler.h"
#include "runcard/elements/data_interface.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/command_line_names.h"

#include <wx/cmdline.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/msgout.h>
#include <wx/utils.h>

namespace runcard {

wxString VersionText()
{
    // FromCDouble formats as "%g" does, in the C locale: "0.18" whatever
    // decimal separator the user's locale has.
    return wxS("Version: ") + wxString::FromCDouble(kRuncardVersion);
}

void ShowVersionBox()
{
    wxMessageBox(VersionText(), wxS("Runcard"), wxOK | wxCENTRE, nullptr);
}

void InstallProgramLog()
{
    wxString where;
    if (wxGetEnv(wxS("RUNCARD_LOG"), &where) && where == wxS("stderr")) {
        delete wxLog::SetActiveTarget(new StandardErrorLog);
        return;
    }
    // Chained in front of the toolkit's own target (made now when it does
    // not exist yet), which gets every message as well; the chain becomes
    // the active target.
    new wxLogChain(new StandardErrorLog);
}

void ShowWaitingReports()
{
    wxLog::FlushActive();
}

#ifdef __WXGTK__
namespace {

// Under a window manager wxGTK shows a new kind of frame only once the
// manager has told the size of its decorations, and meanwhile lays the
// frame out in a window 2 pixels wide and 1 high: GTK complains of the log
// frame's menu bar and of its text's scroll bars squeezed into it. The
// switch for that wait is a protected member of wxGTK's frames, reached
// here for a frame made by the toolkit's log window.
class ShowAtOnce : public wxFrame {
public:
    static void Set(wxFrame* frame) { frame->*(&ShowAtOnce::m_deferShow) = false; }
};

} // namespace
#endif

wxLogWindow* CreateErrorLogWindow()
{
    wxLogWindow* window = new wxLogWindow(nullptr, wxS("Error Log"), false, true);
#ifdef __WXGTK__
    // Its decorations then come around its size instead of taking part of it.
    ShowAtOnce::Set(window->GetFrame());
#endif
    window->Show();
    return window;
}

void DeclareProgramEntries(wxCmdLineParser& parser)
{
    parser.AddSwitch(wxS("debug"), wxString(), wxS("Shows more usefull Error Log window."));
    parser.AddSwitch(wxS("version"), wxS("v"), wxS("Shows version of Program and Script Parser."));
    // The value must stand apart from the name ("-s file", "-s=file"): glued
    // values would make a script's own switch such as "-save" read as the
    // script "ave".
    parser.AddOption(wxS("s"), wxS("script"), wxS("Defines what script file to use."),
                     wxCMD_LINE_VAL_STRING, wxCMD_LINE_NEEDS_SEPARATOR);
}

namespace {

// Hands the parser the program's name followed by these arguments.
void SetArguments(wxCmdLineParser& parser, const wxString& program, const std::vector<wxString>& arguments)
{
    std::vector<wxString> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<wxChar*> pointers;
    for (const wxString& argument : all)
        pointers.push_back(const_cast<wxChar*>(argument.wc_str()));
    pointers.push_back(nullptr);
    parser.SetCmdLine(static_cast<int>(all.size()), pointers.data());
}

bool Fits(wxCmdLineParser& parser, const wxString& program, const std::vector<wxString>& arguments)
{
    SetArguments(parser, program, arguments);
    return parser.Parse(false) == 0;
}

} // namespace

void ParseQuietly(wxCmdLineParser& parser, int argc, wxChar** argv)
{
    const bool logging = wxLog::EnableLogging(false);
    wxMessageOutput* previous = wxMessageOutput::Set(new wxMessageOutputLog);
    // The script's own options and switches are not declared yet, and the
    // toolkit's parser stops at the first entry it does not know. So the
    // arguments are taken one at a time (an option together with its value)
    // and kept only where the program's entries can take them: what the
    // script declares later is left out, wherever it stands.
    const wxString program = argc > 0 ? wxString(argv[0]) : wxString();
    std::vector<wxString> kept;
    for (int i = 1; i < argc; ++i) {
        std::vector<wxString> trial = kept;
        trial.push_back(argv[i]);
        if (Fits(parser, program, trial)) {
            kept = trial;
            continue;
        }
        if (i + 1 < argc) {
            trial.push_back(argv[i + 1]);
            if (Fits(parser, program, trial)) {
                kept = trial;
                ++i;
            }
        }
    }
    // The kept arguments always fit: parsed once more, they leave the
    // program's entries found, and these stay found when the parser gets
    // the whole line for the second parse.
    Fits(parser, program, kept);
    parser.SetCmdLine(argc, argv);
    delete wxMessageOutput::Set(previous);
    wxLog::EnableLogging(logging);
}

ScriptEntries DeclareScriptEntries(wxCmdLineParser& parser, DataHandler& data,
                                   const ActionHandler& actions, ErrorInterface* errorInterface)
{
    ScriptEntries entries;
    CommandLineNames names(errorInterface);
    for (DataInterface* element = data.First(); element; element = data.Next()) {
        const wxString name = element->GetCmdLine();
        if (!names.AcceptOption(name))
            continue;
        entries.options.push_back(name);
        parser.AddOption(name, wxString(), wxString(), wxCMD_LINE_VAL_STRING,
                         wxCMD_LINE_NEEDS_SEPARATOR);
    }
    for (const wxString& name : actions.GetCmdLineNames()) {
        if (!names.AcceptSwitch(name))
            continue;
        entries.switches.push_back(name);
        parser.AddSwitch(name, wxString(), wxString());
    }
    return entries;
}

void ApplyScriptEntries(const wxCmdLineParser& parser, const ScriptEntries& entries,
                        DataHandler& data, ActionHandler& actions)
{
    for (const wxString& name : entries.options) {
        wxString value;
        if (parser.Found(name, &value))
            data.SetValueByCmdLine(name, value);
    }
    for (const wxString& name : entries.switches) {
        if (parser.Found(name))
            actions.ExecuteByCmdLine(name);
    }
}

} // namespace runcard
