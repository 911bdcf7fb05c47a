// Whole-program runs: build/bin/runcard started as a child process on the
// test's display, in a folder of its own, on small scripts whose
// "ProgramStarts" trigger (or a command-line switch) does the work and
// closes the main frame, so the program ends by itself. Each run has a time
// limit; a run that is still going then is killed and fails the test. The
// runs keep their reports on standard error (RUNCARD_LOG=stderr).
#include "gui_test.h"
#include "temp_dir.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Outcome of one child run. exitCode stays -1 when the run was killed or ended by a signal.
struct ProgramRun {
    bool finished = false;  // ended by itself within the time limit
    bool signalled = false;
    int exitCode = -1;
    std::string errors;     // standard error
};

// Runs RUNCARD_PROGRAM in folder with args and collects its standard error through a pipe until
// the pipe closes or limitSeconds pass, then reaps the child. A child still alive at the deadline
// is killed with SIGKILL and returned with finished false. Standard output is not captured.
ProgramRun RunRuncard(const std::string& folder, const std::vector<std::string>& args, int limitSeconds = 60)
{
    // argv[0] is the program path itself. The char pointers point into argv's strings, which stay
    // alive through execv, and the list ends with the null pointer execv needs.
    std::vector<std::string> argv = {RUNCARD_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    int pipeFds[2];
    // If the pipe cannot be made, nothing is started and the default run, which is not finished,
    // fails the caller's assertion.
    if (pipe(pipeFds) != 0)
        return ProgramRun();
    const pid_t pid = fork();
    if (pid == 0) {
        // In the child, standard error is redirected to the pipe's write end. Both original
        // descriptors are then closed, so the parent sees end of file once the program and its own
        // children exit.
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        // 126 and 127 separate a failed chdir from a failed exec. _exit skips the atexit handlers
        // and buffers the child copied from the test process.
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    // The parent closes its copy of the write end; otherwise its own descriptor would keep the
    // read end from ever reaching end of file.
    close(pipeFds[1]);
    ProgramRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    bool open = true;
    // Polls every 100 ms until end of file or the deadline, so a silent child still lets the loop
    // check the time ten times a second.
    while (open && std::chrono::steady_clock::now() < deadline) {
        pollfd fd = {pipeFds[0], POLLIN, 0};
        if (poll(&fd, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
            // A read interrupted by a signal (EINTR) is simply retried on the next poll; end of
            // file or any other error stops the reading.
            if (got > 0)
                run.errors.append(buffer, static_cast<size_t>(got));
            else if (got == 0 || errno != EINTR)
                open = false;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    // Reaping polls every 20 ms against the same deadline, so a child that closed its standard
    // error but kept running is still killed at the limit.
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            run.finished = true;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            // A killed run returns before its status is looked at, so signalled and exitCode keep
            // their defaults of false and -1.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return run;
        }
        usleep(20000);
    }
    run.signalled = WIFSIGNALED(status);
    // For example, a normal exit with status 0 gives exitCode 0 and signalled false, while death
    // by a signal gives signalled true and exitCode -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Builds one script element. The default empty "more" adds nothing between the Parent tag and the
// closing tag, and an empty parent gives an empty Parent tag.
std::string Element(const std::string& id, const std::string& type, const std::string& parent,
                    const std::string& more = std::string())
{
    return "<Element><ID>" + id + "</ID><Type>" + type + "</Type><Parent>" + parent + "</Parent>" + more +
           "</Element>";
}

// Each text becomes a Text parameter, in order; for example, Action("CloseFrame", {"MainFrame"})
// gives <Action><ID>CloseFrame</ID><Text>MainFrame</Text></Action>.
std::string Action(const std::string& id, const std::vector<std::string>& texts)
{
    std::string xml = "<Action><ID>" + id + "</ID>";
    for (const std::string& text : texts)
        xml += "<Text>" + text + "</Text>";
    return xml + "</Action>";
}

const std::string kMainFrame = Element("MainFrame", "Frame", "NULL");
const std::string kCloseMain = Action("CloseFrame", {"MainFrame"});

// Wraps the given actions in a ProgramStarts trigger on MainFrame, where the test scripts put the
// work that each run does once.
std::string StartTrigger(const std::string& actions)
{
    return "<Trigger><ElementID>MainFrame</ElementID><Event>ProgramStarts</Event>" + actions + "</Trigger>";
}

} // namespace

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest()
    {
        // setenv in the test process is inherited by every child the fixture forks, so each run's
        // RUNCARD_REGISTRY names a file inside the test's own folder that no test writes.
        setenv("RUNCARD_REGISTRY", (dir / "none.reg").c_str(), 1);
        // Reports on standard error only: the toolkit's own log target would
        // show them in a message box that nobody here can answer.
        setenv("RUNCARD_LOG", "stderr", 1);
    }

    // Wraps the children in the root element the parser looks for, and writes the script into the
    // folder the runs use as their working directory.
    void Script(const std::string& name, const std::string& children)
    {
        TempDir::WriteFile(dir / name, "<?xml version=\"1.0\"?>\n<root>" + children + "</root>\n");
    }
    bool Exists(const std::string& name) { return std::filesystem::exists(dir / name); }
    std::string Read(const std::string& name) { return TempDir::ReadFile(dir / name); }

    TempDir dir;
};

TEST_F(ProgramTest, RunsScriptXmlFromItsFolderAndEndsWhenTheMainFrameCloses)
{
    Script("script.xml",
           kMainFrame + Element("Form", "Panel", "MainFrame") +
               Element("Name", "TextBox", "Form", "<Values><Text>Ada</Text></Values>") +
               "<Element><ID>Mark</ID><Type>String</Type></Element>" +
               StartTrigger(Action("SaveData", {"start.dat", "Name"}) + kCloseMain) +
               "<Trigger><ElementID>MainFrame</ElementID><Event>FrameCloses</Event>" +
               Action("SetData", {"Mark", "closed"}) + Action("SaveData", {"closed.dat", "Mark"}) + "</Trigger>");
    // With no arguments, the program reads script.xml from its working folder.
    const ProgramRun run = RunRuncard(dir.path(), {});
    ASSERT_TRUE(run.finished) << run.errors;
    EXPECT_FALSE(run.signalled);
    EXPECT_EQ(0, run.exitCode) << run.errors;
    // One record: ID "Name", the value "Ada" as its list and current value.
    EXPECT_EQ(std::string("\x14\0\0\0\x04\0Name\x03\0Ada\x03\0Ada", 20), Read("start.dat"));
    EXPECT_EQ(std::string("\x1a\0\0\0\x04\0Mark\x06\0closed\x06\0closed", 26), Read("closed.dat"));
}

// With the toolkit's own log target (as started from the desktop), a script
// that reports nothing shows nothing and ends by itself.
TEST_F(ProgramTest, WithTheToolkitsLogAQuietScriptStillEndsByItself)
{
    // The variable is unset only for this run and set again before the assertions, since a failing
    // ASSERT would return at once and leave it unset for the tests that follow.
    unsetenv("RUNCARD_LOG");
    Script("script.xml", kMainFrame + "<Element><ID>S</ID><Type>String</Type></Element>" +
                             StartTrigger(Action("SaveData", {"ran.dat"}) + kCloseMain));
    const ProgramRun run = RunRuncard(dir.path(), {});
    setenv("RUNCARD_LOG", "stderr", 1);
    ASSERT_TRUE(run.finished) << run.errors;
    EXPECT_EQ(0, run.exitCode) << run.errors;
    EXPECT_TRUE(Exists("ran.dat"));
}

TEST_F(ProgramTest, TheScriptOptionNamesTheScriptWhereverItStands)
{
    // Each script leaves a file named after itself.
    for (const char* name : {"script.xml", "other.xml"}) {
        // Each mark file is named after its script, so the file that exists tells which script
        // ran.
        const std::string mark = std::string(name) + ".ran";
        // S takes its value from the "name" option, so in the cases "-name x" is consumed as S's
        // value rather than taken for a script name.
        Script(name, kMainFrame + "<Element><ID>S</ID><Type>String</Type><CmdLine>name</CmdLine></Element>" +
                         StartTrigger(Action("SaveData", {mark, "S"}) + kCloseMain));
    }
    const struct {
        std::vector<std::string> args;
        const char* ran;
    } cases[] = {
        {{}, "script.xml.ran"},
        {{"-s", "other.xml"}, "other.xml.ran"},
        {{"--script=other.xml"}, "other.xml.ran"},
        {{"--script", "other.xml"}, "other.xml.ran"},
        // Among the script's own options and switches, in any order.
        {{"-name", "x", "-s", "other.xml"}, "other.xml.ran"},
        {{"-name", "x", "-s", "other.xml", "-bogus"}, "other.xml.ran"},
        {{"-bogus", "--script=other.xml", "-name", "x"}, "other.xml.ran"},
        // Not an option on this system.
        {{"/s", "other.xml"}, "script.xml.ran"},
    };
    // Both marks are removed before each run, so each case is judged only by what its own run
    // left.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::filesystem::remove(dir / "script.xml.ran");
        std::filesystem::remove(dir / "other.xml.ran");
        const ProgramRun run = RunRuncard(dir.path(), c.args);
        ASSERT_TRUE(run.finished) << run.errors;
        EXPECT_EQ(0, run.exitCode) << run.errors;
        EXPECT_TRUE(Exists(c.ran));
        // The script that should not have run must leave no mark.
        EXPECT_FALSE(Exists(std::string(c.ran) == "script.xml.ran" ? "other.xml.ran" : "script.xml.ran"));
    }
}

TEST_F(ProgramTest, AScriptSwitchBeginningWithSIsNotReadAsTheScriptOption)
{
    // S listens on "-sname" and the Save action on "-save". Both begin with "s", so the cases show
    // that neither is taken for the "-s" script option.
    Script("script.xml",
           kMainFrame + "<Element><ID>S</ID><Type>String</Type><CmdLine>sname</CmdLine></Element>" +
               "<Action><ID>Save</ID><CmdLine>save</CmdLine>" + Action("SaveData", {"saved.ran", "S"}) +
               kCloseMain + "</Action>");
    const struct {
        std::vector<std::string> args;
        const char* value;
    } cases[] = {
        {{"-save"}, ""},
        {{"-s", "script.xml", "-save"}, ""},
        {{"-sname", "v", "-save"}, "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::filesystem::remove(dir / "saved.ran");
        const ProgramRun run = RunRuncard(dir.path(), c.args);
        ASSERT_TRUE(run.finished) << run.errors;
        EXPECT_EQ(0, run.exitCode) << run.errors;
        ASSERT_TRUE(Exists("saved.ran")) << run.errors;
        // One record of the string S holding the command line's value.
        const std::string value = c.value;
        // The expected record size is 4 + 2 + 1 + 2 * (2 + length). For the value "v" this is 4 +
        // 2 + 1 + 2 * 3 = 13, and for the empty value it is 11.
        const char size = static_cast<char>(4 + 2 + 1 + 2 * (2 + value.size()));
        const char length = static_cast<char>(value.size());
        EXPECT_EQ(std::string(1, size) + std::string("\0\0\0\x01\0S", 6) + length + '\0' + value + length +
                      '\0' + value,
                  Read("saved.ran"));
    }
}

TEST_F(ProgramTest, CommandLineValuesComeAfterTheStartTriggerAndBeforeSwitchedActions)
{
    // The Save action runs on "-write", after the command line has set Name to "Bob". Odd's option
    // name contains a hyphen, so it is reported and skipped.
    Script("script.xml",
           kMainFrame + Element("Name", "TextBox", "MainFrame", "<CmdLine>name</CmdLine><Values><Text>script</Text></Values>") +
               "<Element><ID>Seen</ID><Type>String</Type></Element>"
               "<Element><ID>Changes</ID><Type>String</Type></Element>"
               "<Element><ID>Odd</ID><Type>String</Type><CmdLine>odd-name</CmdLine></Element>" +
               StartTrigger("<Action><ID>SetData</ID><Text>Seen</Text><ElementValue>Name</ElementValue></Action>") +
               "<Trigger><ElementID>Name</ElementID><Event>TextChanged</Event>" + Action("AddData", {"Changes", "c"}) +
               "</Trigger>"
               "<Action><ID>Save</ID><CmdLine>write</CmdLine>" + Action("SaveData", {"out.dat", "Name", "Seen", "Changes"}) +
               kCloseMain + "</Action>");
    const ProgramRun run = RunRuncard(dir.path(), {"-write", "-name", "Bob"});
    ASSERT_TRUE(run.finished) << run.errors;
    EXPECT_EQ(0, run.exitCode) << run.errors;
    // The text box got the command line's value (firing its trigger once);
    // the start trigger saw the script's.
    EXPECT_EQ(std::string("\x14\0\0\0\x04\0Name\x03\0Bob\x03\0Bob", 20) +
                  std::string("\x1a\0\0\0\x04\0Seen\x06\0script\x06\0script", 26) +
                  std::string("\x13\0\0\0\x07\0Changes\x01\0c\x01\0c", 19),
              Read("out.dat"));
    EXPECT_TRUE(Contains(run.errors, "Command line name skipped: odd-name (only letters, digits and _ are allowed)."))
        << run.errors;
}

TEST_F(ProgramTest, AScriptWithoutMainFrameEndsAfterItsStartTrigger)
{
    // There is no MainFrame element at all: the start trigger must still run, and the program must
    // end with nothing written to standard error.
    Script("script.xml", "<Element><ID>S</ID><Type>String</Type><Values><Text>v</Text></Values></Element>" +
                             StartTrigger(Action("SaveData", {"started.dat"})));
    const ProgramRun run = RunRuncard(dir.path(), {});
    ASSERT_TRUE(run.finished) << run.errors;
    EXPECT_FALSE(run.signalled);
    EXPECT_TRUE(Exists("started.dat"));
    // Nothing to say: such a script may be meant to run without a window.
    EXPECT_EQ("", run.errors);
}

// Only a frame can be the main window: another element with the ID
// "MainFrame" is reported and the program ends as without one, after its
// start trigger. (A control shown as the main window would leave its frame
// hidden and the program running unseen.)
TEST_F(ProgramTest, AMainFrameThatIsNotAFrameIsReportedAndTheProgramEnds)
{
    // A String is not a window, so it gets an empty parent. The controls sit inside the frame
    // Outer, so each is a valid child apart from its ID.
    for (const char* type : {"TextBox", "Panel", "Button", "String"}) {
        SCOPED_TRACE(type);
        std::filesystem::remove(dir / "started.dat");
        Script("script.xml", Element("Outer", "Frame", "NULL") +
                                 Element("MainFrame", type, std::string(type) == "String" ? "" : "Outer") +
                                 "<Element><ID>S</ID><Type>String</Type></Element>" +
                                 StartTrigger(Action("SaveData", {"started.dat", "S"})));
        // A 20-second limit, so a run kept alive by a window nobody sees fails sooner than with
        // the default 60 seconds.
        const ProgramRun run = RunRuncard(dir.path(), {}, 20);
        ASSERT_TRUE(run.finished) << run.errors;
        EXPECT_FALSE(run.signalled);
        EXPECT_TRUE(Exists("started.dat"));
        EXPECT_TRUE(Contains(run.errors, "ElementFactory: Element MainFrame is not a frame: the program shows only a "
                                         "Frame with this ID as its window.\n"))
            << run.errors;
    }
}

TEST_F(ProgramTest, ScriptsThatCannotBeReadEndTheProgramWithTheirReports)
{
    const struct {
        const char* name;
        const char* content;  // nullptr: no file
        std::vector<std::string> reports;
    } cases[] = {
        {"missing", nullptr,
         {"XMLScriptParser: Couldn't load file: script.xml", "Row: 0 Description: Failed to open file"}},
        {"not XML", "just words", {"XMLScriptParser: Couldn't load file: script.xml", "Error Parsing file: script.xml"}},
        {"cut short", "<root><Element><ID>MainFrame</ID>", {"Error Parsing file: script.xml"}},
        {"no root", "<script><Element><ID>MainFrame</ID><Type>Frame</Type></Element></script>",
         {"XMLScriptParser: Cand find root element in xml file. ", "Parsing failed: script.xml"}},
        {"a directory", "", {"XMLScriptParser: Couldn't load file: script.xml"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all also clears a directory left under that name, not only a file.
        std::filesystem::remove_all(dir / "script.xml");
        // In the directory case no file is written, and its empty content is never used.
        if (std::string(c.name) == "a directory")
            std::filesystem::create_directory(dir / "script.xml");
        else if (c.content)
            TempDir::WriteFile(dir / "script.xml", c.content);
        const ProgramRun run = RunRuncard(dir.path(), {});
        ASSERT_TRUE(run.finished) << run.errors;
        EXPECT_FALSE(run.signalled);
        for (const std::string& report : c.reports)
            EXPECT_TRUE(Contains(run.errors, report + "\n")) << report << "\n" << run.errors;
    }
}

TEST_F(ProgramTest, TheErrorLogWindowDoesNotKeepTheProgramRunning)
{
    // "Slider" is not a known element type, so "-debug" has a report to show. The run must still
    // end once the start trigger closes the main frame.
    Script("script.xml", kMainFrame + "<Element><ID>X</ID><Type>Slider</Type></Element>" + StartTrigger(kCloseMain));
    const ProgramRun run = RunRuncard(dir.path(), {"-debug"});
    ASSERT_TRUE(run.finished) << run.errors;
    EXPECT_EQ(0, run.exitCode) << run.errors;
    // Reports also go on to standard error, "%" and all.
    EXPECT_TRUE(Contains(run.errors, "Unknown Element Type: Slider\n")) << run.errors;
}

TEST_F(ProgramTest, HiddenFramesDoNotKeepTheProgramRunning)
{
    // In both cases "Second" is a top-level frame that is never shown.
    const struct {
        const char* name;
        std::string frames;
        bool thirdCloses;  // its "FrameCloses" runs as the program ends
    } cases[] = {
        // "Third" goes with the main frame, as its child.
        {"child of the main frame", Element("Second", "Frame", "NULL") + Element("Third", "Frame", "MainFrame"), false},
        {"child of a hidden frame", Element("Second", "Frame", "NULL") + Element("Third", "Frame", "Second"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "third.dat");
        Script("script.xml", kMainFrame + c.frames + "<Element><ID>S</ID><Type>String</Type></Element>" +
                                 "<Trigger><ElementID>Third</ElementID><Event>FrameCloses</Event>" +
                                 Action("SaveData", {"third.dat"}) + "</Trigger>" + StartTrigger(kCloseMain));
        const ProgramRun run = RunRuncard(dir.path(), {});
        ASSERT_TRUE(run.finished) << run.errors;
        EXPECT_EQ(0, run.exitCode) << run.errors;
        // Third's FrameCloses trigger runs only when Third is not a child of the main frame that
        // closes.
        EXPECT_EQ(c.thirdCloses, Exists("third.dat"));
    }
}

TEST_F(ProgramTest, UnknownCommandLineEntriesAreShownAndTheScriptStillRuns)
{
    // A "%" in the type checks that a report containing "%" reaches standard error unchanged.
    Script("script.xml", kMainFrame + "<Element><ID>T</ID><Type>100%</Type></Element>" +
                             StartTrigger(Action("SaveData", {"ran.dat"}) + kCloseMain));
    const ProgramRun run = RunRuncard(dir.path(), {"-bogus"});
    ASSERT_TRUE(run.finished) << run.errors;
    EXPECT_EQ(0, run.exitCode) << run.errors;
    EXPECT_TRUE(Exists("ran.dat"));
    // Only the word "bogus" is checked, not the wording of the unknown-option report.
    EXPECT_TRUE(Contains(run.errors, "bogus")) << run.errors;
    EXPECT_TRUE(Contains(run.errors, "Unknown Element Type: 100%\n")) << run.errors;
}
