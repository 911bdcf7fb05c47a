// The action factory, custom actions, command-line actions and the checks
// every predefined action starts with, including slots of parameters that
// failed to be made.
#include "runcard/elements/simple_string.h"
#include "runcard/script/custom_action.h"
#include "runcard/script/data_file_actions.h"
#include "runcard/script/element_actions.h"
#include "runcard/script/file_actions.h"
#include "runcard/script/message_actions.h"
#include "runcard/script/replace_action.h"
#include "script_fixture.h"

#include <functional>

class ActionTest : public ScriptTest {
protected:
    // Registers the log element under the ID "Log" in the fixture's data registry, so that every
    // action made by Mark can find it and append to it.
    ActionTest()
    {
        log.SetID(wxS("Log"));
        data.AddElement(&log);
    }
    // Builds an AddData action that appends the mark to Log. The tests read Log afterwards to
    // learn which actions ran and in what order: for example, "xy" means the x action ran before
    // the y action.
    Action* Mark(const wxString& mark) { return Make(ADD_DATA, {Text(wxS("Log")), Text(mark)}); }

    SimpleString log;
};

template <class T>
bool Is(Action* action)
{
    // A failed dynamic_cast yields nullptr, so this is true only when the action is of class T or
    // derives from it. The template is stored as a function object in the table below.
    return dynamic_cast<T*>(action) != nullptr;
}

TEST_F(ActionTest, FactoryMakesTheActionOfEachCode)
{
    // Pairs each action code with a check of the class that the factory must produce for it. Every
    // code except MOVE_FILE is listed, because MOVE_FILE makes no action.
    const struct {
        ActionType type;
        std::function<bool(Action*)> isRightClass;
    } cases[] = {
        {COPY_FILE, Is<ACopyFile>},       {COPY_DIR, Is<ACopyDir>},
        {DELETE_FILE, Is<ADeleteFile>},   {REPLACE_TEXT, Is<Replace>},
        {RUN_PROGRAM, Is<RunProgram>},    {SHOW_ELEMENT, Is<ShowElement>},
        {SAVE_DATA, Is<SaveToFile>},      {LOAD_DATA, Is<LoadFromFile>},
        {MESSAGE_BOX, Is<Message>},       {CUSTOM_ACTION, Is<CustomAction>},
        {CLOSE_FRAME, Is<CloseFrame>},    {ADD_DATA, Is<AddData>},
        {SET_DATA, Is<SetData>},          {RENAME_EXTENSION, Is<RenameExtension>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(actionFactory.CreateAction(c.type, wxS("Named")));
        Action* action = actionFactory.GetCurrent();
        EXPECT_TRUE(c.isRightClass(action));
        // Only a custom action takes the name given to CreateAction as its ID. Every predefined
        // action is expected to keep an empty ID.
        EXPECT_EQ(c.type == CUSTOM_ACTION ? wxS("Named") : wxS(""), action->GetID());
        // The factory passes its own error interface to each action it makes, so the action's
        // reports reach the same sink.
        EXPECT_EQ(&sink, action->GetErrorInterface());
    }
    // Making all fourteen actions must not produce a single report.
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ActionTest, FactoryReportsMoveFileUnknownCodesAndMissingParts)
{
    Action* before = Make(SET_DATA, {});
    // MOVE_FILE still returns true. It only reports "Not Implemented" and leaves the SET_DATA
    // action made above as the current action.
    EXPECT_TRUE(actionFactory.CreateAction(MOVE_FILE, wxString()));
    EXPECT_EQ(before, actionFactory.GetCurrent());
    // An unknown code returns false and clears the current action. Because of that, each of the
    // seven calls that follow reports "No Action object." instead of changing an earlier action.
    EXPECT_FALSE(actionFactory.CreateAction(static_cast<ActionType>(99), wxString()));
    EXPECT_EQ(nullptr, actionFactory.GetCurrent());

    // Every step against no action, as for the parameters of "MoveFile".
    actionFactory.SetConditionCount(1);
    actionFactory.AddCondition(nullptr);
    actionFactory.SetActionCount(1);
    actionFactory.AddAction(nullptr);
    actionFactory.SetParameterCount(1);
    actionFactory.AddParameter(Text(wxS("x")));
    actionFactory.SetCmdLine(wxS("x"));

    // A factory that has no ActionHandler cannot register a custom action, and it cannot search
    // for one either. The two reports differ only in the space inside "Action Handler".
    ActionFactory lonely;
    lonely.SetErrorInterface(&sink);
    EXPECT_FALSE(lonely.CreateAction(CUSTOM_ACTION, wxS("A")));
    EXPECT_EQ(nullptr, lonely.FindAction(wxS("A")));

    EXPECT_EQ((Lines{"MOVE_FILE Not Implemented.", "Unknown Action Type", "No Action object.",
                     "No Action object.", "No Action object.", "No Action object.",
                     "No Action object.", "No Action object.", "No Action object.",
                     "ActionFactory: Action Handler not set.",
                     "ActionFactory: ActionHandler not set."}),
              sink.lines);
}

TEST_F(ActionTest, CustomActionsAreFoundByIDFirstRegisteredFirst)
{
    // Two custom actions share the ID "Setup". Lookup returns the one registered first, and the
    // second is never reached by ID.
    Action* first = MakeCustom(wxS("Setup"), {}, {Mark(wxS("1"))});
    MakeCustom(wxS("Setup"), {}, {Mark(wxS("2"))});
    EXPECT_EQ(first, actionFactory.FindAction(wxS("Setup")));
    // Lookup by ID is case-sensitive, and a miss through the handler is reported. The expected
    // lines show no report for the successful factory lookup above it.
    EXPECT_EQ(nullptr, actions.FindAction(wxS("setup")));
    EXPECT_EQ(Lines{"ActionHandler: Cant find Action with ID: setup"}, sink.lines);
}

TEST_F(ActionTest, CustomActionConditionsGuardItsActions)
{
    struct Case {
        const char* name;
        std::function<ConditionInterface*()> condition;
        const char* expectedLog;
    };
    // The first case expects both marked actions to run in order. A condition that fails and a
    // condition that is a null pointer both stop every action.
    const Case cases[] = {
        {"holds", [&] { return Condition(COMPARE_VALUE, false, {Text(wxS("a")), Text(wxS("a"))}); }, "xy"},
        {"fails", [&] { return Condition(COMPARE_VALUE, false, {Text(wxS("a")), Text(wxS("b"))}); }, ""},
        {"failed to be made", [] { return nullptr; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Log is emptied before each case, so each expected log shows only what that case ran.
        log.SetValue(wxString());
        // Each case names its custom action after the case, which keeps the three registrations
        // distinct.
        Action* custom = MakeCustom(wxString::FromUTF8(c.name), {c.condition()}, {Mark(wxS("x")), Mark(wxS("y"))});
        custom->Execute(&actions);
        EXPECT_EQ(wxString::FromUTF8(c.expectedLog), log.GetValue());
    }
    // Slots that no condition was ever given do not stop it.
    log.SetValue(wxString());
    Action* open = MakeCustom(wxS("Open"), {}, {Mark(wxS("z"))});
    // Unlike the null condition in the table above, two slots that were sized but never filled do
    // not block the action.
    open->SetConditionCount(2);
    open->Execute(&actions);
    EXPECT_EQ(wxS("z"), log.GetValue());
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ActionTest, CommandLineRunsTheFirstActionWithTheName)
{
    // A and C share the command line "go". Only the first one registered is expected to run.
    MakeCustom(wxS("A"), {}, {Mark(wxS("a"))})->SetCmdLine(wxS("go"));
    MakeCustom(wxS("B"), {}, {Mark(wxS("b"))});
    MakeCustom(wxS("C"), {}, {Mark(wxS("c"))})->SetCmdLine(wxS("go"));
    MakeCustom(wxS("D"), {}, {Mark(wxS("d"))})->SetCmdLine(wxS("other"));
    // A predefined action that is given a command line is left out of the names and is never run
    // by it.
    Make(SET_DATA, {})->SetCmdLine(wxS("ignored"));

    // The names come from custom actions only, in registration order, and the duplicate "go" is
    // kept.
    const wxArrayString names = actions.GetCmdLineNames();
    EXPECT_EQ((std::vector<wxString>{wxS("go"), wxS("go"), wxS("other")}),
              std::vector<wxString>(names.begin(), names.end()));
    actions.ExecuteByCmdLine(wxS("go"));
    // An empty name, the name of the predefined action and "Go" in the wrong case must each run
    // nothing, so the log ends as "a" alone.
    actions.ExecuteByCmdLine(wxString());
    actions.ExecuteByCmdLine(wxS("ignored"));
    actions.ExecuteByCmdLine(wxS("Go"));
    EXPECT_EQ(wxS("a"), log.GetValue());
}

TEST_F(ActionTest, PredefinedActionsCheckTheirParameters)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        Lines expected;
    };
    // Each case breaks one precondition that the predefined actions check before they act. Under a
    // null handler, SetData reports the missing handler twice.
    const Case cases[] = {
        {"too few", [&] { Make(COPY_FILE, {Text(wxS("a"))})->Execute(&actions); },
         {"Execute CopyFile: Action Requires Minimum 2 Parameters."}},
        {"no context", [&] { Make(SHOW_ELEMENT, {Text(wxS("True")), Text(wxS("x"))})->Execute(nullptr); },
         {"Execute ShowElement: no Action Handler."}},
        {"no context, data actions",
         [&] { Make(SET_DATA, {Text(wxS("Log")), Text(wxS("x"))})->Execute(nullptr); },
         {"Execute SetData: no Action Handler.", "Execute SetData: no Action Handler."}},
        // Both parameters failed to be made: the slots stay, empty.
        {"empty slots", [&] { Make(SET_DATA, {Value(wxS("Gone")), Value(wxS("Gone"))})->Execute(&actions); },
         {"ParameterFactory: Cant find Element: Gone", "ParameterFactory: Cant find Element: Gone",
          "Execute SetData: Parameter Not Initialized.", "Execute SetData: Element Not Found."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Making a parameter for the missing element "Gone" already reports, so the sink is
        // cleared per case and those reports count toward the case's expected lines.
        sink.lines.clear();
        c.run();
        EXPECT_EQ(c.expected, sink.lines);
    }
}

TEST_F(ActionTest, AParameterThatFailedKeepsItsSlot)
{
    // The element ID failed to be made: the first value must not move into
    // its place and become the ID.
    Make(SET_DATA, {Value(wxS("Gone")), Text(wxS("Log")), Text(wxS("x"))})->Execute(&actions);
    // The action stops after its reports, and Log keeps its empty value.
    EXPECT_EQ(wxS(""), log.GetValue());
    EXPECT_EQ((Lines{"ParameterFactory: Cant find Element: Gone", "Execute SetData: Parameter Not Initialized.",
                     "Execute SetData: Element Not Found."}),
              sink.lines);

    // A failed value keeps its place among the others.
    sink.lines.clear();
    Make(ADD_DATA, {Text(wxS("Log")), Value(wxS("Gone")), Text(wxS("tail"))})->Execute(&actions);
    // The empty slot is reported and skipped, and the remaining value is still appended. Log held
    // nothing before, so it becomes exactly "tail".
    EXPECT_EQ(wxS("tail"), log.GetValue());
    EXPECT_EQ((Lines{"ParameterFactory: Cant find Element: Gone", "Execute AddData: Parameter Not Initialized."}),
              sink.lines);
}
