// The element factory with real windows: the position and size rules of
// "Look" (pixels and percentages of the parent, with their fall-backs), the
// parents an element may have, the kinds that are not built, and settings
// that have no element to land on.
#include "runcard/elements/windows/frame.h"
#include "runcard/elements/windows/panel.h"
#include "runcard/elements/windows/static_text.h"
#include "window_script_fixture.h"

// Fixture for the factory cases; its helper builds the parent frame that every percentage in a
// Look case is measured against.
class FactoryTest : public WindowScriptTest {
protected:
    // A frame of the given full size with two children (a frame stretches
    // an only child over its client area).
    Frame* MakeParent(int width, int height)
    {
        // "NULL" as the parent makes P a top-level frame; CreateElement answers true only when the
        // element was made.
        EXPECT_TRUE(elements.CreateElement(wxS("P"), FRAME, wxS("NULL")));
        // SetLook acts on the element made last, here P, so P gets a full size of width by height
        // pixels at the origin.
        elements.SetLook(wxS("0"), wxS("0"), wxString::Format(wxS("%d"), width),
                         wxString::Format(wxS("%d"), height));
        // Spare keeps the test element made later from being P's only child, so that element keeps
        // the rectangle its own Look gives instead of being stretched.
        EXPECT_TRUE(elements.CreateElement(wxS("Spare"), STATIC_TEXT, wxS("P")));
        Frame* parent = Window<Frame>("P");
        // Each percentage in the cases is worked out from this size, so a frame of another size
        // would shift every expected rectangle.
        EXPECT_EQ(wxSize(width, height), parent->GetSize());
        return parent;
    }
};

// Each case gives x, y, width and height as strings and checks the rectangle that results, with
// percentages taken of P: "%50" on a 300 by 200 parent gives x 150, y 100, width 150 and height
// 100.
TEST_F(FactoryTest, LookValuesArePixelsOrPercentOfTheParentWithTheirFallBacks)
{
    // "%33" of 100 is 33.0, cut to 33; "%-10" of 200 is -20 and "%150" of 200 is 300, so
    // percentages are neither held to 0..100 nor rejected; "% 10" and " -3" show that blanks
    // before the digits are skipped.
    const struct {
        const char* name;
        int parentWidth, parentHeight;
        // A "%" with no usable number falls back to half the parent for a position and 80 % of it
        // for a size: x 150 and y 100 on 300 by 200, width 240, and "%x" as the height gives 160.
        const char *x, *y, *width, *height;
        // Expected rectangle as x, y, width and height, relative to P.
        wxRect rect;
        // Expected report lines, one per bad value in the order height, width, X, Y; a bad
        // percentage is worded "Invalid ... Value" and a bad plain number "invalid ... value".
        Lines lines;
    } cases[] = {
        {"pixels", 300, 200, "12", "34", "56", "78", {12, 34, 56, 78}, {}},
        {"half of 300 wide", 300, 200, "%50", "%50", "%50", "%50", {150, 100, 150, 100}, {}},
        {"a third of 100, truncated", 100, 100, "%33", "%33", "%33", "%33", {33, 33, 33, 33}, {}},
        {"negative and above 100", 200, 200, "%-10", "% 10", "%150", "%100", {-20, 20, 300, 200}, {}},
        {"signs and leading blanks", 300, 200, "+7", " -3", "%+10", "10", {7, -3, 30, 10}, {}},
        {"percent alone: half a position, 80 % of a size", 300, 200, "%", "%", "%", "%x", {150, 100, 240, 160},
         {"ElementFactory: Element: E Has Invalid Height Value: %x",
          "ElementFactory: Element: E Has Invalid Width Value: %",
          "ElementFactory: Element: E Has Invalid X Value: %",
          "ElementFactory: Element: E Has Invalid Y Value: %"}},
        {"digits then letters: 0 for a position, 100 for a size", 300, 200, "12px", "7", "40", "1e2",
         {0, 7, 40, 100},
         {"ElementFactory: Element: E Has invalid Height value: 1e2",
          "ElementFactory: Element: E Has invalid X value: 12px"}},
        {"missing values", 300, 200, "", "", "", "", {0, 0, 100, 100},
         {"ElementFactory: Element: E Has invalid Height value: ",
          "ElementFactory: Element: E Has invalid Width value: ",
          "ElementFactory: Element: E Has invalid X value: ",
          "ElementFactory: Element: E Has invalid Y value: "}},
        {"beyond 32 bits", 300, 200, "4294967296", "3", "%4294967296", "20", {0, 3, 240, 20},
         {"ElementFactory: Element: E Has Invalid Width Value: %4294967296",
          "ElementFactory: Element: E Has invalid X value: 4294967296"}},
    };
    // A plain value that is not a whole number falls back to 0 for a position and 100 for a size,
    // as "12px", "1e2" and the empty strings show; "4294967296" does not fit 32 bits and is
    // treated the same way, while "%4294967296" takes the 80 % fall-back, 240.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frame* parent = MakeParent(c.parentWidth, c.parentHeight);
        // Lines from building the parent are dropped, so only the lines caused by E's Look are
        // compared.
        sink.lines.clear();
        // E is made in P and becomes the current element, so the SetLook below lands on E.
        ASSERT_TRUE(elements.CreateElement(wxS("E"), STATIC_TEXT, wxS("P")));
        elements.SetLook(wxString::FromUTF8(c.x), wxString::FromUTF8(c.y), wxString::FromUTF8(c.width),
                         wxString::FromUTF8(c.height));
        EXPECT_EQ(c.rect, elements.GetCurrentWindow()->GetRect());
        EXPECT_EQ(c.lines, sink.lines);
        // Destroy on a top-level window only schedules its deletion; pumping events lets it happen
        // before the next case makes another P.
        parent->Destroy();
        guitest::PumpEvents();
    }
}

TEST_F(FactoryTest, PercentagesOfAFrameWithoutParentFallBack)
{
    // Top has no parent window to measure a percentage against.
    ASSERT_TRUE(elements.CreateElement(wxS("Top"), FRAME, wxS("NULL")));
    elements.SetLook(wxS("%10"), wxS("%10"), wxS("%10"), wxS("%10"));
    // Each percentage is reported and the frame falls back to a size of 100 by 100; the position
    // is not compared here.
    EXPECT_EQ(wxSize(100, 100), elements.GetCurrentWindow()->GetSize());
    EXPECT_EQ((Lines{"ElementFactory: Element: Top Has no parent. Cant use Percent Height value.",
                     "ElementFactory: Element: Top Has no parent. Cant use Percent Width value.",
                     "ElementFactory: Element: Top Has no parent. Cant use Percent X value.",
                     "ElementFactory: Element: Top Has no parent. Cant use Percent Y value."}),
              sink.lines);
}

// GTK takes no size below -1 (its default size), the display no window over
// 32767 pixels and no position beyond 16-bit coordinates: such values are
// reported and held, and no GTK message comes while the windows are shown
// (the test main fails a test on every one).
TEST_F(FactoryTest, SizesAndPositionsAreHeldToWhatTheWindowsCanTake)
{
    // Every window kind gets the same out-of-range values, so each is shown to be held to the
    // limits; the ID, type name and label of each element are the kind's name.
    const char* const kinds[] = {"Panel", "StaticBox", "StaticText", "TextBox", "MultilineTextBox",
                                 "ReadOnlyTextBox", "ReadOnlyMultilineTextBox", "ComboBox",
                                 "ReadOnlyComboBox", "CheckBox", "Button"};
    // Main's width and x are the largest 32-bit value and its y the smallest; each is held to the
    // nearest limit, giving the rectangle 32767, -32768, 32767, 300 checked below.
    std::string script = ElementXml("Main", "Frame", "NULL", LookXml("2147483647", "-2147483648", "2147483647", "300")) +
                         ElementXml("Form", "Panel", "Main", LookXml("0", "0", "%100", "%100"));
    // Each child asks for x -40000, y 32768, a width of twice Form's width and a height of -50,
    // all beyond the limits.
    for (const char* kind : kinds)
        script += ElementXml(kind, kind, "Form",
                             "<Label>" + std::string(kind) + "</Label>" + LookXml("-40000", "32768", "%200", "-50"));
    // Within the limits a value keeps its meaning, a percentage included.
    script += ElementXml("Edge", "StaticText", "Form", LookXml("-32768", "32767", "%100", "32767"));
    // ParseRoot builds the whole tree at once; the report lines of all the elements are compared
    // after it.
    ASSERT_TRUE(ParseRoot(script));

    const std::string sizes = ". Sizes go from -1 (the default size) to 32767; ";
    const std::string positions = ". Positions go from -32768 to 32767; ";
    // Main's height of 300 is in range, so Main has three lines and no height line.
    Lines expected = {
        "ElementFactory: Element: Main Has Width value out of range: 2147483647" + sizes + "32767 is used.",
        "ElementFactory: Element: Main Has X value out of range: 2147483647" + positions + "32767 is used.",
        "ElementFactory: Element: Main Has Y value out of range: -2147483648" + positions + "-32768 is used.",
    };
    Frame* main = Window<Frame>("Main");
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(wxRect(32767, -32768, 32767, 300), main->GetRect());
    // Form's width is read from the real window rather than assumed, since it comes from Main's
    // client width.
    const int formWidth = Window<Panel>("Form")->GetSize().GetWidth();
    // "%200" must land above 32767 for the width to be held: a Form width of 16385, for instance,
    // gives 32770.
    ASSERT_GT(formWidth, 16384);
    for (const char* kind : kinds) {
        const std::string element = "ElementFactory: Element: " + std::string(kind) + " Has ";
        // A height of -50 is below -1 and is held to -1, the default size.
        expected.push_back(element + "Height value out of range: -50" + sizes + "-1 is used.");
        // The width line also gives, in brackets, the pixels the percentage came to before it was
        // held.
        expected.push_back(element + "Width value out of range: %200 (" + std::to_string(2 * formWidth) + ")" +
                           sizes + "32767 is used.");
        expected.push_back(element + "X value out of range: -40000" + positions + "-32768 is used.");
        expected.push_back(element + "Y value out of range: 32768" + positions + "32767 is used.");
    }
    EXPECT_EQ(expected, sink.lines);

    // Showing realises the windows in GTK, and pumping events lets any GTK message about their
    // sizes arrive while this test still runs.
    main->Show();
    guitest::PumpEvents();
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        // Buttons are not in the window registry.
        const wxWindow* window = dynamic_cast<wxWindow*>(windows.FindByID(wxString::FromUTF8(kind)));
        // A button is looked up by its label instead, searching Main's window tree.
        if (!window)
            window = wxWindow::FindWindowByLabel(wxString::FromUTF8(kind), main);
        ASSERT_NE(nullptr, window);
        // The height is not compared, since -1 leaves each control at its default height.
        EXPECT_EQ(wxPoint(-32768, 32767), window->GetPosition());
        EXPECT_EQ(32767, window->GetSize().GetWidth());
    }
    const wxWindow* edge = dynamic_cast<wxWindow*>(windows.FindByID(wxS("Edge")));
    EXPECT_EQ(wxRect(-32768, 32767, formWidth, 32767), edge->GetRect());
}

// Each case makes X of one type under one parent in a fixed tree: the frame Main, the panel Form,
// the static box Group, and the text box Name, read-only combo box Pick and button Go inside Form,
// plus the string Word.
TEST_F(FactoryTest, OnlyFramesPanelsAndStaticBoxesHoldWindows)
{
    const struct {
        ElementType type;
        const char* parent;
        bool made;
        const char* madeIn;  // the parent window of what was made ("" for none)
        Lines lines;
    } cases[] = {
        {BUTTON, "Main", true, "Main", {}},
        {CHECK_BOX, "Group", true, "Group", {}},
        {PANEL, "Group", true, "Group", {}},
        {STATIC_TEXT, "Form", true, "Form", {}},
        {TEXT_BOX, "", false, "", {"ElementFactory: Cant find element:  .Defined as Parent of element: X"}},
        {COMBO_BOX, "NULL", false, "",
         {"ElementFactory: Element: X Has no parent. Only frames can be made without one."}},
        {STATIC_BOX, "null", false, "", {"ElementFactory: Cant find element: null .Defined as Parent of element: X"}},
        {CHECK_BOX, "Name", false, "",
         {"ElementFactory: Element: Name Cant hold child windows. Defined as Parent of element: X"}},
        {READ_ONLY_COMBO_BOX, "Pick", false, "",
         {"ElementFactory: Element: Pick Cant hold child windows. Defined as Parent of element: X"}},
        // Buttons and strings are not window elements to be found.
        {BUTTON, "Go", false, "", {"ElementFactory: Cant find element: Go .Defined as Parent of element: X"}},
        {PANEL, "Word", false, "", {"ElementFactory: Cant find element: Word .Defined as Parent of element: X"}},
        // A frame needs no parent.
        {FRAME, "NULL", true, "", {}},
        {FRAME, "", true, "", {"ElementFactory: Cant find element:  .Defined as Parent of element: X"}},
        {FRAME, "Name", true, "",
         {"ElementFactory: Element: Name Cant hold child windows. Defined as Parent of element: X"}},
        {FRAME, "Form", true, "Form", {}},
        {STRING, "", true, "", {}},
    };
    // Strings outlive the windows: "Word" is made once.
    std::string word = ElementXml("Word", "String", "");
    // An empty parent is looked up as an ID and not found; "NULL" is accepted for frames only, and
    // "null" is an ordinary ID; a frame is made whatever its parent, and when the parent is
    // missing or cannot hold windows the fault is reported and the frame is made without one.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " in \"" + c.parent + "\"");
        // The tree is rebuilt for each case, since its windows are destroyed at the end of each;
        // Word is part of the first build only.
        ASSERT_TRUE(ParseRoot(ElementXml("Main", "Frame", "NULL") + ElementXml("Form", "Panel", "Main") +
                              ElementXml("Group", "StaticBox", "Form") + ElementXml("Name", "TextBox", "Form") +
                              ElementXml("Pick", "ReadOnlyComboBox", "Form") + ElementXml("Go", "Button", "Form") +
                              word));
        // Clearing word keeps a second "Word" string from being made, which would be reported as
        // an ID used twice and upset the next case's clean build.
        word.clear();
        // A clean build ensures the lines compared below come only from making X.
        ASSERT_EQ(Lines{}, sink.lines);
        EXPECT_EQ(c.made, elements.CreateElement(wxS("X"), c.type, wxString::FromUTF8(c.parent)));
        EXPECT_EQ(c.lines, sink.lines);
        if (c.type == STRING) {
            // A string is a data element only, so making it leaves no current window.
            EXPECT_NE(nullptr, Data("X"));
            EXPECT_EQ(nullptr, elements.GetCurrentWindow());
        } else if (c.made) {
            wxWindow* x = elements.GetCurrentWindow();
            ASSERT_NE(nullptr, x);
            const wxString parentID = wxString::FromUTF8(c.madeIn);
            // With madeIn "" the new window must have no parent at all.
            EXPECT_EQ(parentID.empty() ? nullptr : dynamic_cast<wxWindow*>(windows.FindByID(parentID)),
                      x->GetParent());
            if (c.type == FRAME) {
                // Even with Form as its parent, a frame stays a top-level window.
                EXPECT_TRUE(x->IsTopLevel());
            }
        } else {
            // Nothing is current, so no later setting lands anywhere.
            EXPECT_EQ(nullptr, elements.GetCurrentWindow());
            EXPECT_EQ(nullptr, elements.GetCurrentDataElement());
            // Neither registry holds X after a failed call.
            EXPECT_EQ(nullptr, windows.FindByID(wxS("X")));
            EXPECT_EQ(nullptr, Data("X"));
        }
        // Removing the windows here lets the next case rebuild the tree under the same IDs.
        guitest::DestroyTopLevelWindows();
        sink.lines.clear();
    }
}

// Each case has X fail, through a kind that is not built or a missing parent, while giving X a
// full set of settings: command line, label, tool tip, colour, Look and values.
TEST_F(FactoryTest, AnElementThatIsNotMadeIsSkippedWhole)
{
    const struct {
        const char* type;
        const char* parent;
        const char* line;
    } cases[] = {
        {"RadioBox", "Form", "RADIO_BOX Not Implemented."},
        {"CheckList", "Form", "CHECK_LIST Not Implemented."},
        {"Notebook", "Form", "NOTEBOOK Not Implemented."},
        {"TextBox", "Nowhere", "ElementFactory: Cant find element: Nowhere .Defined as Parent of element: X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Its settings would otherwise land on "Before", made just ahead of it.
        ASSERT_TRUE(ParseRoot(ElementXml("Main", "Frame", "NULL") + ElementXml("Form", "Panel", "Main") +
                              ElementXml("Before", "TextBox", "Form", LookXml("1", "2", "30", "40")) +
                              ElementXml("X", c.type, c.parent,
                                         "<CmdLine>x</CmdLine><Label>L</Label><ToolTip>T</ToolTip>"
                                         "<BackgroundColor><R>9</R></BackgroundColor>" +
                                             LookXml("100", "100", "10", "10") + "<Values><Text>v</Text></Values>")));
        // Only the line about X itself is written: none of X's settings is applied or reported.
        EXPECT_EQ(Lines{c.line}, sink.lines);
        wxWindow* before = Window<wxWindow>("Before");
        // Before keeps its own Look and not X's 100, 100, 10, 10.
        EXPECT_EQ(wxRect(1, 2, 30, 40), before->GetRect());
        // Before keeps the toolkit's default name for a text control, and below it has no tool
        // tip, command line or value from X.
        EXPECT_EQ(wxS("text"), before->GetName());
        EXPECT_EQ(nullptr, before->GetToolTip());
        EXPECT_EQ(wxS(""), Data("Before")->GetCmdLine());
        EXPECT_EQ(wxS(""), ValueOf("Before"));
        guitest::DestroyTopLevelWindows();
        sink.lines.clear();
    }
}

// Each case ends an element with one setting that element cannot take; the setting is reported,
// and building goes on.
TEST_F(FactoryTest, SettingsWithoutASuitableElementAreReportedAndDropped)
{
    const struct {
        const char* name;
        std::string element;
        const char* setting;
        Lines lines;
    } cases[] = {
        {"Look on a string", ElementXml("S", "String", ""), "<Look><X>1</X></Look>",
         {"ElementFactory: No object for SetDimensions "}},
        // Strings outlive the windows: each has an ID of its own.
        {"Label on a string", ElementXml("S2", "String", ""), "<Label>x</Label>",
         {"ElementFactory: Element: S2 Is not of Graphic Type."}},
        {"Image on a string", ElementXml("S3", "String", ""), "<Image>x.png</Image>",
         {"ElementFactory: Element: S3 Is not of Graphic Type."}},
        {"colour on a string", ElementXml("S4", "String", ""), "<ForegroundColor><R>1</R></ForegroundColor>",
         {"ElementFactory: Element: S4 Is not of Graphic Type."}},
        {"CmdLine on a panel", ElementXml("W", "Panel", "Main"), "<CmdLine>w</CmdLine>",
         {"ElementFactory: Element: W Is Not ot Data Type."}},
        {"Values on a static text", ElementXml("W", "StaticText", "Main"), "<Values><Text>a</Text></Values>",
         {"ElementFactory: Element: W Is Not ot Data Type."}},
        {"Values on a static box", ElementXml("W", "StaticBox", "Main"), "<Values/>",
         {"ElementFactory: Element: W Is Not ot Data Type."}},
        {"CmdLine on a frame", ElementXml("W", "Frame", "NULL"), "<CmdLine>w</CmdLine>",
         {"ElementFactory: Element: W Is Not ot Data Type."}},
        {"CmdLine on a button", ElementXml("W", "Button", "Main"), "<CmdLine>w</CmdLine>",
         {"ElementFactory: Element: W Is Not ot Data Type."}},
    };
    // A string has no window, so Look finds no object and Label, Image and colours call it not
    // graphic; frames, panels, static boxes, static texts and buttons report CmdLine and Values as
    // not data.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string element = c.element;
        // The setting is put inside the element, just before its closing tag, so it applies to
        // that element.
        element.insert(element.size() - std::string("</Element>").size(), c.setting);
        // Main is made first so that the window elements have a parent.
        ASSERT_TRUE(ParseRoot(ElementXml("Main", "Frame", "NULL") + element));
        EXPECT_EQ(c.lines, sink.lines);
        guitest::DestroyTopLevelWindows();
        sink.lines.clear();
    }

    // Before any element at all.
    WxElementFactory fresh;
    fresh.SetErrorInterface(&sink);
    fresh.SetGraphicElementHandler(&windows);
    fresh.SetLabelAndToolTip(wxS("a"), wxS("b"));
    fresh.SetCmdLine(wxS("c"));
    fresh.SetValues(wxArrayString());
    fresh.SetLook(wxS("1"), wxS("2"), wxS("3"), wxS("4"));
    EXPECT_EQ(nullptr, fresh.GetCurrentWindow());
    EXPECT_EQ(nullptr, fresh.GetMainFrame());
    // An element type outside the known kinds is answered with "Unknown Element Type." and false.
    EXPECT_FALSE(fresh.CreateElement(wxS("odd"), static_cast<ElementType>(16), wxS("NULL")));
    // One line per call, in call order: label and tool tip, command line, values, Look, then the
    // unknown type.
    EXPECT_EQ((Lines{"ElementFactory: No object.", "ElementFactory: No object for.",
                     "ElementFactory: No object for.", "ElementFactory: No object for SetDimensions ",
                     "Unknown Element Type."}),
              sink.lines);
}

TEST_F(FactoryTest, MissingRegistriesAreReported)
{
    // This factory has only an error sink: the frame is still made, but each step that needs the
    // window registry reports it missing.
    WxElementFactory bare;
    bare.SetErrorInterface(&sink);
    EXPECT_TRUE(bare.CreateElement(wxS("F"), FRAME, wxS("NULL")));
    // Look reports each of the four values it cannot work out without the window registry, height
    // first.
    bare.SetLook(wxS("1"), wxS("2"), wxS("3"), wxS("4"));
    // Without the window registry a combo box is not made at all.
    EXPECT_FALSE(bare.CreateElement(wxS("C"), COMBO_BOX, wxS("F")));
    EXPECT_EQ((Lines{"ElementFactory: Graphic Element Handler not set.",
                     "ElementFactory: GetHeight GraphicElementHandler not set.",
                     "ElementFactory: GetWidth GraphicElementHandler not set.",
                     "ElementFactory: GetX GraphicElementHandler not set.",
                     "ElementFactory: GetY GraphicElementHandler not set.",
                     "ElementFactory: Graphic Element Handler not set."}),
              sink.lines);
    EXPECT_EQ(nullptr, bare.GetMainFrame());

    // With windows but without data or triggers, a combo box is made but
    // registered nowhere.
    sink.lines.clear();
    WxElementFactory partial;
    partial.SetErrorInterface(&sink);
    partial.SetGraphicElementHandler(&windows);
    ASSERT_TRUE(partial.CreateElement(wxS("Main"), FRAME, wxS("NULL")));
    // A read-only combo box needs the data registry as well; without it CreateElement answers
    // false and C is not in the window registry either.
    EXPECT_FALSE(partial.CreateElement(wxS("C"), READ_ONLY_COMBO_BOX, wxS("Main")));
    EXPECT_EQ(Lines{"ElementFactory: Data Handler not set."}, sink.lines);
    EXPECT_EQ(nullptr, windows.FindByID(wxS("C")));
    // The failed call still leaves a current window in place.
    EXPECT_NE(nullptr, partial.GetCurrentWindow());
}

TEST_F(FactoryTest, TheMainFrameIsTheFirstElementSoNamed)
{
    // Two frames share the ID MainFrame; the second carries the Label "second", so a title of
    // "MainFrame" shows that the first one was taken.
    ASSERT_TRUE(ParseRoot(ElementXml("Other", "Frame", "NULL") + ElementXml("MainFrame", "Frame", "NULL") +
                          ElementXml("MainFrame", "Frame", "NULL", "<Label>second</Label>")));
    wxWindow* main = elements.GetMainFrame();
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(wxS("MainFrame"), dynamic_cast<Frame*>(main)->GetTitle());
}

// Lookups by ID answer the first element registered under it, so a second
// element with an ID that its registry already has is reported; it is made
// all the same. Buttons are in no registry, strings only in the data one.
TEST_F(FactoryTest, AnIDTheSameRegistryAlreadyHasIsReported)
{
    // A string and a combo box clash, so a combo box sits in the data registry as well as the
    // window one; a string beside a frame or a panel does not clash, and buttons clash with
    // nothing.
    const struct {
        const char* name;
        const char *first, *second;  // types
        bool reported;
    } cases[] = {
        {"two text boxes", "TextBox", "TextBox", true},
        {"panel, check box", "Panel", "CheckBox", true},
        {"frame, static text", "Frame", "StaticText", true},
        {"string, combo box", "String", "ComboBox", true},
        {"two strings", "String", "String", true},
        {"string, frame", "String", "Frame", false},
        {"panel, string", "Panel", "String", false},
        {"two buttons", "Button", "Button", false},
        {"button, text box", "Button", "TextBox", false},
    };
    // Frames take "NULL", strings no parent, and every other kind sits in Main.
    const auto parentOf = [](const std::string& type) {
        return type == "Frame" ? "NULL" : type == "String" ? "" : "Main";
    };
    // n gives each case a fresh ID: T1, T2 and so on.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Strings outlive the windows: each case has an ID of its own.
        const std::string id = "T" + std::to_string(++n);
        ASSERT_TRUE(ParseRoot(ElementXml("Main", "Frame", "NULL") + ElementXml(id, c.first, parentOf(c.first)) +
                              ElementXml(id, c.second, parentOf(c.second))));
        const Lines twice{"ElementFactory: Element ID used twice: " + id +
                          ". Both elements are made, but actions that name the ID may reach the wrong one; "
                          "give each element an ID of its own."};
        EXPECT_EQ(c.reported ? twice : Lines{}, sink.lines);
        // The second element was made and is the current one.
        GUIInterface* window = elements.GetCurrentGuiElement();
        DataInterface* value = elements.GetCurrentDataElement();
        EXPECT_EQ(wxString::FromUTF8(id), window ? window->GetID() : value ? value->GetID() : wxString());
        guitest::DestroyTopLevelWindows();
        sink.lines.clear();
    }
    // IDs that differ in case are different IDs.
    ASSERT_TRUE(ParseRoot(ElementXml("Main", "Frame", "NULL") + ElementXml("name", "TextBox", "Main") +
                          ElementXml("Name", "TextBox", "Main")));
    EXPECT_EQ(Lines{}, sink.lines);
}

// Only a frame can be the program's window: another element with the ID
// "MainFrame" is reported, and there is then no main frame.
TEST_F(FactoryTest, OnlyAFrameCanBeTheMainFrame)
{
    // When a non-frame comes first under the ID there is no main frame, even if a frame with that
    // ID follows.
    const std::string notAFrame =
        "ElementFactory: Element MainFrame is not a frame: the program shows only a Frame with this ID as its window.";
    const std::string twice = "ElementFactory: Element ID used twice: MainFrame. Both elements are made, but "
                              "actions that name the ID may reach the wrong one; give each element an ID of its own.";
    const struct {
        const char* name;
        std::string elements;
        bool isMain;
        Lines lines;
    } cases[] = {
        {"frame", ElementXml("MainFrame", "Frame", "NULL"), true, {}},
        {"text box", ElementXml("MainFrame", "TextBox", "Outer"), false, {notAFrame}},
        {"panel", ElementXml("MainFrame", "Panel", "Outer"), false, {notAFrame}},
        {"static box", ElementXml("MainFrame", "StaticBox", "Outer"), false, {notAFrame}},
        {"button", ElementXml("MainFrame", "Button", "Outer"), false, {notAFrame}},
        {"panel before a frame", ElementXml("MainFrame", "Panel", "Outer") + ElementXml("MainFrame", "Frame", "NULL"),
         false, {notAFrame, twice}},
        {"frame before a check box",
         ElementXml("MainFrame", "Frame", "NULL") + ElementXml("MainFrame", "CheckBox", "Outer"), true,
         {twice, notAFrame}},
        // Last: a string outlives the windows.
        {"string", ElementXml("MainFrame", "String", ""), false, {notAFrame}},
    };
    // When a frame comes first, a later non-frame under the ID is reported both as an ID used
    // twice and as not a frame, and the frame stays the main frame.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Outer is the parent of the non-frame cases; its ID is not MainFrame, so it never counts
        // as the main frame.
        ASSERT_TRUE(ParseRoot(ElementXml("Outer", "Frame", "NULL") + c.elements));
        EXPECT_EQ(c.lines, sink.lines);
        wxWindow* main = elements.GetMainFrame();
        EXPECT_EQ(c.isMain, main != nullptr);
        if (main) {
            EXPECT_NE(nullptr, dynamic_cast<Frame*>(main));
        }
        guitest::DestroyTopLevelWindows();
        sink.lines.clear();
    }
}
