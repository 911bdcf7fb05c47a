// The model's message boxes and progress displays through the toolkit: the
// box's text, caption and icon per kind, answered as a user would, and a
// real progress dialog that moves, hides at its end and closes with its
// reporter.
#include <functional>
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/progdlg.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include "gui_test.h"
#include "levyscope/ui/wx_user_interface.h"

namespace {

struct SeenBox {
    wxString message;
    wxString caption;
    long style = 0;
};

// Answers the expected message box with OK and notes what it showed.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
public:
    explicit ExpectMessageBox(SeenBox& seen) : seen_(&seen) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        seen_->message = dialog->GetMessage();
        seen_->caption = dialog->GetTitle();
        seen_->style = dialog->GetMessageDialogStyle();
        return wxID_OK;
    }

private:
    SeenBox* seen_;
};

TEST(WxUserInterface, MessageBoxesShowTextCaptionAndTheKindsIcon)
{
    const struct {
        MessageKind kind;
        long icon;
    } cases[] = {
        {MessageKind::Error, wxICON_ERROR},
        {MessageKind::Warning, wxICON_WARNING},
        {MessageKind::Information, wxICON_INFORMATION},
    };
    WxUserInterface ui;
    for (const auto& c : cases) {
        SeenBox seen;
        wxTEST_DIALOG(ui.ShowMessage(wxS("Couldnt save file."), wxS("Error!"), c.kind),
                      ExpectMessageBox(seen));
        EXPECT_EQ("Couldnt save file.", seen.message.utf8_string());
        EXPECT_EQ("Error!", seen.caption.utf8_string());
        EXPECT_TRUE(seen.style & wxOK);
        EXPECT_EQ(c.icon, seen.style & wxICON_MASK) << static_cast<int>(c.kind);
    }

    // A plain box: OK, centred, neither an error nor a warning.
    SeenBox seen;
    wxTEST_DIALOG(ui.ShowMessage(wxS("First select unit!"), wxS("Message"), MessageKind::Plain),
                  ExpectMessageBox(seen));
    EXPECT_EQ("First select unit!", seen.message.utf8_string());
    EXPECT_EQ("Message", seen.caption.utf8_string());
    EXPECT_TRUE(seen.style & wxOK);
    EXPECT_TRUE(seen.style & wxCENTRE);
    EXPECT_FALSE(seen.style & (wxICON_ERROR | wxICON_WARNING));
}

wxProgressDialog* FindProgressDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxProgressDialog*>(window))
            if (!dialog->IsBeingDeleted())
                return dialog;
    return nullptr;
}

template <typename T>
T* FindChild(wxWindow& parent, const std::function<bool(T&)>& match)
{
    for (wxWindow* child : parent.GetChildren()) {
        if (auto* control = dynamic_cast<T*>(child); control && match(*control))
            return control;
        if (T* found = FindChild<T>(*child, match))
            return found;
    }
    return nullptr;
}

TEST(WxUserInterface, ProgressDialogMovesAndClosesWithItsReporter)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("main"));
    frame->Show();
    guitest::PumpEvents();
    WxUserInterface ui;
    {
        auto progress = ui.StartProgress(wxS("Database Interaction."), wxS("Getting data..."), 100);
        guitest::PumpEvents();
        wxProgressDialog* dialog = FindProgressDialog();
        ASSERT_NE(nullptr, dialog);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ("Database Interaction.", dialog->GetTitle().utf8_string());
        EXPECT_EQ("Getting data...", dialog->GetMessage().utf8_string());
        EXPECT_EQ(100, dialog->GetRange());
        EXPECT_EQ(nullptr, dialog->GetParent());
        // Application-modal: the other windows wait.
        EXPECT_FALSE(frame->IsEnabled());
        // Elapsed time shown, a smooth bar.
        EXPECT_NE(nullptr, FindChild<wxStaticText>(*dialog, [](wxStaticText& text) {
                      return text.GetLabel().StartsWith(wxS("Elapsed time"));
                  }));
        wxGauge* bar = FindChild<wxGauge>(*dialog, [](wxGauge&) { return true; });
        ASSERT_NE(nullptr, bar);
        EXPECT_TRUE(bar->HasFlag(wxGA_SMOOTH));

        progress->Update(40);
        EXPECT_EQ(40, dialog->GetValue());
        // Beyond the range the bar stands at its end, and reaching the end
        // hides the dialog.
        progress->Update(250);
        guitest::PumpEvents();
        EXPECT_EQ(100, dialog->GetValue());
        EXPECT_FALSE(dialog->IsShown());
    }
    guitest::PumpEvents();
    EXPECT_EQ(nullptr, FindProgressDialog());
    EXPECT_TRUE(frame->IsEnabled());

    // A reporter dropped halfway closes its dialog as well.
    {
        auto progress = ui.StartProgress(wxS("Performing some operation"), wxS("Loading data..."), 10);
        progress->Update(3);
        guitest::PumpEvents();
        ASSERT_NE(nullptr, FindProgressDialog());
        EXPECT_TRUE(FindProgressDialog()->IsShown());
        EXPECT_FALSE(frame->IsEnabled());
    }
    guitest::PumpEvents();
    EXPECT_EQ(nullptr, FindProgressDialog());
    EXPECT_TRUE(frame->IsEnabled());
    frame->Destroy();
    guitest::PumpEvents();
}

} // namespace
