// Lookups that scripts with thousands of elements and triggers make all the
// time: firing a trigger and reading an element value, each 100k times with
// the target registered last, and "SaveData" + "LoadData" of every element.
// The goals: the 16k case takes at most five times the 4k case (linear
// walks would take sixteen times for the lookups). The two sizes take turns
// in rounds (ratio_goals.h).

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
#include <functional>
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

// count triggers, each running one (empty) custom action; Fire of the last.
struct TriggerScript {
    ActionHandler actions;
    TriggerHandler triggers;
    ActionFactory actionFactory;
    TriggerFactory factory;
    wxString last;
    TriggerEvent event = BUTTON_PRESSED;

    explicit TriggerScript(int count)
    {
        triggers.SetActionHandler(&actions);
        actionFactory.SetActionHandler(&actions);
        factory.SetTriggerHandler(&triggers);
        for (int i = 0; i < count; ++i) {
            factory.CreateTrigger(Id(i), i % 2 ? TEXT_CHANGED : BUTTON_PRESSED);
            actionFactory.CreateAction(CUSTOM_ACTION, Id(i));
            factory.SetActionCount(1);
            factory.AddAction(actionFactory.GetCurrent());
        }
        last = Id(count - 1);
        event = (count - 1) % 2 ? TEXT_CHANGED : BUTTON_PRESSED;
    }
};

RatioWork FireLastTrigger(int count)
{
    auto script = std::make_shared<TriggerScript>(count);
    return [script](RoundClock&) {
        for (int call = 0; call < kCalls; ++call)
            script->triggers.Fire(script->last, script->event);
    };
}

// count string elements; the value of the last read through a parameter.
struct ValueScript {
    DataHandler data;
    ActionHandler actions;
    std::vector<std::unique_ptr<SimpleString>> elements;
    ParameterFactory factory;
    std::unique_ptr<Parameter> parameter;

    explicit ValueScript(int count)
    {
        actions.SetDataHandler(&data);
        for (int i = 0; i < count; ++i) {
            elements.push_back(std::make_unique<SimpleString>(Id(i)));
            elements.back()->SetValue(wxS("value"));
            data.AddElement(elements.back().get());
        }
        factory.SetDataHandler(&data);
        parameter.reset(factory.CreateParameter(Id(count - 1), ELEMENT_VALUE));
    }
};

RatioWork ElementValueRead(int count)
{
    auto script = std::make_shared<ValueScript>(count);
    return [script](RoundClock&) {
        size_t total = 0;
        for (int call = 0; call < kCalls; ++call)
            total += script->parameter->GetValue(&script->actions).length();
        benchmark::DoNotOptimize(total);
    };
}

// count list elements of ten values each, and a "SaveData" and a
// "LoadData" action on one file in a folder of its own.
struct DataScript {
    DataHandler data;
    ActionHandler actions;
    std::vector<std::unique_ptr<ListValue>> elements;
    ActionFactory factory;
    ParameterFactory parameters;
    Action* save = nullptr;
    Action* load = nullptr;
    std::string folder;

    explicit DataScript(int count)
    {
        // Memory-backed where there is one, so the disk's flush time does
        // not drown the work being measured.
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        folder = std::string(base) + "/runcard-bench.XXXXXX";
        if (!mkdtemp(folder.data())) {
            folder.clear();
            return;
        }
        const wxString file = wxString::FromUTF8(folder + "/values.dat");
        actions.SetDataHandler(&data);
        for (int i = 0; i < count; ++i) {
            elements.push_back(std::make_unique<ListValue>(Id(i)));
            for (int v = 0; v < 10; ++v)
                elements.back()->AddValue(wxString::Format(wxS("value %d of %d"), v, i));
            elements.back()->SetValue(wxS("value 3"));
            data.AddElement(elements.back().get());
        }
        factory.SetActionHandler(&actions);
        Action* made[2];
        const ActionType types[2] = {SAVE_DATA, LOAD_DATA};
        for (int k = 0; k < 2; ++k) {
            factory.CreateAction(types[k], wxString());
            factory.SetParameterCount(1);
            factory.AddParameter(parameters.CreateParameter(file, TEXT));
            made[k] = factory.GetCurrent();
        }
        save = made[0];
        load = made[1];
    }

    ~DataScript()
    {
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }
};

RatioWork SaveAndLoadData(int count)
{
    auto script = std::make_shared<DataScript>(count);
    return [script](RoundClock& clock) {
        if (script->folder.empty()) {
            clock.Fail("cannot make a temporary folder");
            return;
        }
        script->save->Execute(&script->actions);
        script->load->Execute(&script->actions);
        if (script->elements.back()->GetValues().size() != 10)
            clock.Fail("the load did not give the values back");
    };
}

// The 16k case against the 4k case of one kind of work.
std::function<std::string(RatioSides&)> Scaling(RatioWork (*make)(int))
{
    return [make](RatioSides& sides) {
        InitToolkitBase();
        sides.subject = make(16000);
        sides.baseline = make(4000);
        return std::string();
    };
}

} // namespace

INTERLEAVED_RATIO_GOAL("runcard Fire, 16k triggers vs 4k", 5.0, "BM_FireLastTrigger/16000", "BM_FireLastTrigger/4000",
                       Scaling(FireLastTrigger));
INTERLEAVED_RATIO_GOAL("runcard element value read, 16k elements vs 4k", 5.0, "BM_ElementValueRead/16000",
                       "BM_ElementValueRead/4000", Scaling(ElementValueRead));
INTERLEAVED_RATIO_GOAL("runcard SaveData + LoadData, 16k strings vs 4k", 5.0, "BM_SaveAndLoadData/16000",
                       "BM_SaveAndLoadData/4000", Scaling(SaveAndLoadData));
