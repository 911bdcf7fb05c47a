// Conditions (ElementVisible, CompareValue, FileExists) with their factory,
// and the text and element-value parameters with theirs.
#include "runcard/elements/simple_string.h"
#include "script_fixture.h"
#include "temp_dir.h"

#include <functional>

class ConditionTest : public ScriptTest {};

TEST_F(ConditionTest, ElementVisibleReadsTheShownFlag)
{
    // TestWidget's second argument sets the shown flag, which is what ElementVisible reads.
    TestWidget shown(wxS("Shown"), true), hidden(wxS("Hidden"), false);
    windows.AddElement(&shown);
    windows.AddElement(&hidden);
    // Lookup is case-sensitive. An element that cannot be found yields false even when the
    // condition is negated, so negation applies only to a result that was actually read.
    const struct {
        const char* id;
        bool negate;
        bool expected;
        Lines reports;
    } cases[] = {
        {"Shown", false, true, {}},
        {"Shown", true, false, {}},
        {"Hidden", false, false, {}},
        {"Hidden", true, true, {}},
        {"shown", false, false, {"ElementVisible Condition: Cant find Element with ID: shown"}},
        {"Nowhere", true, false, {"ElementVisible Condition: Cant find Element with ID: Nowhere"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.negate ? " IfNot" : " If"));
        sink.lines.clear();
        ConditionInterface* condition = Condition(ELEMENT_VISIBLE, c.negate, {Text(wxString::FromUTF8(c.id))});
        EXPECT_EQ(c.expected, condition->Evaluate(&actions));
        EXPECT_EQ(c.reports, sink.lines);
        // Condition hands over the object it creates, so each case deletes its condition once it
        // is done.
        delete condition;
    }
}

TEST_F(ConditionTest, ConditionsThatCannotBeEvaluatedAreFalseAlsoNegated)
{
    // A handler with no window registry, which lets the second case reach that one missing piece.
    ActionHandler bare;
    struct Case {
        const char* name;
        std::function<ConditionInterface*()> make;
        ActionHandler* context;
        const char* report;
    };
    // Every condition here is negated, yet each is expected to be false. An evaluation that fails
    // returns false before negation is applied, and it reports one line.
    const Case cases[] = {
        {"visible, no context", [&] { return Condition(ELEMENT_VISIBLE, true, {Text(wxS("x"))}); }, nullptr,
         "ElementVisible Condition: null ActionHandler"},
        {"visible, no window registry", [&] { return Condition(ELEMENT_VISIBLE, true, {Text(wxS("x"))}); }, &bare,
         "ElementVisible Condition: null GraphicElementHandler"},
        {"visible, parameter failed", [&] { return Condition(ELEMENT_VISIBLE, true, {nullptr}); }, &actions,
         "ElementVisible Condition: null Parameter"},
        {"compare, no context", [&] { return Condition(COMPARE_VALUE, true, {Text(wxS("a")), Text(wxS("b"))}); }, nullptr,
         "ElementValue Condition: null ActionHandler"},
        {"compare, one parameter", [&] { return Condition(COMPARE_VALUE, true, {Text(wxS("a"))}); }, &actions,
         "ElementValue Condition: requires 2 parameters."},
        {"compare, first failed", [&] { return Condition(COMPARE_VALUE, true, {nullptr, Text(wxS("b"))}); }, &actions,
         "ElementValue Condition: null Parameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.lines.clear();
        // The unique_ptr owns the made condition and frees it at the end of each case, including
        // when an assertion fails.
        std::unique_ptr<ConditionInterface> condition(c.make());
        EXPECT_FALSE(condition->Evaluate(c.context));
        EXPECT_EQ(Lines{c.report}, sink.lines);
    }
}

TEST_F(ConditionTest, CompareValueIsExactAndReadsValuesWhenEvaluated)
{
    SimpleString name(wxS("Name"));
    data.AddElement(&name);
    // Both conditions read Name through a value parameter. The element is registered above, so the
    // parameter can be made.
    std::unique_ptr<ConditionInterface> same(Condition(COMPARE_VALUE, false, {Value(wxS("Name")), Text(wxS("Alice"))}));
    std::unique_ptr<ConditionInterface> differ(Condition(COMPARE_VALUE, true, {Value(wxS("Name")), Text(wxS("Alice"))}));
    // Name is still empty, so it differs from "Alice": the plain condition is false and the
    // negated one is true.
    EXPECT_FALSE(same->Evaluate(&actions));
    EXPECT_TRUE(differ->Evaluate(&actions));
    name.SetValue(wxS("alice"));
    // The comparison is exact, so "alice" does not match "Alice".
    EXPECT_FALSE(same->Evaluate(&actions));
    name.SetValue(wxS("Alice"));
    EXPECT_TRUE(same->Evaluate(&actions));
    EXPECT_FALSE(differ->Evaluate(&actions));
    // Parameters beyond the second are not compared.
    std::unique_ptr<ConditionInterface> three(Condition(COMPARE_VALUE, false, {Text(wxS("a")), Text(wxS("a")), Text(wxS("b"))}));
    // With "a", "a", "b", only the first two parameters are compared, so the result is true.
    EXPECT_TRUE(three->Evaluate(&actions));
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ConditionTest, FileExistsWantsEveryFileOrNoneWhenNegated)
{
    TempDir dir;
    TempDir::WriteFile(dir / "one.txt", "1");
    TempDir::WriteFile(dir / "two.txt", "2");
    const wxString one = wxString::FromUTF8(dir / "one.txt");
    const wxString two = wxString::FromUTF8(dir / "two.txt");
    const wxString missing = wxString::FromUTF8(dir / "missing.txt");
    const wxString folder = wxString::FromUTF8(dir.path());
    // The same path with every forward slash turned into a backslash. It must still name the
    // existing file.
    wxString backslashed = one;
    backslashed.Replace(wxS("/"), wxS("\\"));
    const struct {
        const char* name;
        std::vector<wxString> files;
        bool expectIf;
        bool expectIfNot;
    } cases[] = {
        {"both exist", {one, two}, true, false},
        {"only the second exists", {missing, two}, false, false},
        {"none exists", {missing}, false, true},
        {"a directory is no file", {folder}, false, true},
        {"backslashes are separators", {backslashed}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool negate : {false, true}) {
            // The condition is made with no slots. It is then sized to the number of files and
            // filled one file at a time.
            std::unique_ptr<ConditionInterface> condition(Condition(FILE_EXISTS, negate, {}));
            condition->SetParameterCount(static_cast<unsigned>(c.files.size()));
            for (const wxString& file : c.files)
                condition->AddParameter(Text(file));
            EXPECT_EQ(negate ? c.expectIfNot : c.expectIf, condition->Evaluate(&actions));
        }
    }
    // No slots, or nothing in the first: false, silently.
    std::unique_ptr<ConditionInterface> empty(Condition(FILE_EXISTS, true, {}));
    EXPECT_FALSE(empty->Evaluate(&actions));
    std::unique_ptr<ConditionInterface> firstFailed(Condition(FILE_EXISTS, true, {nullptr, Text(missing)}));
    EXPECT_FALSE(firstFailed->Evaluate(&actions));
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ConditionTest, FactoryReportsUnknownKindsAndMissingCondition)
{
    // The factory has no current condition, so the four calls below produce only two "No Condition
    // object." reports and change nothing.
    ConditionFactory fresh;
    fresh.SetErrorInterface(&sink);
    fresh.SetParameterCount(0);
    fresh.SetParameterCount(2);
    fresh.AddParameter(nullptr);
    fresh.AddParameter(Text(wxS("x")));
    // 3 is not a condition type the factory knows, so it fails, reports, and leaves no current
    // condition.
    EXPECT_FALSE(fresh.CreateCondition(static_cast<ConditionType>(3), false));
    EXPECT_EQ(nullptr, fresh.GetCurrent());
    EXPECT_EQ((Lines{"ConditionFactory: No Condition object.", "ConditionFactory: No Condition object.",
                     "Unknown Condition Type"}),
              sink.lines);

    ASSERT_TRUE(fresh.CreateCondition(ELEMENT_VISIBLE, true));
    // GetCurrent hands the condition to the test, which frees it through the unique_ptr.
    std::unique_ptr<ConditionInterface> made(fresh.GetCurrent());
    EXPECT_TRUE(made->GetNegate());
    EXPECT_EQ(1u, made->GetParameterCount());
    // An ElementVisible always has its one slot.
    fresh.SetParameterCount(3);
    EXPECT_EQ(1u, made->GetParameterCount());
}

class ParameterTest : public ScriptTest {};

TEST_F(ParameterTest, TextsReplaceTheEscapesOthersKeepThem)
{
    // $s, $t and $n become a space, a tab and a newline. Any other $ stays as written. In "$$s"
    // the first $ is not followed by s, t or n, so it is kept, and the following "$s" becomes a
    // space, which gives "$ ". The uppercase "$S" is not an escape.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a$sb", "a b"},
        {"$t$n", "\t\n"},
        {"$s$s$sx", "   x"},
        {"$$s", "$ "},
        {"$x $S", "$x $S"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<Parameter> text(Text(wxString::FromUTF8(c.text)));
        EXPECT_EQ(wxString::FromUTF8(c.expected), text->GetValue(nullptr));
    }
    // A registry-value parameter keeps its text as written, without replacing escapes.
    std::unique_ptr<Parameter> registry(parameterFactory.CreateParameter(wxS("HKCU\\a$n"), REGISTRY_VALUE));
    EXPECT_EQ(wxS("HKCU\\a$n"), registry->GetText());
    // With the factory's data handler cleared, an element-value parameter is still made, and its
    // text also keeps "$n" unchanged.
    parameterFactory.SetDataHandler(nullptr);
    std::unique_ptr<Parameter> value(Value(wxS("id$n")));
    EXPECT_EQ(wxS("id$n"), value->GetText());
}

TEST_F(ParameterTest, ElementValuesAreReadWhenUsed)
{
    SimpleString name(wxS("Name"));
    data.AddElement(&name);
    std::unique_ptr<Parameter> value(Value(wxS("Name")));
    ASSERT_TRUE(value);
    // The parameter reads the element each time GetValue is called, so a value set later is seen.
    EXPECT_EQ(wxS(""), value->GetValue(&actions));
    name.SetValue(wxS("now"));
    EXPECT_EQ(wxS("now"), value->GetValue(&actions));
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ParameterTest, FactoryAndElementValuesReportWhatIsMissing)
{
    SimpleString later(wxS("Later"));
    // Later exists but is not registered, so the wired factory refuses to make the parameter and
    // reports instead.
    EXPECT_EQ(nullptr, Value(wxS("Later")));
    // 7 is not a known parameter type, so the factory returns nullptr and reports.
    EXPECT_EQ(nullptr, parameterFactory.CreateParameter(wxS("x"), static_cast<ParameterType>(7)));
    EXPECT_EQ((Lines{"ParameterFactory: Cant find Element: Later", "Unknown Parameter Type"}), sink.lines);

    // Without a DataHandler the parameter is made anyway, after a report.
    sink.lines.clear();
    ParameterFactory unwired;
    unwired.SetErrorInterface(&sink);
    // Without a DataHandler the lookup is put off until the value is used, so the parameter is
    // created even though Later does not exist yet.
    std::unique_ptr<Parameter> value(unwired.CreateParameter(wxS("Later"), ELEMENT_VALUE));
    ASSERT_TRUE(value);
    ActionHandler bare;
    // Each of the three contexts lacks something different: no handler, a handler with no
    // DataHandler, and a registry without Later. Each gives an empty result and its own report, in
    // the order expected below.
    EXPECT_EQ(wxS(""), value->GetValue(nullptr));
    EXPECT_EQ(wxS(""), value->GetValue(&bare));
    EXPECT_EQ(wxS(""), value->GetValue(&actions));
    data.AddElement(&later);
    later.SetValue(wxS("found"));
    // Once Later is registered, the same parameter finds it, because the search is repeated on
    // every read.
    EXPECT_EQ(wxS("found"), value->GetValue(&actions));
    EXPECT_EQ((Lines{"ParameterFactory: DataHandler not set.", "DynamicData: ActionHandler not set.",
                     "DynamicData: DataHandler not set.", "DynamicData: Cant find element with ID: Later"}),
              sink.lines);
}
