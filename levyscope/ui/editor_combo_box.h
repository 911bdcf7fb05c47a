#pragma once
// EditorComboBox: the mercenary editor's read-only list of pool
// or mercenary names. It can carry a popup menu (not owned) that opens on a
// right click; the editor sets it while editable ("Add", "Rename", "Delete")
// and clears it while read-only. The menu's commands reach the editor through
// the parent chain as menu events.
//
// GTK (checked with real clicks under Xvfb): a right click on the read-only
// combo box reaches the control as mouse-down, context-menu event and
// mouse-up. The menu opens on the mouse-up. The context-menu
// event (sent on the mouse-down) is taken here: left unhandled, GTK opens the
// menu of the text entry inside the combo box ("Cut", "Copy", "Paste"...),
// which takes the pointer, so that the next right click only closes it. The
// keyboard's menu key, which sends only the context-menu event, opens the
// popup menu too.

#include <wx/combobox.h>

class wxMenu;

class EditorComboBox : public wxComboBox {
public:
    EditorComboBox(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   int count = 0, const wxString choices[] = nullptr, long style = 0,
                   const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxS("ComboControl"));

    void SetPopupMenu(wxMenu* menu) { popupMenu_ = menu; }
    wxMenu* AttachedMenu() const { return popupMenu_; }

private:
    void OnRightUp(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    wxMenu* popupMenu_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
