/*
 * Builds the script's push button on the toolkit's button and turns each click into the
 * ButtonPressed trigger for its ID.
 */
#include "runcard/elements/windows/button.h"

#include "runcard/script/trigger_handler.h"

wxBEGIN_EVENT_TABLE(Button, wxButton)
    EVT_BUTTON(wxID_ANY, Button::OnClick)
wxEND_EVENT_TABLE()

Button::Button(wxWindow* parent, const wxString& id)
    : WindowElement(id, parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                    wxDefaultValidator, wxS("button"))
{
}

Button::~Button()
{
    // Unhooked first, so no click handled after this point fires a trigger.
    SetTriggerHandler(nullptr);
}

void Button::SetElementLabel(const wxString& label)
{
    SetLabel(label);
}

void Button::OnClick(wxCommandEvent&)
{
    if (m_triggerHandler)
        m_triggerHandler->Fire(GetID(), BUTTON_PRESSED);
}
