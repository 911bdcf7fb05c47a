/*
 * Makes the group box with its starting caption and sends each script Label to that caption.
 */
#include "runcard/elements/windows/static_box.h"

StaticBox::StaticBox(wxWindow* parent, const wxString& id)
    : WindowElement(id, parent, wxID_ANY, wxS("StaticText"), wxDefaultPosition, wxDefaultSize, 0,
                    wxS("groupBox"))
{
}

void StaticBox::SetElementLabel(const wxString& label)
{
    SetLabel(label);
}
