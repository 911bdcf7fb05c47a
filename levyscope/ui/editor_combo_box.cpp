#include "levyscope/ui/editor_combo_box.h"

#include <wx/menu.h>

wxBEGIN_EVENT_TABLE(EditorComboBox, wxComboBox)
    EVT_RIGHT_UP(EditorComboBox::OnRightUp)
    EVT_CONTEXT_MENU(EditorComboBox::OnContextMenu)
wxEND_EVENT_TABLE()

EditorComboBox::EditorComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& position, const wxSize& size, int count,
                               const wxString choices[], long style, const wxValidator& validator,
                               const wxString& name)
    : wxComboBox(parent, id, value, position, size, count, choices, style, validator, name)
{
}

void EditorComboBox::OnRightUp(wxMouseEvent& event)
{
    if (!popupMenu_)
        return;
    PopupMenu(popupMenu_, event.GetPosition());
    event.Skip();
}

void EditorComboBox::OnContextMenu(wxContextMenuEvent& event)
{
    // Handled here, so that GTK does not open its own menu of the text entry
    // inside the combo box (cut, copy, paste...), which would also take the
    // pointer and swallow the mouse-up. A right click opens the popup menu on
    // the mouse-up; the keyboard's menu key (no mouse position) opens it here.
    if (popupMenu_ && event.GetPosition() == wxDefaultPosition)
        PopupMenu(popupMenu_);
}
