/*
 * Helpers for hiding reusable dialogs, enlarging controls to fit their text, and matching a
 * read-only combo box's text to its selection.
 */
#include "levyscope/ui/dialog_support.h"

#include <wx/combobox.h>
#include <wx/dialog.h>

void HideReusableDialog(wxDialog& dialog)
{
    if (dialog.IsModal())
        dialog.EndModal(wxID_CANCEL);
    else
        dialog.Hide();
}

void GrowToFitText(wxWindow& control)
{
    wxSize size = control.GetSize();
    // IncTo only grows, so a 48 x 21 control whose best size is 55 x 19 becomes 55 x 21.
    size.IncTo(control.GetBestSize());
    control.SetSize(size);
}

void ShowNoEntry(wxComboBox& combo)
{
    combo.SetSelection(wxNOT_FOUND);
    combo.ChangeValue(wxString());
}

void ShowEntry(wxComboBox& combo, const wxString& text)
{
    const int index = combo.FindString(text, true);
    if (index == wxNOT_FOUND)
        ShowNoEntry(combo);
    else
        combo.SetSelection(index);
}
