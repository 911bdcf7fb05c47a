// Reading scripts and starting up. Parsing and building a script must stay
// linear in its size: window-less scripts of 4k and 16k elements, each
// element with a custom action and a trigger (with a condition) of its
// own, are parsed with the real factories; the goal is that 16k takes at
// most five times 4k, the two sizes taking turns in rounds
// (ratio_goals.h). Under a display, start-up with a main frame of 250 and
// 1,000 text boxes: parse, "ProgramStarts", show, until the toolkit has
// nothing left to do. Start-up has no goal: most of its time is the
// toolkit's making of the controls, which grows faster than linearly with
// the number of siblings in one window (each new child is checked against
// and appended to lists of all the others).

#include "ratio_goals.h"
#include "runcard/app/error_interface.h"
#include "runcard/elements/windows/script_runtime.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/window.h>

namespace {

// The toolkit's GUI application, so that windows can be made when there is
// a display; the benchmarks without windows need only the base part.
class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

bool InitToolkit()
{
    static wxInitializer initializer;
    return initializer.IsOk() && wxTheApp && wxTheApp->IsGUI();
}

class CountingSink : public ErrorInterface {
public:
    void Report(const wxString&) override { ++reports; }
    int reports = 0;
};

// Everything start-up makes to read a script, reporting to a counting sink.
struct Runtime {
    CountingSink sink;
    ScriptRuntime script{&sink};
};

std::string WriteScript(const std::string& name, const std::string& children)
{
    const std::string path = "/tmp/runcard-bench-" + std::to_string(getpid()) + "-" + name + ".xml";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n" << children << "</root>\n";
    return path;
}

// n strings, each with a command-line name and two values, a custom action
// that copies the next string's value into it when a condition holds, and
// a trigger that runs the action.
std::string WindowlessScript(int n)
{
    std::string xml;
    for (int i = 0; i < n; ++i) {
        const std::string id = "Value" + std::to_string(i);
        xml += "<Element><ID>" + id + "</ID><Type>String</Type><CmdLine>v" + std::to_string(i) +
               "</CmdLine><Values><Text>first$s" + std::to_string(i) + "</Text><Text>second</Text></Values>"
               "</Element>\n";
    }
    for (int i = 0; i < n; ++i) {
        const std::string id = "Value" + std::to_string(i);
        const std::string next = "Value" + std::to_string((i + 1) % n);
        xml += "<Action><ID>Copy" + std::to_string(i) +
               "</ID><IfNot><ID>CompareValue</ID><ElementValue>" + id + "</ElementValue><ElementValue>" + next +
               "</ElementValue></IfNot><Action><ID>SetData</ID><Text>" + id + "</Text><ElementValue>" + next +
               "</ElementValue></Action></Action>\n";
    }
    for (int i = 0; i < n; ++i)
        xml += "<Trigger><ElementID>Value" + std::to_string(i) +
               "</ElementID><Event>TextChanged</Event><If><ID>FileExists</ID><Text>/tmp</Text></If>"
               "<Action><ID>Copy" + std::to_string(i) + "</ID></Action></Trigger>\n";
    return xml;
}

// Parses a window-less script of n elements into a new runtime; making and
// dropping the runtime lie outside the measured time.
RatioWork ParseScript(int n)
{
    const std::string path = WriteScript("windowless-" + std::to_string(n), WindowlessScript(n));
    // The script file goes when the last copy of the work does.
    std::shared_ptr<const std::string> file(new std::string(path), [](const std::string* p) {
        unlink(p->c_str());
        delete p;
    });
    return [file](RoundClock& clock) {
        clock.Pause();
        auto runtime = std::make_unique<Runtime>();
        clock.Resume();
        if (!runtime->script.parser.Parse(wxString::FromUTF8(*file)) || runtime->sink.reports != 0)
            clock.Fail("the script did not read cleanly");
        clock.Pause();
        runtime.reset();
        clock.Resume();
    };
}

INTERLEAVED_RATIO_GOAL("runcard script parse, 16k elements vs 4k", 5.0, "BM_ParseScript/16000",
                       "BM_ParseScript/4000", [](RatioSides& sides) {
                           InitToolkit();
                           sides.subject = ParseScript(16000);
                           sides.baseline = ParseScript(4000);
                           return std::string();
                       });

// A main frame with n text boxes in a panel, each with a value, a tool tip
// and a "TextChanged" trigger; "ProgramStarts" sets the first box.
std::string TextBoxScript(int n)
{
    std::string xml = "<Element><ID>MainFrame</ID><Type>Frame</Type><Parent>NULL</Parent>"
                      "<Look><X>0</X><Y>0</Y><Width>1200</Width><Height>900</Height></Look></Element>\n"
                      "<Element><ID>Form</ID><Type>Panel</Type><Parent>MainFrame</Parent></Element>\n"
                      "<Element><ID>Log</ID><Type>String</Type></Element>\n";
    for (int i = 0; i < n; ++i) {
        const std::string id = "Box" + std::to_string(i);
        xml += "<Element><ID>" + id + "</ID><Type>TextBox</Type><Parent>Form</Parent><ToolTip>Box " +
               std::to_string(i) + "</ToolTip><Values><Text>" + std::to_string(i) + "</Text></Values><Look><X>" +
               std::to_string((i % 10) * 115) + "</X><Y>" + std::to_string((i / 10) % 30 * 28) +
               "</Y><Width>110</Width><Height>26</Height></Look></Element>\n";
    }
    for (int i = 0; i < n; ++i)
        xml += "<Trigger><ElementID>Box" + std::to_string(i) +
               "</ElementID><Event>TextChanged</Event><Action><ID>AddData</ID><Text>Log</Text><Text>c</Text>"
               "</Action></Trigger>\n";
    xml += "<Trigger><ElementID>MainFrame</ElementID><Event>ProgramStarts</Event><Action><ID>SetData</ID>"
           "<Text>Box0</Text><Text>started</Text></Action></Trigger>\n";
    return xml;
}

void PumpUntilIdle(wxEventLoopBase& loop)
{
    for (int round = 0; round < 3; ++round) {
        wxTheApp->ProcessPendingEvents();
        while (loop.Pending())
            loop.Dispatch();
        wxTheApp->ProcessIdle();
    }
}

void BM_StartUpWithTextBoxes(benchmark::State& state)
{
    if (!InitToolkit()) {
        state.SkipWithError("start-up needs a display (run under Xvfb, as scripts/bench does)");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    const std::string path = WriteScript("textboxes-" + std::to_string(n), TextBoxScript(n));
    const wxString file = wxString::FromUTF8(path);
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<Runtime>();
        state.ResumeTiming();
        runtime->script.parser.Parse(file);
        wxWindow* main = runtime->script.elements.GetMainFrame();
        runtime->script.triggers.Fire(wxS("MainFrame"), PROGRAM_STARTS);
        if (!main || runtime->sink.reports != 0) {
            state.SkipWithError("the script did not start cleanly");
            break;
        }
        main->Show(true);
        PumpUntilIdle(loop);
        state.PauseTiming();
        main->Destroy();
        PumpUntilIdle(loop);
        runtime.reset();
        state.ResumeTiming();
    }
    unlink(path.c_str());
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

BENCHMARK(BM_StartUpWithTextBoxes)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
