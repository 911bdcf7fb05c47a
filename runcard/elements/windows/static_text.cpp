/*
 * Makes the fixed text with its starting text and sends each script Label to the text shown.
 */
#include "runcard/elements/windows/static_text.h"

StaticText::StaticText(wxWindow* parent, const wxString& id)
    : WindowElement(id, parent, wxID_ANY, wxS("StaticText"), wxDefaultPosition, wxDefaultSize, 0,
                    wxS("staticText"))
{
}

void StaticText::SetElementLabel(const wxString& label)
{
    SetLabel(label);
}
