// The pieces of start-up that run before and after the script: the version
// box, the "Error Log" window, and the command line (the program's own
// entries, then the script's options and switches).
#include "expect_message_box.h"
#include "runcard/app/start_up.h"
#include "runcard/app/wx_error_interface.h"
#include "runcard/elements/simple_string.h"
#include "scoped_env.h"
#include "window_script_fixture.h"

#include <wx/cmdline.h>
#include <wx/frame.h>
#include <wx/log.h>

TEST(VersionBox, ShowsTheVersionWithTheProgramsName)
{
    ShownBox shown;
    wxTEST_DIALOG(runcard::ShowVersionBox(), ExpectMessageBox(&shown));
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(wxS("Version: 0.18"), shown.message);
    EXPECT_EQ(wxS("Runcard"), shown.caption);
    EXPECT_EQ(long(wxOK | wxCENTRE), shown.style & (wxOK | wxCENTRE | wxCANCEL | wxYES_NO));
    EXPECT_FALSE(shown.hasParent);
}

TEST(ErrorLogWindow, ShowsReportsAndPassesThemOn)
{
    KeepingLog previous;
    wxLog* outer = wxLog::SetActiveTarget(&previous);
    wxLogWindow* window = runcard::CreateErrorLogWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(window, wxLog::GetActiveTarget());
    EXPECT_EQ(wxS("Error Log"), window->GetFrame()->GetTitle());
    EXPECT_TRUE(window->GetFrame()->IsShown());
    EXPECT_EQ(nullptr, window->GetFrame()->GetParent());
    WxErrorInterface sink;
    sink.Report(wxS("a 100% plain line"));
    wxLog::FlushActive();
    EXPECT_EQ(std::vector<std::string>{"a 100% plain line"}, previous.messages);
    delete window;
    EXPECT_EQ(&previous, wxLog::GetActiveTarget());
    wxLog::SetActiveTarget(outer);
}

namespace {

// The program's log target over the toolkit's own, made afresh for the test
// and taken down after it.
class ProgramLog {
public:
    ProgramLog() : outer_(wxLog::SetActiveTarget(nullptr)) { runcard::InstallProgramLog(); }
    ~ProgramLog()
    {
        // A chained target puts the one it chained back when it goes.
        delete wxLog::SetActiveTarget(nullptr);
        delete wxLog::SetActiveTarget(outer_);
    }

private:
    wxLog* outer_;
};

} // namespace

// The running program's reports reach the user through the toolkit's own log
// target, which shows them in a message box when the program is next idle,
// and go to standard error as well. RUNCARD_LOG=stderr keeps them on
// standard error alone, for runs nobody watches.
TEST(ProgramLogTarget, ReportsAreShownToTheUserAndCopiedToStandardError)
{
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "default" : "RUNCARD_LOG=stderr");
        ScopedEnv where("RUNCARD_LOG", shown ? nullptr : "stderr");
        ProgramLog log;
        WxErrorInterface sink;
        testing::internal::CaptureStderr();
        sink.Report(wxS("Unknown Element Type: 100%"));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ("Unknown Element Type: 100%\n", errors);
        ShownBox box;
        if (shown) {
            wxTEST_DIALOG(wxLog::FlushActive(), ExpectMessageBox(&box));
            EXPECT_EQ(wxS("Unknown Element Type: 100%"), box.message);
        } else {
            // A box here would fail the test (nobody expects one).
            wxLog::FlushActive();
        }
    }
}

namespace {

// A command line as the program would get it.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> args)
    {
        args.insert(args.begin(), "runcard");
        for (const std::string& arg : args)
            m_args.push_back(wxString::FromUTF8(arg));
        for (wxString& arg : m_args)
            m_pointers.push_back(const_cast<wxChar*>(arg.wc_str()));
        m_pointers.push_back(nullptr);
    }
    int Count() const { return static_cast<int>(m_args.size()); }
    wxChar** Args() { return m_pointers.data(); }

private:
    std::vector<wxString> m_args;
    std::vector<wxChar*> m_pointers;
};

} // namespace

class CommandLineTest : public WindowScriptTest {};

TEST_F(CommandLineTest, TheProgramsOwnEntriesCountWhereverTheyStand)
{
    const struct {
        std::vector<std::string> args;
        bool debug, version;
        const char* script;  // nullptr: not given
    } cases[] = {
        {{}, false, false, nullptr},
        {{"-debug", "-version", "-s", "a.xml"}, true, true, "a.xml"},
        {{"--v", "--script=b.xml"}, false, true, "b.xml"},
        {{"-s=c.xml"}, false, false, "c.xml"},
        // A value glued to the name is not one: "-save" may be a script's switch.
        {{"-save"}, false, false, nullptr},
        // The script's own options and switches are not declared yet: they
        // are passed over, wherever they stand.
        {{"-name", "Bob", "-s", "d.xml"}, false, false, "d.xml"},
        {{"-debug", "-v", "-s", "e.xml"}, true, false, "e.xml"},
        {{"-first", "-s", "g.xml", "-name", "Bob", "-debug", "-town", "Oslo", "--v"}, true, true, "g.xml"},
        {{"-save", "-town", "Oslo", "--script=h.xml", "-version"}, false, true, "h.xml"},
        {{"/s", "f.xml"}, false, false, nullptr},
        // After "--" everything is a parameter, which the program has none of.
        {{"-debug", "--", "-version", "-s", "i.xml"}, true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        CommandLine line(c.args);
        wxCmdLineParser parser;
        runcard::DeclareProgramEntries(parser);
        runcard::ParseQuietly(parser, line.Count(), line.Args());
        EXPECT_EQ(c.debug, parser.Found(wxS("debug")));
        EXPECT_EQ(c.version, parser.Found(wxS("version")));
        wxString script;
        EXPECT_EQ(c.script != nullptr, parser.Found(wxS("s"), &script));
        if (c.script) {
            EXPECT_EQ(wxString::FromUTF8(c.script), script);
        }
    }
    // Nothing of the quiet parse reaches the log.
    EXPECT_EQ(std::vector<std::string>{}, toolkitLog.messages);
}

TEST_F(CommandLineTest, ScriptOptionsSetValuesBeforeSwitchedActionsRun)
{
    ASSERT_TRUE(ParseRoot(
        ElementXml("Name", "String", "", "<CmdLine>name</CmdLine><Values><Text>script</Text></Values>") +
        ElementXml("Town", "String", "", "<CmdLine>town</CmdLine>") +
        ElementXml("Twin", "String", "", "<CmdLine>name</CmdLine>") +
        ElementXml("Dash", "String", "", "<CmdLine>bad-name</CmdLine>") +
        ElementXml("Own", "String", "", "<CmdLine>s</CmdLine>") + ElementXml("Log", "String", "") +
        // Switches run in the order the script declares them, after all values.
        "<Action><ID>Second</ID><CmdLine>second</CmdLine><Action><ID>AddData</ID><Text>Log</Text>"
        "<Text>second:</Text><ElementValue>Town</ElementValue><Text>;</Text></Action></Action>"
        "<Action><ID>First</ID><CmdLine>first</CmdLine><Action><ID>AddData</ID><Text>Log</Text>"
        "<Text>first:</Text><ElementValue>Name</ElementValue><Text>;</Text></Action></Action>"
        "<Action><ID>Clash</ID><CmdLine>town</CmdLine><Action><ID>AddData</ID><Text>Log</Text><Text>clash</Text>"
        "</Action></Action>"
        "<Action><ID>Quiet</ID><Action><ID>AddData</ID><Text>Log</Text><Text>never</Text></Action></Action>"));
    ASSERT_EQ(Lines{}, sink.lines);

    CommandLine line({"-first", "-second", "-name", "Bob", "-debug", "-town", "Oslo"});
    wxCmdLineParser parser;
    runcard::DeclareProgramEntries(parser);
    runcard::ParseQuietly(parser, line.Count(), line.Args());
    // The second parse takes the whole line again.
    EXPECT_TRUE(parser.Found(wxS("debug")));
    const runcard::ScriptEntries entries = runcard::DeclareScriptEntries(parser, data, actions, &sink);
    EXPECT_EQ((std::vector<wxString>{wxS("name"), wxS("town")}), entries.options);
    EXPECT_EQ((std::vector<wxString>{wxS("second"), wxS("first")}), entries.switches);
    EXPECT_EQ((Lines{"Command line name skipped: bad-name (only letters, digits and _ are allowed).",
                     "Command line name skipped: s (already in use).",
                     "Command line name skipped: town (already in use)."}),
              sink.lines);
    EXPECT_EQ(0, parser.Parse(false));
    runcard::ApplyScriptEntries(parser, entries, data, actions);
    EXPECT_EQ(wxS("Bob"), ValueOf("Name"));
    EXPECT_EQ(wxS(""), ValueOf("Twin"));
    EXPECT_EQ(wxS("Oslo"), ValueOf("Town"));
    EXPECT_EQ(wxS("second:Oslo;first:Bob;"), ValueOf("Log"));
}
