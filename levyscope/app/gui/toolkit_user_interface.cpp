/*
 * Routes the model's messages and progress to the toolkit. ShowMessage turns the kind into a
 * message box style and shows a centred box with no parent. StartProgress hands back a reporter
 * that holds its own progress dialog, so the dialog lasts exactly as long as the reporter.
 * InstallToolkitUserInterface makes one function-local instance current.
 */
#include "levyscope/app/gui/toolkit_user_interface.h"

#include <wx/msgdlg.h>
#include <wx/progdlg.h>

namespace {

class DialogProgress : public ProgressReporter {
public:
    // Application-modal, so the program's other windows stay disabled while the reporter lives;
    // auto-hide hides the dialog once Update reaches the range.
    DialogProgress(const wxString& title, const wxString& message, int range)
        : dialog_(title, message, range, nullptr, wxPD_APP_MODAL | wxPD_AUTO_HIDE)
    {
    }
    void Update(int value) override { dialog_.Update(value); }

private:
    wxProgressDialog dialog_;
};

} // namespace

long MessageBoxStyle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return wxOK | wxICON_ERROR;
    case MessageKind::Warning: return wxOK | wxICON_WARNING;
    case MessageKind::Information: return wxOK | wxICON_INFORMATION;
    case MessageKind::Plain: break;
    }
    return wxOK;
}

void ToolkitUserInterface::ShowMessage(const wxString& text, const wxString& caption,
                                       MessageKind kind)
{
    wxMessageBox(text, caption, MessageBoxStyle(kind) | wxCENTRE, nullptr);
}

std::unique_ptr<ProgressReporter> ToolkitUserInterface::StartProgress(const wxString& title,
                                                                      const wxString& message,
                                                                      int range)
{
    return std::make_unique<DialogProgress>(title, message, range);
}

void InstallToolkitUserInterface()
{
    // Static, so the pointer handed to SetCurrentUi stays valid until the program ends.
    static ToolkitUserInterface ui;
    SetCurrentUi(&ui);
}
