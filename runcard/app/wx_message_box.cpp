/*
 * Shows the action's message box as the toolkit's modal dialog, without a parent window.
 */
#include "runcard/app/wx_message_box.h"

#include <wx/msgdlg.h>

void WxMessageBoxInterface::ShowMessageBox(const wxString& text, const wxString& caption,
                                           long style)
{
    wxMessageBox(text, caption, style, nullptr);
}
