// The XML script parser over scripts written in the tests, with the real
// factories and windows: the exact lines that malformed scripts report, the
// three passes, custom actions by name, the order of conditions and
// settings, texts and their encodings.
#include "runcard/elements/windows/frame.h"
#include "runcard/elements/windows/static_text.h"
#include "window_script_fixture.h"

#include <cstdlib>
#include <wx/textctrl.h>

namespace {

// read is the expected result of Parse; lines are the exact reports, in order, after "{file}" is
// replaced.
struct MessageCase {
    const char* name;
    std::string document;  // "{file}" stands for the script's path
    bool read;
    Lines lines;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

// The parser needs a top element named "root"; every script fragment is wrapped in one.
std::string Root(const std::string& children)
{
    return "<root>" + children + "</root>";
}

// A top-level frame (parent NULL) that other elements can be placed in.
const std::string kFrame = "<Element><ID>F</ID><Type>Frame</Type><Parent>NULL</Parent></Element>";

// XML the library cannot read gives three lines (load failure, file, and the library's row and
// description) and Parse returns false; a wrong top element gives two lines and also returns
// false. Problems inside single elements, actions or triggers are reported and skipped while Parse
// still returns true. The zero-byte case gives an explicit length of 44 so that the zero and what
// follows it are written to the file, and its row 4 counts CR LF and a lone CR as one line end
// each.
const MessageCase kMessageCases[] = {
    {"not XML", "plain words, no markup", false,
     {"XMLScriptParser: Couldn't load file: {file}", "Error Parsing file: {file}",
      "Row: 0 Description: Error document empty."}},
    {"unclosed element", "<root>\n<Element>\n<ID>a</ID>\n</root>\n", false,
     {"XMLScriptParser: Couldn't load file: {file}", "Error Parsing file: {file}",
      "Row: 4 Description: Error reading end tag."}},
    {"empty file", "", false,
     {"XMLScriptParser: Couldn't load file: {file}", "Error Parsing file: {file}",
      "Row: 0 Description: Error document empty."}},
    {"a UTF-8 sequence cut off by the end of the file",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><Element>text\xE8L", false,
     {"XMLScriptParser: Couldn't load file: {file}", "Error Parsing file: {file}",
      "Row: 0 Description: Error reading Element value."}},
    {"line ends CR LF and CR, and a zero byte ending the text",
     std::string("<root>\r\n<Element>\r<ID>a</ID>\r\n</root>\0</root>", 44), false,
     {"XMLScriptParser: Couldn't load file: {file}", "Error Parsing file: {file}",
      "Row: 4 Description: Error reading end tag."}},
    {"top element is not root", "<script>" + kFrame + "</script>", false,
     {"XMLScriptParser: Cand find root element in xml file. ", "Parsing failed: {file}"}},
    {"element without ID", Root("<Element><Type>Frame</Type></Element>"), true,
     {"XMLScriptParser: Element does not have ID."}},
    {"element ID as an attribute", Root("<Element ID=\"A\"><Type>Frame</Type></Element>"), true,
     {"XMLScriptParser: Element does not have ID."}},
    {"element without Type", Root("<Element><ID>A</ID></Element>"), true,
     {"XMLScriptParser: Element: A does not have Type."}},
    {"unknown type", Root("<Element><ID>A</ID><Type>Slider</Type></Element>"), true,
     {"Unknown Element Type: Slider"}},
    {"type in other case", Root("<Element><ID>A</ID><Type>frame</Type></Element>"), true,
     {"Unknown Element Type: frame"}},
    {"empty type", Root("<Element><ID>A</ID><Type></Type><Label>x</Label></Element>"), true,
     {"Unknown Element Type: "}},
    {"colour values out of range or not numbers",
     Root("<Element><ID>F</ID><Type>Frame</Type><Parent>NULL</Parent>"
          "<BackgroundColor><R>300</R><G>-5</G><B>12a</B></BackgroundColor>"
          "<ForegroundColor><R></R><B>255</B></ForegroundColor></Element>"),
     true,
     {"XML Parser: Invalid color value: 300", "XML Parser: Invalid color value: -5",
      "XML Parser: Invalid color value: 12a", "XML Parser: Invalid color value: "}},
    {"action without ID", Root("<Action><Text>a</Text></Action>"), true, {"Action withought ID. Skipping."}},
    {"MoveFile", Root("<Action><ID>MoveFile</ID><Text>a</Text><Text>b</Text></Action>"), true,
     {"MOVE_FILE Not Implemented.", "No Action object.", "No Action object.", "No Action object."}},
    {"action with empty ID", Root("<Action><ID></ID><Text>a</Text></Action>"), true,
     {"No Action object.", "No Action object."}},
    {"custom action without actions", Root("<Action><ID>Empty</ID><CmdLine>e</CmdLine></Action>"), true,
     {"Custome Action: Empty Has no Actions defined. Please recheck this ID."}},
    {"unknown condition", Root("<Action><ID>A</ID><If><ID>Bogus</ID></If><Action><ID>Other</ID>"
                               "<Action><ID>SetData</ID><Text>x</Text><Text>y</Text></Action></Action></Action>"),
     true, {"Unknown Condition ID: Bogus", "Invalid If Condition in Action: A"}},
    {"condition without ID", Root("<Action><ID>A</ID><IfNot><Text>x</Text></IfNot><Action><ID>CloseFrame</ID>"
                                  "<Text>F</Text></Action></Action>"),
     true, {"Invalid IfNot Condition in Action: A"}},
    {"empty condition ID", Root("<Action><ID>A</ID><If><ID/></If><Action><ID>CloseFrame</ID>"
                                "<Text>F</Text></Action></Action>"),
     true, {"Unknown Condition ID: ", "Invalid If Condition in Action: A"}},
    {"trigger without ElementID", Root("<Trigger><Event>ButtonPressed</Event></Trigger>"), true,
     {"Trigger withought ElementID. Skipping."}},
    {"trigger without Event", Root("<Trigger><ElementID>Go</ElementID></Trigger>"), true,
     {"Trigger withought Event. Skipping."}},
    {"unknown event", Root("<Trigger><ElementID>Go</ElementID><Event>Clicked</Event></Trigger>"), true,
     {"Unknow Trigger Event: Clicked"}},
    {"empty event", Root("<Trigger><ElementID>Go</ElementID><Event/></Trigger>"), true,
     {"Unknow Trigger Event: "}},
    {"trigger with an unknown condition",
     Root("<Trigger><ElementID>Go</ElementID><Event>ButtonPressed</Event><IfNot><ID>Nope</ID></IfNot></Trigger>"),
     true, {"Unknown Condition ID: Nope", "Invalid IfNot Condition in Action: Go"}},
    {"element value of no data element",
     Root(kFrame + "<Element><ID>Box</ID><Type>Panel</Type><Parent>F</Parent></Element>"
                   "<Action><ID>SetData</ID><ElementValue>Nobody</ElementValue><ElementValue>Box</ElementValue>"
                   "</Action>"),
     true, {"ParameterFactory: Cant find Element: Nobody", "ParameterFactory: Cant find Element: Box"}},
    {"custom action named before it is defined",
     Root("<Action><ID>A</ID><Action><ID>B</ID></Action></Action>"
          "<Action><ID>B</ID><Action><ID>CloseFrame</ID><Text>F</Text></Action></Action>"),
     true, {"Custome Action: B Has no Actions defined. Please recheck this ID."}},
    {"a parent must come before its child",
     Root(kFrame + "<Element><ID>T</ID><Type>StaticText</Type><Parent>P</Parent></Element>"
                   "<Element><ID>P</ID><Type>Panel</Type><Parent>F</Parent></Element>"),
     true, {"ElementFactory: Cant find element: P .Defined as Parent of element: T"}},
};

} // namespace

class ParserMessagesTest : public WindowScriptTest, public ::testing::WithParamInterface<MessageCase> {};

// Each case writes its document to a temporary file, parses it with the real factories, and
// compares every line reported.
TEST_P(ParserMessagesTest, ReportsExactlyTheseLines)
{
    const MessageCase& c = GetParam();
    const std::string path = dir / "script.xml";
    TempDir::WriteFile(path, c.document);
    EXPECT_EQ(c.read, parser.Parse(wxString::FromUTF8(path)));
    Lines expected;
    for (std::string line : c.lines) {
        const size_t at = line.find("{file}");
        if (at != std::string::npos)
            line.replace(at, 6, path);
        expected.push_back(line);
    }
    EXPECT_EQ(expected, sink.lines);
}

// gtest test names may contain only letters, digits and "_", so every other character of a case
// name becomes "_"; names must stay unique after this.
INSTANTIATE_TEST_SUITE_P(Scripts, ParserMessagesTest, ::testing::ValuesIn(kMessageCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

class ParserTest : public WindowScriptTest {
protected:
    // Runs a custom action looked up by its ID, as a trigger would.
    void Run(const char* customAction) { actions.FindAction(wxString::FromUTF8(customAction))->Execute(&actions); }
};

TEST_F(ParserTest, AMissingFileReportsTheLibrarysRowAndDescription)
{
    const wxString missing = wxString::FromUTF8(dir / "missing.xml");
    EXPECT_FALSE(parser.Parse(missing));
    // The row and description come from the XML library, and nothing is built: no main frame
    // exists.
    EXPECT_EQ((Lines{"XMLScriptParser: Couldn't load file: " + missing.utf8_string(),
                     "Error Parsing file: " + missing.utf8_string(), "Row: 0 Description: Failed to open file"}),
              sink.lines);
    EXPECT_EQ(nullptr, elements.GetMainFrame());
}

// Custom actions nested `levels` deep under "root", the innermost holding a
// predefined action: the document's deepest element (that action's "ID")
// lies levels + 2 deep.
std::string NestedActions(int levels)
{
    // Worked example: levels = 998 adds the custom actions A1 to A997, so root (1) + 997 + the
    // SetData action (1) + its ID (1) = 1000 levels deep, which is the most allowed.
    std::string script = "<root>\n";
    for (int i = 1; i < levels; ++i)
        script += "<Action><ID>A" + std::to_string(i) + "</ID>";
    script += "<Action><ID>SetData</ID><Text>x</Text></Action>";
    for (int i = 1; i < levels; ++i)
        script += "</Action>";
    return script + "</root>\n";
}

TEST_F(ParserTest, DeepNestingIsReadToTheLimitAndRefusedBeyondIt)
{
    // The XML library reads nested elements by recursion: fifty thousand
    // levels overflowed the stack. 1000 levels are read; one more is
    // refused with the row where the document goes too deep.
    const std::string path = dir / "deep.xml";
    // 998 reaches exactly 1000 levels, and A997, the innermost custom action, is found.
    TempDir::WriteFile(path, NestedActions(998));
    EXPECT_TRUE(parser.Parse(wxString::FromUTF8(path)));
    EXPECT_EQ(Lines{}, sink.lines);
    EXPECT_NE(nullptr, actions.FindAction(wxS("A997")));

    // 999 gives 1001 levels, one too many, and 50000 checks that the refusal comes before any deep
    // recursion.
    for (int levels : {999, 50000}) {
        SCOPED_TRACE(levels);
        sink.lines.clear();
        TempDir::WriteFile(path, NestedActions(levels));
        EXPECT_FALSE(parser.Parse(wxString::FromUTF8(path)));
        // Row 2 because "<root>" sits alone on row 1 and all nested actions are on row 2.
        EXPECT_EQ((Lines{"XMLScriptParser: Couldn't load file: " + path, "Error Parsing file: " + path,
                         "Row: 2 Description: Elements nested more than 1000 deep."}),
                  sink.lines);
    }
}

TEST_F(ParserTest, ElementsComeFirstThenActionsThenTriggers)
{
    // Everything below refers to something further down the document.
    ASSERT_TRUE(ParseRoot(
        "<Trigger><ElementID>MainFrame</ElementID><Event>ProgramStarts</Event><Action><ID>Fill</ID></Action></Trigger>"
        "<Action><ID>Fill</ID><Action><ID>SetData</ID><Text>Copy</Text><ElementValue>Source</ElementValue>"
        "</Action></Action>" +
        ElementXml("MainFrame", "Frame", "NULL") + ElementXml("Source", "String", "", "<Values><Text>s</Text></Values>") +
        ElementXml("Copy", "String", "")));
    EXPECT_EQ(Lines{}, sink.lines);
    // The trigger runs Fill, which copies the value of Source into Copy.
    triggers.Fire(wxS("MainFrame"), PROGRAM_STARTS);
    EXPECT_EQ(wxS("s"), ValueOf("Copy"));
}

TEST_F(ParserTest, ACustomActionIsOneObjectWhereverItIsNamed)
{
    // One name gives one action object: later definitions of the same ID are skipped, and
    // parameters given where it is referenced, like "ignored", are dropped.
    ASSERT_TRUE(ParseRoot(
        ElementXml("Log", "String", "") +
        "<Action><ID>Mark</ID><Action><ID>AddData</ID><Text>Log</Text><Text>m</Text></Action></Action>"
        // The second definition of "Mark" is ignored, silently.
        "<Action><ID>Mark</ID><Action><ID>AddData</ID><Text>Log</Text><Text>X</Text></Action></Action>"
        "<Action><ID>Twice</ID><Action><ID>Mark</ID><Text>ignored</Text></Action><Action><ID>Mark</ID></Action>"
        "</Action>"
        // "Later" is made empty here; its definition below is then ignored.
        "<Action><ID>Early</ID><Action><ID>Later</ID></Action></Action>"
        "<Action><ID>Later</ID><Action><ID>Mark</ID></Action></Action>"));
    EXPECT_EQ(Lines{"Custome Action: Later Has no Actions defined. Please recheck this ID."}, sink.lines);
    // Twice runs Mark twice, adding "m" each time, giving "mm".
    Run("Twice");
    EXPECT_EQ(wxS("mm"), ValueOf("Log"));
    // Early and Later both hold the empty Later, so running them adds nothing.
    Run("Early");
    Run("Later");
    EXPECT_EQ(wxS("mm"), ValueOf("Log"));
    EXPECT_EQ(actions.FindAction(wxS("Mark")), actions.FindAction(wxS("Mark")));
}

TEST_F(ParserTest, IfConditionsAreCheckedBeforeIfNotOnesWhateverTheirOrder)
{
    // Both conditions fail with a report; only the first one checked reports.
    ASSERT_TRUE(ParseRoot(ElementXml("Log", "String", "") +
                          "<Trigger><ElementID>Go</ElementID><Event>ButtonPressed</Event>"
                          "<IfNot><ID>ElementVisible</ID><Text>Second</Text></IfNot>"
                          "<If><ID>ElementVisible</ID><Text>First</Text></If>"
                          "<Action><ID>AddData</ID><Text>Log</Text><Text>ran</Text></Action></Trigger>"));
    // The If condition is checked first; its missing element "First" makes it fail with a report,
    // so the IfNot condition is never checked and the action does not run.
    triggers.Fire(wxS("Go"), BUTTON_PRESSED);
    EXPECT_EQ(Lines{"ElementVisible Condition: Cant find Element with ID: First"}, sink.lines);
    EXPECT_EQ(wxS(""), ValueOf("Log"));
}

TEST_F(ParserTest, ParametersAreTheTextValueAndRegistryChildrenInOrder)
{
    // Points RUNCARD_REGISTRY at a file that does not exist; the registry parameter then yields
    // "False", as the result below shows.
    setenv("RUNCARD_REGISTRY", (dir / "none.reg").c_str(), 1);
    ASSERT_TRUE(ParseRoot(ElementXml("Name", "String", "", "<Values><Text>N</Text></Values>") +
                          ElementXml("Out", "String", "") +
                          "<Action><ID>Fill</ID><Action><ID>SetData</ID><Text>Out</Text><Text>a$sb</Text>"
                          "<Comment>ignored</Comment><ElementValue>Name</ElementValue>"
                          "<RegistryValue>HKCU\\No\\Such\\Value</RegistryValue><Text>$t</Text>"
                          "<ElementValue>$n</ElementValue></Action></Action>"));
    // The unknown element "$n" is reported while parsing, since parameters are made then; the
    // cleared sink shows that running reports nothing more.
    EXPECT_EQ(Lines{"ParameterFactory: Cant find Element: $n"}, sink.lines);
    sink.lines.clear();
    Run("Fill");
    // The slot of the parameter that could not be made stays in its place.
    EXPECT_EQ(wxS("a bNFalse\t"), ValueOf("Out"));
}

TEST_F(ParserTest, SettingsApplyInTheirOwnOrder)
{
    // "Look" before "Label" in the document: the label is set first (a new
    // label takes its best size), so the size of "Look" stays.
    ASSERT_TRUE(ParseRoot(ElementXml("MainFrame", "Frame", "NULL") + ElementXml("Spare", "StaticText", "MainFrame") +
                          ElementXml("Caption", "StaticText", "MainFrame",
                                     LookXml("4", "5", "300", "40") + "<Label>A rather long label text</Label>")));
    // The position and size come from Look and survive the label being set.
    EXPECT_EQ(wxRect(4, 5, 300, 40), Window<StaticText>("Caption")->GetRect());
    EXPECT_EQ(wxS("A rather long label text"), Window<StaticText>("Caption")->GetLabel());
}

TEST_F(ParserTest, EmptyLabelAndToolTipChangeNothing)
{
    ASSERT_TRUE(ParseRoot(ElementXml("A", "Frame", "NULL", "<Label></Label><ToolTip/>") +
                          ElementXml("B", "Frame", "NULL", "<Label></Label><ToolTip>tip</ToolTip>")));
    EXPECT_EQ(wxS("A"), Window<Frame>("A")->GetTitle());
    EXPECT_EQ(wxS(""), Window<Frame>("B")->GetTitle());
}

TEST_F(ParserTest, ValuesReplaceEscapesAndTheLibraryCondensesBlanks)
{
    // The Text children are joined in order: "$s" becomes a space, "$t" a tab and "$n" a newline;
    // the library trims "  c   d  " to "c d"; an empty Text and any child other than Text add
    // nothing.
    ASSERT_TRUE(ParseRoot(ElementXml("S", "String", "",
                                     "<Values><Text>a$sb</Text><Text>$t|$n|$s$s</Text><Text>  c   d  </Text>"
                                     "<Text/><Other>x</Other></Values>") +
                          ElementXml("Empty", "String", "", "<Values></Values>")));
    // So "$s$s" gives two spaces before "c d", which the library does not condense because they
    // come from escapes.
    EXPECT_EQ(wxS("a b\t|\n|  c d"), ValueOf("S"));
    EXPECT_EQ(wxS(""), ValueOf("Empty"));
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ParserTest, TextsAreUtf8OrSingleBytesAsTheDocumentSays)
{
    const struct {
        const char* name;
        std::string document;
        wxString value;
    } cases[] = {
        {"UTF-8 without declaration", Root(ElementXml("S", "String", "", "<Values><Text>Zo\xC3\xAB \xE2\x82\xAC</Text></Values>")),
         wxString::FromUTF8("Zo\xC3\xAB \xE2\x82\xAC")},
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
                               Root(ElementXml("S", "String", "", "<Values><Text>Zo\xC3\xAB &#233;</Text></Values>")),
         wxString::FromUTF8("Zo\xC3\xAB \xC3\xA9")},
        {"single bytes without declaration", Root(ElementXml("S", "String", "", "<Values><Text>Zo\xEB</Text></Values>")),
         wxString::FromUTF8("Zo\xC3\xAB")},
        {"ISO-8859-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
                                    Root(ElementXml("S", "String", "", "<Values><Text>\xC3\xAB</Text></Values>")),
         wxString::FromUTF8("\xC3\x83\xC2\xAB")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ParseDocument(c.document));
        EXPECT_EQ(c.value, Data("S")->GetValue());
        // Each case makes its own "S"; take it out for the next one.
        data.RemoveElement(Data("S"));
    }
}

// Bad components are reported but still give a value: 300 becomes 255, -5 becomes 0 and "12a"
// becomes 12; a missing component is 0, and " 9" is read as 9 without a report, so three lines are
// reported in all.
TEST_F(ParserTest, ColoursFallBackPerComponent)
{
    ASSERT_TRUE(ParseRoot(ElementXml("MainFrame", "Frame", "NULL") +
                          ElementXml("T", "TextBox", "MainFrame",
                                     "<BackgroundColor><R>300</R><G>-5</G><B>12a</B></BackgroundColor>"
                                     "<ForegroundColor><G>7</G><B> 9</B></ForegroundColor>")));
    wxWindow* box = Window<wxTextCtrl>("T");
    EXPECT_EQ(wxColour(255, 0, 12), box->GetBackgroundColour());
    EXPECT_EQ(wxColour(0, 7, 9), box->GetForegroundColour());
    EXPECT_EQ(3u, sink.lines.size());
}

TEST_F(ParserTest, AParserWithoutItsFactoriesSaysWhichIsMissing)
{
    // CheckInitialized stops at the first factory that is missing and reports only that one, so
    // each call here adds one line until all five factories are set.
    XMLScriptParser bare;
    bare.SetErrorInterface(&sink);
    EXPECT_FALSE(bare.CheckInitialized());
    bare.SetElementFactory(&elements);
    EXPECT_FALSE(bare.CheckInitialized());
    bare.SetActionFactory(&actionFactory);
    EXPECT_FALSE(bare.CheckInitialized());
    bare.SetTriggerFactory(&triggerFactory);
    EXPECT_FALSE(bare.CheckInitialized());
    bare.SetConditionFactory(&conditionFactory);
    EXPECT_FALSE(bare.CheckInitialized());
    bare.SetParameterFactory(&parameterFactory);
    EXPECT_TRUE(bare.CheckInitialized());
    EXPECT_EQ((Lines{"Parser: ElementFactory not initialized.", "Parser: ActionFactory not initialized.",
                     "Parser: TriggerFactory not initialized.", "Parser: ConditionFactory not initialized.",
                     "Parser: ParameterFactory not initialized."}),
              sink.lines);

    // A script read without them builds nothing.
    sink.lines.clear();
    // Parse checks the factories first: with none set it reports the first one missing plus
    // "Parsing failed", and returns false without building anything.
    XMLScriptParser none;
    none.SetErrorInterface(&sink);
    const std::string path = dir / "s.xml";
    TempDir::WriteFile(path, Root(kFrame));
    EXPECT_FALSE(none.Parse(wxString::FromUTF8(path)));
    EXPECT_EQ((Lines{"Parser: ElementFactory not initialized.", "Parsing failed: " + path}), sink.lines);
}
