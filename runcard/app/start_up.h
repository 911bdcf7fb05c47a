#pragma once
// The parts of Runcard's start-up that deal with the command line, the
// version box and the log window, apart from the application object so
// that each can be run on its own.
//
// Command line (the toolkit's Unix syntax: "-name" for a short name,
// "--name" for a long one):
//   -debug              the "Error Log" window
//   -version, --v       the version box
//   -s, --script FILE   the script (default "script.xml")
// and, once the script is read, one string option per data element with a
// command-line name and one switch per custom action with one. The
// program's own entries count wherever they stand among the script's.

#include <vector>
#include <wx/string.h>

class ActionHandler;
class DataHandler;
class ErrorInterface;
class wxCmdLineParser;
class wxLogWindow;

namespace runcard {

// The version of the program and its script parser.
constexpr double kRuncardVersion = 0.18;

// "Version: " and the version as "%g" formats it (in the C locale).
wxString VersionText();
// A modal box with the version text, caption "Runcard", an OK button,
// centred, without a parent window.
void ShowVersionBox();

// The running program's log target. Reports go to the toolkit's own target
// for a program with windows, which shows them to the user (in a message
// box, once the program is idle), and to standard error, one line each.
// With the environment variable RUNCARD_LOG set to "stderr" they go to
// standard error alone: for runs nobody watches, such as a script driven
// from another program.
void InstallProgramLog();
// Shows the reports still waiting, before a start-up that ends without a
// window takes the log target down with them.
void ShowWaitingReports();

// The "Error Log" window, shown at once, without a parent; every message
// also goes on to the log target that was active before. It becomes the
// active log target (the toolkit deletes it at exit).
wxLogWindow* CreateErrorLogWindow();

// Declares -debug, -version (--v) and -s (--script).
void DeclareProgramEntries(wxCmdLineParser& parser);
// The first parse, with nothing shown (neither usage nor errors, not even
// to the log): finds the program's own entries wherever they stand among
// the script's, which are not declared yet. Then hands the parser the whole
// command line for the second parse; what was found stays found until it.
void ParseQuietly(wxCmdLineParser& parser, int argc, wxChar** argv);

// The names the script declared, in the order they were declared.
struct ScriptEntries {
    std::vector<wxString> options;   // data elements' command-line names
    std::vector<wxString> switches;  // custom actions' command-line names
};

// Declares an option for every data element with a command-line name
// (DataHandler order) and a switch for every custom action with one
// (registration order). Names that the toolkit's parser cannot take, or
// that are already taken, are reported and skipped; a name repeated for
// the same kind is declared once.
ScriptEntries DeclareScriptEntries(wxCmdLineParser& parser, DataHandler& data,
                                   const ActionHandler& actions, ErrorInterface* errorInterface);
// Sets the value of every option given, then runs the action of every
// switch given, so all values are in place before the first action runs.
void ApplyScriptEntries(const wxCmdLineParser& parser, const ScriptEntries& entries,
                        DataHandler& data, ActionHandler& actions);

} // namespace runcard
