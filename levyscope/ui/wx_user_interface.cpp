/*
 * A message kind becomes a message-box style. A progress dialog is wrapped in a reporter object,
 * and the dialog lives exactly as long as that object.
 */
#include "levyscope/ui/wx_user_interface.h"

#include <algorithm>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>

namespace {

long MessageStyle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return wxOK | wxICON_ERROR;
    case MessageKind::Warning:
        return wxOK | wxICON_WARNING;
    case MessageKind::Information:
        return wxOK | wxICON_INFORMATION;
    case MessageKind::Plain:
        break;
    }
    // Plain, and any value outside the listed cases, gets wxCENTRE instead of an icon flag.
    return wxOK | wxCENTRE;
}

class ProgressDialogReporter : public ProgressReporter {
public:
    // A range below 1 becomes 1. range_ is declared before dialog_, so it is already set when it
    // is passed to the dialog.
    ProgressDialogReporter(const wxString& title, const wxString& message, int range)
        : range_(std::max(range, 1)),
          dialog_(title, message, range_, nullptr,
                  wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_SMOOTH)
    {
    }

    void Update(int value) override
    {
        // The dialog refuses values outside its range; the model's steps are
        // meant as positions on the bar, so they are held to it.
        dialog_.Update(std::clamp(value, 0, range_));
    }

private:
    int range_;
    wxProgressDialog dialog_;
};

} // namespace

void WxUserInterface::ShowMessage(const wxString& text, const wxString& caption, MessageKind kind)
{
    wxMessageBox(text, caption, MessageStyle(kind));
}

std::unique_ptr<ProgressReporter> WxUserInterface::StartProgress(const wxString& title, const wxString& message,
                                                                 int range)
{
    // The caller owns the reporter, and destroying it destroys its dialog member.
    return std::make_unique<ProgressDialogReporter>(title, message, range);
}
