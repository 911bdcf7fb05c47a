/*
 * Under wxTEST_DIALOG, OnInvoked receives the shown wxMessageDialog and copies its caption,
 * message, style and whether it had a parent into the caller's ShownBox. It then ends the dialog
 * as wxID_OK. The ShownBox is not owned and must outlive the expectation.
 */
#pragma once
// Answers an expected modal message box with OK and keeps what it showed.

#include <wx/msgdlg.h>
#include <wx/testing.h>

struct ShownBox {
    bool shown = false;
    wxString caption;
    wxString message;
    long style = 0;
    bool hasParent = true;
};

class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
public:
    explicit ExpectMessageBox(ShownBox* box) : m_box(box) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_box->shown = true;
        m_box->caption = dialog->GetCaption();
        m_box->message = dialog->GetMessage();
        m_box->style = dialog->GetMessageDialogStyle();
        m_box->hasParent = dialog->GetParent() != nullptr;
        return wxID_OK;
    }

private:
    ShownBox* m_box;
};
