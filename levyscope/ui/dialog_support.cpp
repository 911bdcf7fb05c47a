#include "levyscope/ui/dialog_support.h"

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
    size.IncTo(control.GetBestSize());
    control.SetSize(size);
}
