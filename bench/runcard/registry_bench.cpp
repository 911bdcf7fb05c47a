// Lookups that scripts with thousands of elements and triggers make all the
// time: firing a trigger and reading an element value, each 100k times with
// the target registered last, and "SaveData" + "LoadData" of every element.
// The goals: the 16k case takes at most five times the 4k case (linear
// walks would take sixteen times for the lookups).

#include "ratio_goals.h"
#include "runcard/elements/data_handler.h"
#include "runcard/elements/simple_string.h"
#include "runcard/script/action.h"
#include "runcard/script/action_factory.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/parameter.h"
#include "runcard/script/parameter_factory.h"
#include "runcard/script/trigger.h"
#include "runcard/script/trigger_factory.h"
#include "runcard/script/trigger_handler.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/init.h>

namespace {

constexpr int kCalls = 100000;

void InitToolkitBase()
{
    static wxInitializer initializer;
}

wxString Id(int i)
{
    return wxString::Format(wxS("Element%d"), i);
}

// A window-less element with a list of values and a current value, as a
// combo box keeps them.
class ListValue : public DataInterface {
public:
    explicit ListValue(const wxString& id) : m_id(id) {}
    ~ListValue() { LeaveDataHandler(); }
    void SelectValue(const wxString& value) override { m_current = value; }
    void SetValue(const wxString& value) override { m_current = value; }
    wxString GetID() const override { return m_id; }
    void SetID(const wxString& id) override { m_id = id; }
    void AddValue(const wxString& value) override { m_values.Add(value); }
    wxString GetValue() override { return m_current; }
    wxArrayString GetValues() const override { return m_values; }
    void ClearValues() override { m_values.clear(); }

private:
    wxString m_id;
    wxArrayString m_values;
    wxString m_current;
};

void BM_FireLastTrigger(benchmark::State& state)
{
    InitToolkitBase();
    const int count = static_cast<int>(state.range(0));
    ActionHandler actions;
    TriggerHandler triggers;
    triggers.SetActionHandler(&actions);
    ActionFactory actionFactory;
    actionFactory.SetActionHandler(&actions);
    TriggerFactory factory;
    factory.SetTriggerHandler(&triggers);
    for (int i = 0; i < count; ++i) {
        factory.CreateTrigger(Id(i), i % 2 ? TEXT_CHANGED : BUTTON_PRESSED);
        // Each trigger runs one (empty) custom action.
        actionFactory.CreateAction(CUSTOM_ACTION, Id(i));
        factory.SetActionCount(1);
        factory.AddAction(actionFactory.GetCurrent());
    }
    const wxString last = Id(count - 1);
    const TriggerEvent event = (count - 1) % 2 ? TEXT_CHANGED : BUTTON_PRESSED;
    for (auto _ : state) {
        for (int call = 0; call < kCalls; ++call)
            triggers.Fire(last, event);
    }
}

void BM_ElementValueRead(benchmark::State& state)
{
    InitToolkitBase();
    const int count = static_cast<int>(state.range(0));
    DataHandler data;
    ActionHandler actions;
    actions.SetDataHandler(&data);
    std::vector<std::unique_ptr<SimpleString>> elements;
    for (int i = 0; i < count; ++i) {
        elements.push_back(std::make_unique<SimpleString>(Id(i)));
        elements.back()->SetValue(wxS("value"));
        data.AddElement(elements.back().get());
    }
    ParameterFactory factory;
    factory.SetDataHandler(&data);
    std::unique_ptr<Parameter> parameter(factory.CreateParameter(Id(count - 1), ELEMENT_VALUE));
    size_t total = 0;
    for (auto _ : state) {
        for (int call = 0; call < kCalls; ++call)
            total += parameter->GetValue(&actions).length();
    }
    benchmark::DoNotOptimize(total);
}

void BM_SaveAndLoadData(benchmark::State& state)
{
    InitToolkitBase();
    const int count = static_cast<int>(state.range(0));
    // Memory-backed where there is one, so the disk's flush time does not
    // drown the work being measured.
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string folder = std::string(base) + "/runcard-bench.XXXXXX";
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const wxString file = wxString::FromUTF8(folder + "/values.dat");

    DataHandler data;
    ActionHandler actions;
    actions.SetDataHandler(&data);
    std::vector<std::unique_ptr<ListValue>> elements;
    for (int i = 0; i < count; ++i) {
        elements.push_back(std::make_unique<ListValue>(Id(i)));
        for (int v = 0; v < 10; ++v)
            elements.back()->AddValue(wxString::Format(wxS("value %d of %d"), v, i));
        elements.back()->SetValue(wxS("value 3"));
        data.AddElement(elements.back().get());
    }
    ActionFactory factory;
    factory.SetActionHandler(&actions);
    ParameterFactory parameters;
    Action* actionsToRun[2];
    const ActionType types[2] = {SAVE_DATA, LOAD_DATA};
    for (int k = 0; k < 2; ++k) {
        factory.CreateAction(types[k], wxString());
        factory.SetParameterCount(1);
        factory.AddParameter(parameters.CreateParameter(file, TEXT));
        actionsToRun[k] = factory.GetCurrent();
    }
    for (auto _ : state) {
        actionsToRun[0]->Execute(&actions);
        actionsToRun[1]->Execute(&actions);
    }
    if (elements.back()->GetValues().size() != 10)
        state.SkipWithError("the load did not give the values back");
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_FireLastTrigger)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElementValueRead)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndLoadData)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

RATIO_GOAL("runcard Fire, 16k triggers vs 4k", "BM_FireLastTrigger/16000", "BM_FireLastTrigger/4000", 5.0);
RATIO_GOAL("runcard element value read, 16k elements vs 4k", "BM_ElementValueRead/16000",
           "BM_ElementValueRead/4000", 5.0);
RATIO_GOAL("runcard SaveData + LoadData, 16k strings vs 4k", "BM_SaveAndLoadData/16000",
           "BM_SaveAndLoadData/4000", 5.0);
