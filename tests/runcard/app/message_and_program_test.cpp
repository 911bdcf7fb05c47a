// "MessageBox" through the toolkit's modal message box (answered with
// wx/testing.h) and "RunProgram" starting a real program that records its
// arguments.
#include "expect_message_box.h"
#include "gui_test.h"
#include "runcard/app/wx_message_box.h"
#include "script_fixture.h"
#include "temp_dir.h"

#include <filesystem>
#include <wx/msgdlg.h>
#include <wx/testing.h>

class MessageBoxTest : public ScriptTest {
protected:
    // The script's MessageBox actions go through the real toolkit box, which wxTEST_DIALOG answers
    // in each test.
    MessageBoxTest() { actions.SetMessageBoxInterface(&box); }
    WxMessageBoxInterface box;
};

TEST_F(MessageBoxTest, KindChoosesTheIconAndOnlyOKIsOffered)
{
    // The third text chooses the icon. Only the exact upper-case words ERROR, QUESTION and
    // INFORMATION select their icons; any other word, an empty text or no third text gives a
    // warning icon, and a fourth text is ignored.
    const struct {
        std::vector<const char*> texts;
        long style;
    } cases[] = {
        {{"Caption", "Text", "ERROR"}, wxOK | wxICON_ERROR},
        {{"Caption", "Text", "QUESTION"}, wxOK | wxICON_QUESTION},
        {{"Caption", "Text", "INFORMATION"}, wxOK | wxICON_INFORMATION},
        {{"Caption", "Text", "error"}, wxOK | wxICON_WARNING},
        {{"Caption", "Text", ""}, wxOK | wxICON_WARNING},
        {{"Caption", "Text"}, wxOK | wxICON_WARNING},
        {{"Caption", "Text", "ERROR", "ignored"}, wxOK | wxICON_ERROR},
    };
    // Fixes the numeric values the toolkit gives these style pairs, so a change in the flag values
    // shows up here rather than as an unexplained style mismatch inside the loop.
    EXPECT_EQ(0x204, wxOK | wxICON_ERROR);
    EXPECT_EQ(0x104, wxOK | wxICON_WARNING);
    for (const auto& c : cases) {
        // Each case is traced by its kind word, or as "two texts" when there is no third text.
        SCOPED_TRACE(c.texts.size() > 2 ? c.texts[2] : "two texts");
        Action* action = Make(MESSAGE_BOX, {});
        for (const char* text : c.texts)
            action->AddParameter(Text(wxString::FromUTF8(text)));
        ShownBox shown;
        wxTEST_DIALOG(action->Execute(&actions), ExpectMessageBox(&shown));
        EXPECT_TRUE(shown.shown);
        EXPECT_EQ(wxS("Caption"), shown.caption);
        EXPECT_EQ(wxS("Text"), shown.message);
        EXPECT_EQ(c.style, shown.style);
        // The box is shown without a parent window.
        EXPECT_FALSE(shown.hasParent);
    }
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(MessageBoxTest, EmptySlotsGiveEmptyTexts)
{
    Action* action = Make(MESSAGE_BOX, {});
    // A null parameter in the caption slot gives an empty caption, and the message is still taken
    // from the second slot.
    action->AddParameter(nullptr);
    action->AddParameter(Text(wxS("Only the text")));
    ShownBox shown;
    wxTEST_DIALOG(action->Execute(&actions), ExpectMessageBox(&shown));
    EXPECT_EQ(wxS(""), shown.caption);
    EXPECT_EQ(wxS("Only the text"), shown.message);
    EXPECT_EQ(wxOK | wxICON_WARNING, shown.style);
}

class RunProgramTest : public ScriptTest {
protected:
    RunProgramTest()
    {
        // Writes each argument on a line of its own into record.out.
        TempDir::WriteFile(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.part\"\n"
                                    "mv \"$0.part\" \"$0.out\"\n");
        // Makes the script executable by its owner only.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    void Run(std::initializer_list<std::string> texts)
    {
        Action* action = Make(RUN_PROGRAM, {});
        // The parameter count is declared before the texts are added.
        action->SetParameterCount(static_cast<unsigned>(texts.size()));
        for (const std::string& text : texts)
            action->AddParameter(Text(wxString::FromUTF8(text)));
        action->Execute(&actions);
    }
    // The arguments the program recorded, once it has finished.
    std::string Recorded()
    {
        EXPECT_TRUE(guitest::WaitUntil([&] { return std::filesystem::exists(program + ".out"); }, 10000));
        std::string recorded = TempDir::ReadFile(program + ".out");
        std::filesystem::remove(program + ".out");
        return recorded;
    }

    TempDir dir;
    const std::string program = dir / "record";
};

TEST_F(RunProgramTest, StartsTheProgramWithItsArgumentsWithoutAShell)
{
    const struct {
        const char* name;
        std::vector<std::string> texts;
        std::string recorded;
    } cases[] = {
        {"blanks from $s", {program, "$sfirst$ssecond"}, "first\nsecond\n"},
        {"quotes group words", {program + " \"two words\" x"}, "two words\nx\n"},
        {"no shell", {program + " a && touch " + dir / "marker"}, "a\n&&\ntouch\n" + dir / "marker" + "\n"},
        {"no arguments", {program}, ""},
    };
    // A "$s" inside a text stands for a blank, double quotes keep words together, and "&&" is
    // passed on as an argument rather than run; the marker check after the loop confirms that
    // nothing was run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Action* action = Make(RUN_PROGRAM, {});
        action->SetParameterCount(static_cast<unsigned>(c.texts.size()));
        for (const std::string& text : c.texts)
            action->AddParameter(Text(wxString::FromUTF8(text)));
        action->Execute(&actions);
        EXPECT_EQ(c.recorded, Recorded());
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "marker"));
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(RunProgramTest, FindsProgramsOnThePath)
{
    // "touch$s<path>" is split at the "$s" into a program name without a folder, which must be
    // found on the search path, and its one argument.
    Run({"touch$s" + dir / "made"});
    EXPECT_TRUE(guitest::WaitUntil([&] { return std::filesystem::exists(dir / "made"); }, 10000));
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(RunProgramTest, ReportsWhatCannotBeStarted)
{
    TempDir::WriteFile(dir / "plain.txt", "not a program");
    // With two texts and no "$s" between them, the report names the two texts joined without a
    // blank, so no program is started.
    Run({program, "arg"});
    Run({dir / "plain.txt"});
    Run({"no-such-program-anywhere"});
    Run({""});
    // With no parameter at all, the action reports the required minimum instead of trying to start
    // anything.
    Make(RUN_PROGRAM, {})->Execute(&actions);
    EXPECT_EQ((Lines{"RunProgram: Cant start program: " + program + "arg",
                     "RunProgram: Cant start program: " + dir / "plain.txt",
                     "RunProgram: Cant start program: no-such-program-anywhere",
                     "RunProgram: Cant start program: ",
                     "RunProgram Action requires minimum 1 parameter: program path"}),
              sink.lines);
}
