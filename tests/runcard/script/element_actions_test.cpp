// "AddData", "SetData", "ShowElement" and "CloseFrame" on elements without
// windows (closing real frames is in the window tests).
#include "runcard/elements/simple_string.h"
#include "script_fixture.h"

class ElementActionTest : public ScriptTest {
protected:
    ElementActionTest()
    {
        // Name and Other are the targets and sources of the data actions below.
        for (SimpleString* element : {&name, &other}) {
            data.AddElement(element);
        }
        for (TestWidget* widget : {&panel, &box})
            windows.AddElement(widget);
    }

    SimpleString name{wxS("Name")};
    SimpleString other{wxS("Other")};
    // Panel starts shown and Box starts hidden, so a single ShowElement case can move each of
    // them.
    TestWidget panel{wxS("Panel"), true};
    TestWidget box{wxS("Box"), false};
};

TEST_F(ElementActionTest, AddDataAppendsEachValueAndSetDataJoinsThem)
{
    TestValue list(wxS("List"));
    data.AddElement(&list);
    other.SetValue(wxS("!"));
    // AddData appends the values in order, so Name becomes "a" + "!" + "c".
    Make(ADD_DATA, {Text(wxS("Name")), Text(wxS("a")), Value(wxS("Other")), Text(wxS("c"))})->Execute(&actions);
    EXPECT_EQ(wxS("a!c"), name.GetValue());
    Make(ADD_DATA, {Text(wxS("List")), Text(wxS("a")), Text(wxS("b"))})->Execute(&actions);
    // On an element that holds a list, each appended parameter becomes a value of its own, which
    // gives two.
    EXPECT_EQ(2u, list.GetValues().size());

    // SetData joins its values and replaces what Name held before. The "$sy" becomes " y".
    Make(SET_DATA, {Text(wxS("Name")), Text(wxS("x")), Value(wxS("Other")), Text(wxS("$sy"))})->Execute(&actions);
    EXPECT_EQ(wxS("x! y"), name.GetValue());
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ElementActionTest, DataActionsReportWhatTheyCannotReach)
{
    ActionHandler bare;
    bare.SetErrorInterface(&sink);
    // "name" in the wrong case is not found.
    Make(ADD_DATA, {Text(wxS("name")), Text(wxS("a"))})->Execute(&actions);
    Make(SET_DATA, {Text(wxS("Nobody")), Text(wxS("a"))})->Execute(&actions);
    // The bare handler has no DataHandler. AddData reports this twice, the second time without the
    // colon.
    Make(ADD_DATA, {Text(wxS("Name")), Text(wxS("a"))})->Execute(&bare);
    Make(SET_DATA, {Text(wxS("Name")), Text(wxS("a"))})->Execute(&bare);
    EXPECT_EQ((Lines{"Execute AddData: Element Not Found.", "Execute SetData: Element Not Found.",
                     "Execute AddData: cant get DataHandler.", "Execute AddData cant get DataHandler.",
                     "Execute SetData: cant get DataHandler."}),
              sink.lines);
    // None of the four actions changed Name.
    EXPECT_EQ(wxS(""), name.GetValue());
}

TEST_F(ElementActionTest, ShowElementShowsOnlyForTrueAndGoesOnPastUnknownIDs)
{
    const struct {
        const char* mode;
        bool shown;
    } cases[] = {{"True", true}, {"true", false}, {"TRUE", false}, {"", false}, {"True", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        sink.lines.clear();
        // The missing ID in the middle is reported, and Box, listed after it, is still handled.
        Make(SHOW_ELEMENT, {Text(wxString::FromUTF8(c.mode)), Text(wxS("Panel")), Text(wxS("Missing")),
                            Text(wxS("Box"))})
            ->Execute(&actions);
        EXPECT_EQ(c.shown, panel.IsElementShown());
        EXPECT_EQ(c.shown, box.IsElementShown());
        EXPECT_EQ(Lines{"Execute ShowElement: Cant find Element: Missing"}, sink.lines);
    }
}

TEST_F(ElementActionTest, CloseFrameClosesFramesOnly)
{
    ActionHandler bare;
    Make(CLOSE_FRAME, {Text(wxS("Panel"))})->Execute(&actions);
    // The missing ID stops the action before it reaches Panel, since only one "not a frame" report
    // is expected.
    Make(CLOSE_FRAME, {Text(wxS("Nowhere")), Text(wxS("Panel"))})->Execute(&actions);
    Make(CLOSE_FRAME, {Text(wxS("Panel"))})->Execute(&bare);
    Make(CLOSE_FRAME, {})->Execute(&actions);
    EXPECT_EQ((Lines{"Execute CloseFrame: Element Panel is not a frame.",
                     "Execute CloseFrame: Cant find Element: Nowhere",
                     "Execute CloseFrame: GraphicHandler not set.",
                     "Execute CloseFrame: Action Requires Minimum 1 Parameters."}),
              sink.lines);
    // No call closed or hid Panel, because it is not a frame.
    EXPECT_TRUE(panel.IsElementShown());
}
