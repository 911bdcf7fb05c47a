// Triggers: which one fires, how conditions guard the actions, the trigger
// factory's reports, and the bound on triggers and custom actions that run
// each other without end.
#include "runcard/elements/simple_string.h"
#include "runcard/script/nesting.h"
#include "script_fixture.h"

#include <functional>

// Each test sees which actions ran, and in what order, from their marks in the "Log" string that
// the constructor registers.
class TriggerTest : public ScriptTest {
protected:
    TriggerTest()
    {
        log.SetID(wxS("Log"));
        data.AddElement(&log);
    }

    // An action that appends a mark to the "Log" string.
    Action* Mark(const wxString& mark) { return Make(ADD_DATA, {Text(wxS("Log")), Text(mark)}); }
    // A COMPARE_VALUE condition on the two texts; negate makes it hold when they differ.
    ConditionInterface* Equal(const wxString& a, const wxString& b, bool negate = false)
    {
        return Condition(COMPARE_VALUE, negate, {Text(a), Text(b)});
    }

    SimpleString log;
};

// Only the first trigger made for an ID and event runs, on every fire: two fires give "11" and
// never a 2. IDs match with case, so "button" has its own trigger. An event or ID without a
// trigger does nothing and reports nothing.
TEST_F(TriggerTest, OnlyTheFirstTriggerForAnElementAndEventRuns)
{
    MakeTrigger(wxS("Button"), BUTTON_PRESSED, {}, {Mark(wxS("1"))});
    MakeTrigger(wxS("Button"), BUTTON_PRESSED, {}, {Mark(wxS("2"))});
    MakeTrigger(wxS("Button"), TEXT_CHANGED, {}, {Mark(wxS("t"))});
    MakeTrigger(wxS("button"), BUTTON_PRESSED, {}, {Mark(wxS("b"))});

    triggers.Fire(wxS("Button"), BUTTON_PRESSED);
    triggers.Fire(wxS("Button"), BUTTON_PRESSED);
    EXPECT_EQ(wxS("11"), log.GetValue());
    triggers.Fire(wxS("Button"), SELECTION_CHANGED);
    triggers.Fire(wxS("Nothing"), BUTTON_PRESSED);
    EXPECT_EQ(wxS("11"), log.GetValue());
    triggers.Fire(wxS("button"), BUTTON_PRESSED);
    triggers.Fire(wxS("Button"), TEXT_CHANGED);
    EXPECT_EQ(wxS("11bt"), log.GetValue());
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(TriggerTest, ConditionsGuardTheActions)
{
    struct Case {
        const char* name;
        std::function<std::vector<ConditionInterface*>()> conditions;
        const char* expectedLog;
    };
    // A null condition, first or last, keeps both actions from running, while a negated comparison
    // of different texts holds.
    const Case cases[] = {
        {"all hold", [&] { return std::vector<ConditionInterface*>{Equal(wxS("a"), wxS("a")), Equal(wxS("a"), wxS("b"), true)}; }, "xy"},
        {"second fails", [&] { return std::vector<ConditionInterface*>{Equal(wxS("a"), wxS("a")), Equal(wxS("a"), wxS("b"))}; }, ""},
        {"failed to be made", [&] { return std::vector<ConditionInterface*>{nullptr, Equal(wxS("a"), wxS("a"))}; }, ""},
        {"made but then failed", [&] { return std::vector<ConditionInterface*>{Equal(wxS("a"), wxS("a")), nullptr}; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.SetValue(wxString());
        // Each case needs its own ID, since a later trigger for the same ID and event would never
        // run.
        const wxString id = wxString::FromUTF8(c.name);
        Trigger* trigger = MakeTrigger(id, BUTTON_PRESSED, {}, {});
        const std::vector<ConditionInterface*> conditions = c.conditions();
        trigger->SetConditionCount(static_cast<unsigned>(conditions.size()));
        trigger->SetActionCount(2);
        for (ConditionInterface* condition : conditions)
            trigger->AddCondition(condition);
        trigger->AddAction(Mark(wxS("x")));
        trigger->AddAction(Mark(wxS("y")));
        triggers.Fire(id, BUTTON_PRESSED);
        EXPECT_EQ(wxString::FromUTF8(c.expectedLog), log.GetValue());
    }
    EXPECT_EQ(Lines{}, sink.lines);
}

// Only one of three condition slots is filled; of three action slots one holds null and one stays
// empty. The filled condition alone decides, and the one real action runs.
TEST_F(TriggerTest, SlotsThatWereNeverFilledAreSkipped)
{
    Trigger* trigger = MakeTrigger(wxS("T"), PROGRAM_STARTS, {}, {});
    trigger->SetConditionCount(3);
    trigger->SetActionCount(3);
    trigger->AddCondition(Equal(wxS("a"), wxS("a")));
    trigger->AddAction(nullptr);
    trigger->AddAction(Mark(wxS("x")));
    triggers.Fire(wxS("T"), PROGRAM_STARTS);
    EXPECT_EQ(wxS("x"), log.GetValue());
}

// The ADD_DATA on a missing element reports once, and the marks before and after it both run.
TEST_F(TriggerTest, AFailingActionDoesNotStopTheOthers)
{
    MakeTrigger(wxS("T"), PROGRAM_STARTS, {},
                {Mark(wxS("1")), Make(ADD_DATA, {Text(wxS("Missing")), Text(wxS("x"))}), Mark(wxS("2"))});
    triggers.Fire(wxS("T"), PROGRAM_STARTS);
    EXPECT_EQ(wxS("12"), log.GetValue());
    EXPECT_EQ(Lines{"Execute AddData: Element Not Found."}, sink.lines);
}

// Without a trigger handler CreateTrigger fails with one report, and each of the four later calls
// adds "No trigger object." and does nothing.
TEST_F(TriggerTest, FactoryReportsWhatItCannotDo)
{
    TriggerFactory lonely;
    lonely.SetErrorInterface(&sink);
    EXPECT_FALSE(lonely.CreateTrigger(wxS("X"), PROGRAM_STARTS));
    lonely.SetConditionCount(1);
    lonely.AddCondition(Equal(wxS("a"), wxS("a")));
    lonely.SetActionCount(1);
    lonely.AddAction(Mark(wxS("x")));
    EXPECT_EQ((Lines{"TriggerFactory: Trigger Handler not set.", "No trigger object.",
                     "No trigger object.", "No trigger object.", "No trigger object."}),
              sink.lines);
    EXPECT_EQ(nullptr, lonely.GetCurrent());
}

TEST_F(TriggerTest, TriggersSettingEachOtherStopAtTheDepthLimit)
{
    TestValue a(wxS("A")), b(wxS("B"));
    // With the handler set, each SetValue fires TEXT_CHANGED for that element, so A's trigger sets
    // B and B's sets A.
    for (TestValue* element : {&a, &b}) {
        data.AddElement(element);
        element->SetTriggerHandler(&triggers);
    }
    MakeTrigger(wxS("A"), TEXT_CHANGED, {}, {Make(SET_DATA, {Text(wxS("B")), Text(wxS("from A"))}), Mark(wxS("a"))});
    MakeTrigger(wxS("B"), TEXT_CHANGED, {}, {Make(SET_DATA, {Text(wxS("A")), Text(wxS("from B"))}), Mark(wxS("b"))});

    a.SetValue(wxS("start"));
    // Levels 1, 3, ... 63 are A's trigger, 2, 4, ... 64 B's; the run at
    // level 65 is refused and everything unwinds without its marks.
    const int half = runcard::NestedRun::kMaxDepth / 2;
    // A is set once at the start and once by each of B's 32 runs, giving 33; B is set once by each
    // of A's 32 runs. The log stays empty because every mark comes after the set that goes deeper.
    EXPECT_EQ(1 + half, a.setCount);
    EXPECT_EQ(half, b.setCount);
    EXPECT_EQ(wxS(""), log.GetValue());
    EXPECT_EQ(Lines{"Trigger A TextChanged not run: triggers and actions nested deeper than 64 levels."},
              sink.lines);

    // The limit counts nesting only: the next event runs as the first did.
    sink.lines.clear();
    // A new event from B runs the same chain and is refused once at the limit; afterwards no
    // unwinding is left pending.
    b.SetValue(wxS("again"));
    EXPECT_EQ(1u, sink.lines.size());
    EXPECT_FALSE(runcard::NestedRun::Unwinding());
}

TEST_F(TriggerTest, NestedTriggersBelowTheLimitRunAndTheOuterOneCarriesOn)
{
    TestValue a(wxS("A"));
    data.AddElement(&a);
    a.SetTriggerHandler(&triggers);
    MakeTrigger(wxS("Go"), BUTTON_PRESSED, {}, {Make(SET_DATA, {Text(wxS("A")), Text(wxS("v"))}), Mark(wxS("outer"))});
    MakeTrigger(wxS("A"), TEXT_CHANGED, {}, {Mark(wxS("inner,"))});
    triggers.Fire(wxS("Go"), BUTTON_PRESSED);
    // The inner trigger runs inside the outer SET_DATA, so its mark comes first, and the outer
    // trigger's next action still runs.
    EXPECT_EQ(wxS("inner,outer"), log.GetValue());
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(TriggerTest, ACustomActionThatContainsItselfIsCutOffOnce)
{
    // "Loop" marks, then runs itself twice: without the limit a tree of
    // 2^64 runs; with it one path down and one report.
    Action* loop = MakeCustom(wxS("Loop"), {}, {});
    loop->SetActionCount(3);
    loop->AddAction(Mark(wxS("x")));
    loop->AddAction(loop);
    loop->AddAction(loop);
    MakeTrigger(wxS("Go"), BUTTON_PRESSED, {}, {loop, Mark(wxS("!"))});

    triggers.Fire(wxS("Go"), BUTTON_PRESSED);
    // The trigger is level 1, so "Loop" runs at levels 2 to 64.
    EXPECT_EQ(wxString(L'x', runcard::NestedRun::kMaxDepth - 1), log.GetValue());
    EXPECT_EQ(Lines{"Action Loop not run: triggers and actions nested deeper than 64 levels."},
              sink.lines);
}
