// Every element kind made from a script under Xvfb and driven through its
// toolkit events: what each control is, which trigger each event fires,
// how values reach the controls and come back, and what leaves the
// registries when a frame closes.
#include "runcard/elements/simple_string.h"
#include "runcard/elements/windows/button.h"
#include "runcard/elements/windows/check_box.h"
#include "runcard/elements/windows/combo_box.h"
#include "runcard/elements/windows/frame.h"
#include "runcard/elements/windows/panel.h"
#include "runcard/elements/windows/static_box.h"
#include "runcard/elements/windows/static_text.h"
#include "runcard/elements/windows/text_box.h"
#include "runcard/script/nesting.h"
#include "window_script_fixture.h"

#include <functional>
#include <wx/statusbr.h>
#include <wx/tooltip.h>

namespace {

// A main frame with a panel and, beside it, a string "Log" that triggers
// append marks to.
const std::string kForm = ElementXml("MainFrame", "Frame", "NULL") +
                          ElementXml("Form", "Panel", "MainFrame") +
                          ElementXml("Log", "String", "");

// A trigger that appends a mark to "Log" each time it runs.
std::string MarkTrigger(const std::string& element, const std::string& event, const std::string& mark)
{
    // AddData with Log and the mark appends the mark to Log's current value, so two runs of
    // "pressed;" leave "pressed;pressed;".
    return "<Trigger><ElementID>" + element + "</ElementID><Event>" + event +
           "</Event><Action><ID>AddData</ID><Text>Log</Text><Text>" + mark + "</Text></Action></Trigger>";
}

// A trigger that appends the element's value as it reads when the trigger runs.
std::string ValueTrigger(const std::string& element, const std::string& event)
{
    // The ElementValue parameter is read when the trigger runs, so a box holding "typed" appends
    // "typed;" to Log.
    return "<Trigger><ElementID>" + element + "</ElementID><Event>" + event +
           "</Event><Action><ID>AddData</ID><Text>Log</Text><ElementValue>" + element +
           "</ElementValue><Text>;</Text></Action></Trigger>";
}

// A one-item list, the shape GetValues returns for a text box or check box in these tests.
wxArrayString One(const wxString& value)
{
    wxArrayString values;
    values.Add(value);
    return values;
}

} // namespace

// Tests built on kForm use Log as the record of which triggers ran and in what order.
class ElementsTest : public WindowScriptTest {
protected:
    wxString Log() { return ValueOf("Log"); }
    // Needs a parsed Log element; the empty value makes the next marks start from nothing.
    void ClearLog() { Data("Log")->SetValue(wxString()); }
};

TEST_F(ElementsTest, EachKindIsItsToolkitControlWithItsNameLabelAndStyle)
{
    // Each row gives a kind, a test of its class, its window name, style flags that must be set
    // and that must be clear, and a label to check or null for none. Button is left out because
    // buttons are not found by ID in the windows registry.
    const struct {
        const char* type;
        std::function<bool(GUIInterface*)> isClass;
        const char* name;
        long styleSet;    // flags that must be set
        long styleClear;  // flags that must not be set
        const char* label;
    } cases[] = {
        {"Panel", [](GUIInterface* e) { return dynamic_cast<Panel*>(e) && dynamic_cast<MyPanel*>(e); },
         "panel", wxTAB_TRAVERSAL, 0, nullptr},
        {"StaticText", [](GUIInterface* e) { return dynamic_cast<StaticText*>(e) != nullptr; }, "staticText", 0, 0,
         "StaticText"},
        {"StaticBox", [](GUIInterface* e) { return dynamic_cast<StaticBox*>(e) != nullptr; }, "groupBox", 0, 0,
         "StaticText"},
        {"TextBox", [](GUIInterface* e) { return dynamic_cast<TextBox*>(e) != nullptr; }, "text", 0,
         wxTE_MULTILINE | wxTE_READONLY, nullptr},
        {"MultilineTextBox", [](GUIInterface* e) { return dynamic_cast<TextBox*>(e) != nullptr; }, "text",
         wxTE_MULTILINE, wxTE_READONLY, nullptr},
        {"ReadOnlyTextBox", [](GUIInterface* e) { return dynamic_cast<TextBox*>(e) != nullptr; }, "text",
         wxTE_READONLY, wxTE_MULTILINE, nullptr},
        {"ReadOnlyMultilineTextBox", [](GUIInterface* e) { return dynamic_cast<TextBox*>(e) != nullptr; },
         "text", wxTE_MULTILINE | wxTE_READONLY, 0, nullptr},
        {"ComboBox", [](GUIInterface* e) { return dynamic_cast<ComboBox*>(e) != nullptr; }, "comboBox", 0,
         wxCB_READONLY, nullptr},
        {"ReadOnlyComboBox", [](GUIInterface* e) { return dynamic_cast<ComboBox*>(e) != nullptr; }, "comboBox",
         wxCB_READONLY, 0, nullptr},
        {"CheckBox", [](GUIInterface* e) { return dynamic_cast<CheckBox*>(e) != nullptr; }, "check", 0, 0, ""},
    };
    // Every kind goes on the one panel Form under the ID "My" plus its kind, such as "MyComboBox".
    std::string script = kForm;
    for (const auto& c : cases)
        script += ElementXml(std::string("My") + c.type, c.type, "Form");
    ASSERT_TRUE(ParseRoot(script));
    // The parser and factories reported nothing for any kind.
    EXPECT_EQ(Lines{}, sink.lines);
    Panel* form = Window<Panel>("Form");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        GUIInterface* element = windows.FindByID(wxString::FromUTF8(std::string("My") + c.type));
        ASSERT_NE(nullptr, element);
        EXPECT_TRUE(c.isClass(element));
        wxWindow* window = dynamic_cast<wxWindow*>(element);
        EXPECT_EQ(wxString::FromUTF8(c.name), window->GetName());
        // Both the toolkit parent and the element's own record of it are the panel.
        EXPECT_EQ(form, window->GetParent());
        EXPECT_EQ(form, element->GetParentWindow());
        // Masking with styleSet and comparing to it passes only when every wanted flag is on; for
        // example, ReadOnlyMultilineTextBox needs both wxTE_MULTILINE and wxTE_READONLY.
        EXPECT_EQ(c.styleSet, window->GetWindowStyleFlag() & c.styleSet);
        // Any flag of styleClear that is on fails the check; a zero mask passes.
        EXPECT_EQ(0, window->GetWindowStyleFlag() & c.styleClear);
        // Null skips the check; the check box's "" demands an empty label.
        if (c.label) {
            EXPECT_EQ(wxString::FromUTF8(c.label), window->GetLabel());
        }
        // Data elements are in both registries under the one ID.
        if (DataInterface* value = dynamic_cast<DataInterface*>(element)) {
            EXPECT_EQ(value, data.FindByID(element->GetID()));
        }
    }
    // A fresh check box starts unticked and a fresh text box empty.
    EXPECT_FALSE(Window<CheckBox>("MyCheckBox")->IsChecked());
    EXPECT_EQ(wxS(""), ValueOf("MyTextBox"));
}

TEST_F(ElementsTest, AFrameIsTitledWithItsIDOrLabelAndHasNoResizeBorder)
{
    // Second names MainFrame as its parent and has a label; MainFrame has neither.
    ASSERT_TRUE(ParseRoot(ElementXml("MainFrame", "Frame", "NULL") +
                          ElementXml("Second", "Frame", "MainFrame", "<Label>Second window</Label>")));
    Frame* main = Window<Frame>("MainFrame");
    Frame* second = Window<Frame>("Second");
    ASSERT_TRUE(main && second);
    // Without a label the title is the ID.
    EXPECT_EQ(wxS("MainFrame"), main->GetTitle());
    EXPECT_EQ(wxS("Second window"), second->GetTitle());
    const long style = main->GetWindowStyleFlag();
    // All four of these flags must be on and the two below must be off, so the frame can be
    // neither resized nor maximised.
    EXPECT_EQ(long(wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX),
              style & (wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX));
    EXPECT_EQ(0, style & (wxRESIZE_BORDER | wxMAXIMIZE_BOX));
    // The frame carries a status bar and the trigger handler the element factory was given.
    ASSERT_NE(nullptr, main->GetStatusBar());
    EXPECT_EQ(&triggers, main->GetTriggerHandler());
    // A frame that names a parent is still a top-level window of its own.
    EXPECT_TRUE(second->IsTopLevel());
    // Its toolkit parent is still the frame it named.
    EXPECT_EQ(main, second->GetParent());
    // Frames start hidden.
    EXPECT_FALSE(main->IsShown());
}

TEST_F(ElementsTest, LabelsAndToolTipsLandWhereEachKindKeepsThem)
{
    // Kinds that show a caption keep the label as their window label; the others keep it as their
    // window name.
    const struct {
        const char* type;
        std::function<wxString(wxWindow*)> labelled;
    } cases[] = {
        {"StaticText", [](wxWindow* w) { return w->GetLabel(); }},
        {"StaticBox", [](wxWindow* w) { return w->GetLabel(); }},
        {"Button", [](wxWindow* w) { return w->GetLabel(); }},
        {"CheckBox", [](wxWindow* w) { return w->GetLabel(); }},
        {"Panel", [](wxWindow* w) { return w->GetName(); }},
        {"TextBox", [](wxWindow* w) { return w->GetName(); }},
        {"ComboBox", [](wxWindow* w) { return w->GetName(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string id = std::string("L") + c.type;
        // Each kind gets its own frame, "F" plus its ID, so every parse in the loop adds new IDs
        // to the same registries.
        ASSERT_TRUE(ParseRoot(ElementXml("F" + id, "Frame", "NULL") +
                              ElementXml(id, c.type, "F" + id, "<Label>Shown label</Label><ToolTip>Tip</ToolTip>")));
        // The element factory's current window is the last one it made, here the labelled element.
        wxWindow* window = elements.GetCurrentWindow();
        ASSERT_NE(nullptr, window);
        EXPECT_EQ(wxS("Shown label"), c.labelled(window));
        ASSERT_NE(nullptr, window->GetToolTip());
        EXPECT_EQ(wxS("Tip"), window->GetToolTip()->GetTip());
    }
    // A text box's label does not change its text; a second tool tip
    // replaces the text of the first.
    EXPECT_EQ(wxS(""), ValueOf("LTextBox"));
    // After a second tool tip of "", the window still has a tip and its text is empty.
    GUIInterface* box = windows.FindByID(wxS("LTextBox"));
    box->SetToolTip(wxS(""));
    EXPECT_EQ(wxS(""), dynamic_cast<wxWindow*>(box)->GetToolTip()->GetTip());
    // A frame's label is its title.
    ASSERT_TRUE(ParseRoot(ElementXml("Titled", "Frame", "NULL", "<ToolTip>only a tip</ToolTip>")));
    EXPECT_EQ(wxS(""), Window<Frame>("Titled")->GetTitle());
    // None of the parses in this test reported anything.
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ElementsTest, ColoursReachTheControls)
{
    // A colour missing a component gets zero for it: the foreground gives only R and B, so it
    // reads (200, 0, 7).
    ASSERT_TRUE(ParseRoot(kForm +
                          ElementXml("Name", "TextBox", "Form",
                                     "<BackgroundColor><R>10</R><G>20</G><B>30</B></BackgroundColor>"
                                     "<ForegroundColor><R>200</R><B>7</B></ForegroundColor>") +
                          ElementXml("Go", "Button", "Form",
                                     "<BackgroundColor><R>1</R><G>2</G><B>3</B></BackgroundColor>")));
    wxWindow* name = Window<TextBox>("Name");
    EXPECT_EQ(wxColour(10, 20, 30), name->GetBackgroundColour());
    EXPECT_EQ(wxColour(200, 0, 7), name->GetForegroundColour());
    // The button is reached as the factory's last window, since buttons are not in the windows
    // registry.
    wxWindow* go = elements.GetCurrentWindow();
    EXPECT_EQ(wxColour(1, 2, 3), go->GetBackgroundColour());
}

TEST_F(ElementsTest, AButtonPressFiresItsTriggerAndStaysWithTheButton)
{
    // Two triggers share the button and event so the test can see which one runs.
    ASSERT_TRUE(ParseRoot(kForm + ElementXml("Go", "Button", "Form", "<Label>Go</Label>") +
                          MarkTrigger("Go", "ButtonPressed", "pressed;") +
                          MarkTrigger("Go", "ButtonPressed", "second trigger;")));
    wxWindow* go = elements.GetCurrentWindow();
    Button* button = dynamic_cast<Button*>(go);
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(wxS("Go"), button->GetLabel());
    // Counts button events that reach the panel; the Skip would let them go further up.
    int reachedParent = 0;
    Window<Panel>("Form")->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        ++reachedParent;
        event.Skip();
    });
    guitest::SendCommand(go, wxEVT_BUTTON);
    guitest::SendCommand(go, wxEVT_BUTTON);
    // Only the first trigger for the button and event runs, once per press.
    EXPECT_EQ(wxS("pressed;pressed;"), Log());
    // The press ends at the button: the handler bound on the panel never runs.
    EXPECT_EQ(0, reachedParent);
    // Buttons are not window elements that actions can look up.
    EXPECT_EQ(nullptr, windows.FindByID(wxS("Go")));
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ElementsTest, TextBoxFiresTextChangedOncePerChangeAndSetDataReachesTheControl)
{
    // The Rename action holds a SetData whose two Text parameters are joined, so running it sets
    // "John".
    ASSERT_TRUE(ParseRoot(kForm + ElementXml("Name", "TextBox", "Form", "<Values><Text>a</Text><Text>b</Text></Values>") +
                          ValueTrigger("Name", "TextChanged") +
                          "<Action><ID>Rename</ID><Action><ID>SetData</ID><Text>Name</Text><Text>Jo</Text>"
                          "<Text>hn</Text></Action></Action>"));
    TextBox* box = Window<TextBox>("Name");
    ASSERT_NE(nullptr, box);
    // The script's values come before the triggers exist: they fire nothing.
    EXPECT_EQ(wxS("ab"), box->wxTextCtrl::GetValue());
    EXPECT_EQ(wxS(""), Log());

    // The user types: the toolkit reports the change and the trigger reads
    // the new text.
    box->ChangeValue(wxS("typed"));
    // ChangeValue sends no text event, so the event the toolkit would send is sent by hand.
    guitest::SendCommand(box, wxEVT_TEXT);
    EXPECT_EQ(wxS("typed;"), Log());

    // A value set by "SetData" reaches the control and fires its trigger once.
    ClearLog();
    // Execute is given the fixture's action handler, which holds the named actions.
    actions.FindAction(wxS("Rename"))->Execute(&actions);
    EXPECT_EQ(wxS("John"), box->wxTextCtrl::GetValue());
    EXPECT_EQ(wxS("John;"), Log());

    // The program's set, add and clear fire once each, a set of the same
    // text included; a set through the toolkit's own call is the same call.
    const struct {
        const char* name;
        std::function<void()> change;
        const char* text;
    } changes[] = {
        {"SetValue", [&] { box->SetValue(wxS("x")); }, "x"},
        {"SetValue of the same text", [&] { box->SetValue(wxS("x")); }, "x"},
        {"AddValue", [&] { box->AddValue(wxS("yz")); }, "xyz"},
        {"ClearValues", [&] { box->ClearValues(); }, ""},
        {"toolkit SetValue", [&] { static_cast<wxTextCtrl*>(box)->SetValue(wxS("tk")); }, "tk"},
        {"SelectValue changes nothing", [&] { box->SelectValue(wxS("other")); }, "tk"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        ClearLog();
        c.change();
        // Queued toolkit events are delivered before the value and Log are checked.
        guitest::PumpEvents();
        EXPECT_EQ(wxString::FromUTF8(c.text), box->GetValue());
        // Only the SelectValue row expects no trigger run; it also leaves the text at "tk".
        const bool fires = std::string(c.name) != "SelectValue changes nothing";
        EXPECT_EQ(fires ? wxString::FromUTF8(c.text) + wxS(";") : wxString(), Log());
    }
    // The values list holds just the current text, "tk" after the last row.
    EXPECT_EQ(One(box->wxTextCtrl::GetValue()), box->GetValues());
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ElementsTest, ReadOnlyTextBoxesTakeValuesFromTheProgram)
{
    ASSERT_TRUE(ParseRoot(kForm + ElementXml("Shown", "ReadOnlyMultilineTextBox", "Form",
                                             "<Values><Text>line$none</Text></Values>")));
    DataInterface* shown = Data("Shown");
    // The script's "$n" arrives as a line break: "line$none" reads "line\none".
    EXPECT_EQ(wxS("line\none"), shown->GetValue());
    // Read-only stops the user, not the program: SetValue still replaces the text.
    shown->SetValue(wxS("replaced"));
    EXPECT_EQ(wxS("replaced"), shown->GetValue());
}

TEST_F(ElementsTest, ComboBoxFiresOneTriggerRunPerEvent)
{
    ASSERT_TRUE(ParseRoot(kForm +
                          ElementXml("Fruit", "ComboBox", "Form", "<Values><Text>Apple</Text><Text>Pear</Text></Values>") +
                          ValueTrigger("Fruit", "SelectionChanged") + MarkTrigger("Fruit", "TextChanged", "text;")));
    ComboBox* box = Window<ComboBox>("Fruit");
    ASSERT_NE(nullptr, box);
    // Items from "Values", nothing shown yet.
    EXPECT_EQ(2u, box->GetCount());
    EXPECT_EQ(wxS(""), box->GetValue());

    // The user picks an item: the box shows it when the trigger reads it.
    box->SetSelection(1);
    ClearLog();
    // The event carries the selected index 1 and its text, as a combo box selection does.
    guitest::SendCommand(box, wxEVT_COMBOBOX, 1, wxS("Pear"));
    EXPECT_EQ(wxS("Pear;"), Log());
    ClearLog();
    // A text event runs only the TextChanged trigger, not the SelectionChanged one.
    guitest::SendCommand(box, wxEVT_TEXT, 0, wxS("Pear"));
    EXPECT_EQ(wxS("text;"), Log());
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ElementsTest, ComboBoxValuesFollowItsKind)
{
    ASSERT_TRUE(ParseRoot(kForm +
                          ElementXml("Edit", "ComboBox", "Form", "<Values><Text>Apple</Text><Text>Pear</Text></Values>") +
                          ElementXml("Pick", "ReadOnlyComboBox", "Form", "<Values><Text>Apple</Text><Text>Pear</Text></Values>")));
    ComboBox* edit = Window<ComboBox>("Edit");
    ComboBox* pick = Window<ComboBox>("Pick");
    // The list both boxes were given, for comparing with GetValues.
    wxArrayString items;
    items.Add(wxS("Apple"));
    items.Add(wxS("Pear"));

    // Editable: the shown text becomes the value, the list stays.
    edit->SetValue(wxS("Plum"));
    EXPECT_EQ(wxS("Plum"), edit->GetValue());
    EXPECT_EQ(items, edit->GetValues());

    // Read-only: the first item equal to the value, ignoring case, is chosen;
    // a value no item has changes nothing.
    pick->SetValue(wxS("apple"));
    // Case is ignored, but the item's own spelling is shown and selected: index 0.
    EXPECT_EQ(wxS("Apple"), pick->GetValue());
    EXPECT_EQ(0, pick->GetSelection());
    // No item is "Plum", so the earlier choice "Apple" stays.
    pick->SetValue(wxS("Plum"));
    EXPECT_EQ(wxS("Apple"), pick->GetValue());
    // SelectValue follows the same case-blind match, choosing "Pear" for "PEAR".
    pick->SelectValue(wxS("PEAR"));
    EXPECT_EQ(wxS("Pear"), pick->GetValue());

    // Adding appends an item; clearing leaves no item and no text.
    edit->AddValue(wxS("Fig"));
    EXPECT_EQ(wxS("Fig"), edit->GetValues().Last());
    edit->ClearValues();
    // ClearValues removes the items as well as the shown text.
    EXPECT_EQ(0u, edit->GetCount());
    EXPECT_EQ(wxS(""), edit->GetValue());
}

TEST_F(ElementsTest, CheckBoxFiresOnTheUsersClickOnly)
{
    ASSERT_TRUE(ParseRoot(kForm + ElementXml("Agree", "CheckBox", "Form", "<Label>I agree</Label>") +
                          ValueTrigger("Agree", "SelectionChanged")));
    CheckBox* box = Window<CheckBox>("Agree");
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(wxS("I agree"), box->GetLabel());

    // The user ticks the box: it shows the new state when the trigger runs.
    box->wxCheckBox::SetValue(true);
    guitest::SendCommand(box, wxEVT_CHECKBOX, 1);
    // A ticked box reads "True" when the trigger runs.
    EXPECT_EQ(wxS("True;"), Log());

    // Each row gives a change made by the program and the value it must leave, and no row runs the
    // trigger. Only the exact text "True" ticks the box: "true" and "yes" both read "False".
    const struct {
        const char* name;
        std::function<void()> change;
        const char* value;
    } changes[] = {
        {"SetValue True", [&] { box->SetValue(wxS("True")); }, "True"},
        {"SetValue true", [&] { box->SetValue(wxS("true")); }, "False"},
        {"AddValue True", [&] { box->AddValue(wxS("True")); }, "True"},
        {"ClearValues", [&] { box->ClearValues(); }, "False"},
        {"SelectValue True", [&] { box->SelectValue(wxS("True")); }, "True"},
        {"SetValue other", [&] { box->SetValue(wxS("yes")); }, "False"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        ClearLog();
        c.change();
        // Events queued by the change are delivered first, so any trigger run would show in Log.
        guitest::PumpEvents();
        EXPECT_EQ(wxString::FromUTF8(c.value), box->GetValue());
        // The tick follows the value: checked only when the value is "True", with a one-item
        // values list to match.
        EXPECT_EQ(wxString::FromUTF8(c.value) == wxS("True"), box->IsChecked());
        EXPECT_EQ(One(wxString::FromUTF8(c.value)), box->GetValues());
        EXPECT_EQ(wxS(""), Log());
    }
}

TEST_F(ElementsTest, ScriptValuesLandAsEachKindTakesThem)
{
    const std::string values = "<Values><Text>a</Text><Text>b</Text></Values>";
    ASSERT_TRUE(ParseRoot(kForm + ElementXml("T", "TextBox", "Form", values) +
                          ElementXml("S", "String", "", values) + ElementXml("C", "ComboBox", "Form", values) +
                          ElementXml("K", "CheckBox", "Form", values)));
    // A text box and a string join the Values, a combo box keeps them as items with no current
    // text, and a check box reads "False".
    EXPECT_EQ(wxS("ab"), ValueOf("T"));
    EXPECT_EQ(wxS("ab"), ValueOf("S"));
    EXPECT_EQ(wxS(""), ValueOf("C"));
    EXPECT_EQ(2u, Data("C")->GetValues().size());
    EXPECT_EQ(wxS("False"), ValueOf("K"));
}

TEST_F(ElementsTest, SavedElementsComeBackFromTheDataFile)
{
    // The data file goes in the test's own temporary folder.
    const std::string file = dir / "form.dat";
    // SaveData takes the file, then the IDs to save; LoadData takes only the file.
    ASSERT_TRUE(ParseRoot(
        kForm + ElementXml("T", "MultilineTextBox", "Form") + ElementXml("E", "ComboBox", "Form") +
        ElementXml("R", "ReadOnlyComboBox", "Form", "<Values><Text>One</Text><Text>Two</Text></Values>") +
        ElementXml("K", "CheckBox", "Form") + ElementXml("S", "String", "") +
        "<Action><ID>Save</ID><Action><ID>SaveData</ID><Text>" + file + "</Text><Text>T</Text><Text>E</Text>"
        "<Text>R</Text><Text>K</Text><Text>S</Text></Action></Action>"
        "<Action><ID>Load</ID><Action><ID>LoadData</ID><Text>" + file + "</Text></Action></Action>"));
    // T's value has a line break, so the file must carry it inside one value.
    Data("T")->SetValue(wxS("first\nsecond"));
    Data("E")->AddValue(wxS("x"));
    Data("E")->AddValue(wxS("y"));
    Data("E")->SetValue(wxS("typed"));
    // The read-only box matches "two" case-blind, so "Two" is what gets saved.
    Data("R")->SetValue(wxS("two"));
    Data("K")->SetValue(wxS("True"));
    Data("S")->SetValue(wxS("kept"));
    actions.FindAction(wxS("Save"))->Execute(&actions);

    // Every element is emptied, so the load alone must bring the values back.
    for (const char* id : {"T", "E", "R", "K", "S"})
        Data(id)->ClearValues();
    // R's items are put back as the script gave them before the load.
    Data("R")->AddValue(wxS("One"));
    Data("R")->AddValue(wxS("Two"));
    actions.FindAction(wxS("Load"))->Execute(&actions);

    EXPECT_EQ(wxS("first\nsecond"), ValueOf("T"));
    // The editable combo box gets back both its typed text and its items.
    EXPECT_EQ(wxS("typed"), ValueOf("E"));
    wxArrayString items;
    items.Add(wxS("x"));
    items.Add(wxS("y"));
    EXPECT_EQ(items, Data("E")->GetValues());
    EXPECT_EQ(wxS("Two"), ValueOf("R"));
    EXPECT_EQ(wxS("True"), ValueOf("K"));
    EXPECT_EQ(wxS("kept"), ValueOf("S"));
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ElementsTest, ClosingAFrameTakesItsElementsOutOfTheRegistries)
{
    // Other is a second frame whose box Kept must survive the closing of MainFrame; the later
    // SaveData names no IDs.
    ASSERT_TRUE(ParseRoot(kForm + ElementXml("Name", "TextBox", "Form") + ElementXml("Box", "StaticBox", "Form") +
                          ElementXml("Other", "Frame", "NULL") + ElementXml("Kept", "TextBox", "Other") +
                          "<Action><ID>Close</ID><Action><ID>CloseFrame</ID><Text>MainFrame</Text></Action></Action>"
                          "<Action><ID>Save</ID><Action><ID>SaveData</ID><Text>" + dir / "all.dat" +
                          "</Text></Action></Action>"));
    Window<Frame>("MainFrame")->Show();
    Window<Frame>("Other")->Show();
    Data("Kept")->SetValue(wxS("v"));
    actions.FindAction(wxS("Close"))->Execute(&actions);
    // wxWidgets destroys a closed top-level window later, when pending events run, so the check
    // waits for MainFrame to leave the registry.
    ASSERT_TRUE(guitest::WaitUntil([&] { return windows.FindByID(wxS("MainFrame")) == nullptr; }));
    for (const char* id : {"Form", "Name", "Box"})
        EXPECT_EQ(nullptr, windows.FindByID(wxString::FromUTF8(id))) << id;
    // The text box on the closed frame is gone from the data registry too.
    EXPECT_EQ(nullptr, Data("Name"));
    // What is left still saves: the string and the other frame's box.
    actions.FindAction(wxS("Save"))->Execute(&actions);
    const std::string saved = TempDir::ReadFile(dir / "all.dat");
    // "Log": no value; "Kept": one value "v", current value "v".
    EXPECT_EQ(std::string("\x0d\0\0\0\x03\0Log\0\0\0\0", 13) + std::string("\x10\0\0\0\x04\0Kept\x01\0v\x01\0v", 16),
              saved);
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ElementsTest, AStaticBoxHoldsControlsPlacedRelativeToIt)
{
    // LookXml gives X, Y, width and height; the group sits at (20, 30) in the frame.
    ASSERT_TRUE(ParseRoot(ElementXml("MainFrame", "Frame", "NULL", LookXml("0", "0", "400", "300")) +
                          ElementXml("Group", "StaticBox", "MainFrame", "<Label>Group</Label>" + LookXml("20", "30", "200", "150")) +
                          ElementXml("Spare", "StaticText", "MainFrame", LookXml("300", "0", "50", "20")) +
                          ElementXml("Inside", "CheckBox", "Group", LookXml("5", "25", "100", "20")) +
                          ElementXml("Nested", "Panel", "Group")));
    EXPECT_EQ(Lines{}, sink.lines);
    Window<Frame>("MainFrame")->Show();
    // Events run after Show so positions are settled before they are read.
    guitest::PumpEvents();
    StaticBox* group = Window<StaticBox>("Group");
    CheckBox* inside = Window<CheckBox>("Inside");
    ASSERT_TRUE(group && inside && Window<Panel>("Nested"));
    EXPECT_EQ(wxS("Group"), group->GetLabel());
    EXPECT_EQ(group, inside->GetParent());
    // Inside is placed from the group, not the frame: its (5, 25) is kept as given, and its screen
    // position is the group's plus (5, 25).
    EXPECT_EQ(wxPoint(5, 25), inside->GetPosition());
    EXPECT_EQ(group->GetScreenPosition() + wxPoint(5, 25), inside->GetScreenPosition());
}

TEST_F(ElementsTest, APanelLookKeepsTheAvailableHeight)
{
    ASSERT_TRUE(ParseRoot(ElementXml("MainFrame", "Frame", "NULL", LookXml("0", "0", "400", "300")) +
                          ElementXml("Spare", "StaticText", "MainFrame") +
                          ElementXml("Form", "Panel", "MainFrame", LookXml("10", "20", "150", "40"))));
    Panel* form = Window<Panel>("Form");
    ASSERT_NE(nullptr, form);
    // The frame's virtual size gives the height left for the panel; with a Look of 150 by 40, the
    // panel keeps 150 but takes this height, not 40.
    const wxSize available = Window<Frame>("MainFrame")->GetVirtualSize();
    // Width comes last and keeps the available height.
    EXPECT_EQ(wxRect(10, 20, 150, available.GetHeight()), form->GetRect());
}

TEST_F(ElementsTest, MinusOneGivesTheBestWidth)
{
    // A width of -1 asks for the button's best width; the position and the height of 30 still
    // apply.
    ASSERT_TRUE(ParseRoot(ElementXml("MainFrame", "Frame", "NULL") + ElementXml("Spare", "StaticText", "MainFrame") +
                          ElementXml("Go", "Button", "MainFrame", "<Label>A longer caption</Label>" + LookXml("5", "6", "-1", "30"))));
    wxWindow* go = elements.GetCurrentWindow();
    // The best width depends on the caption, so it is read back rather than written as a number.
    EXPECT_EQ(go->GetBestSize().GetWidth(), go->GetSize().GetWidth());
    EXPECT_EQ(wxPoint(5, 6), go->GetPosition());
    EXPECT_EQ(30, go->GetSize().GetHeight());
}

TEST_F(ElementsTest, ShownFlagsFollowShowElement)
{
    // ShowElement takes True or False first, then the IDs to show or hide.
    ASSERT_TRUE(ParseRoot(kForm + ElementXml("Name", "TextBox", "Form") +
                          "<Action><ID>Hide</ID><Action><ID>ShowElement</ID><Text>False</Text><Text>Name</Text>"
                          "<Text>Form</Text></Action></Action>"
                          "<Action><ID>Show</ID><Action><ID>ShowElement</ID><Text>True</Text><Text>MainFrame</Text>"
                          "<Text>Name</Text></Action></Action>"));
    GUIInterface* main = windows.FindByID(wxS("MainFrame"));
    // Frames start hidden, so the shown flag is false before Show runs.
    EXPECT_FALSE(main->IsElementShown());
    actions.FindAction(wxS("Show"))->Execute(&actions);
    EXPECT_TRUE(main->IsElementShown());
    EXPECT_TRUE(Window<Frame>("MainFrame")->IsShown());
    actions.FindAction(wxS("Hide"))->Execute(&actions);
    // Hide reaches every ID it names, the panel as well as the text box.
    EXPECT_FALSE(windows.FindByID(wxS("Name"))->IsElementShown());
    EXPECT_FALSE(windows.FindByID(wxS("Form"))->IsElementShown());
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ElementsTest, ATextBoxWhoseTriggerSetsItsOwnTextStopsAtTheNestingLimit)
{
    // Each run appends "." to Log and "x" to Echo itself, and that change fires the same trigger
    // again.
    ASSERT_TRUE(ParseRoot(kForm + ElementXml("Echo", "TextBox", "Form") +
                          "<Trigger><ElementID>Echo</ElementID><Event>TextChanged</Event>"
                          "<Action><ID>AddData</ID><Text>Log</Text><Text>.</Text></Action>"
                          "<Action><ID>AddData</ID><Text>Echo</Text><Text>x</Text></Action></Trigger>"));
    // One change by the program starts the chain; pending events run before the checks.
    Data("Echo")->SetValue(wxS("start"));
    guitest::PumpEvents();
    // Every level appended once before the chain unwound; one report.
    EXPECT_EQ(runcard::NestedRun::kMaxDepth, static_cast<int>(Log().length()));
    // Echo holds "start" plus one "x" per level.
    EXPECT_EQ(wxS("start") + wxString(runcard::NestedRun::kMaxDepth, wxS('x')), ValueOf("Echo"));
    ASSERT_EQ(1u, sink.lines.size());
    // The single report names the limit of 64 levels.
    EXPECT_NE(std::string::npos, sink.lines[0].find("nested deeper than 64 levels")) << sink.lines[0];
}
