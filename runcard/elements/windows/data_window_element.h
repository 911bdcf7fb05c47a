#pragma once
// What the window elements that hold a value (text, combo and check boxes)
// share beyond WindowElement: one ID for both the GUIInterface and the
// DataInterface, a trigger handler that their events fire, and leaving the
// data registry when they are destroyed. The values themselves are each
// class's own.

#include "runcard/elements/data_interface.h"
#include "runcard/elements/trigger_interface.h"
#include "runcard/elements/windows/window_element.h"
#include "runcard/script/trigger_handler.h"

#include <utility>
#include <wx/event.h>

// The interfaces come before the control among the bases, so they exist
// before the control is made and outlive it.
template <class Control>
class DataWindowElement : public DataInterface, public TriggerInterface, public WindowElement<Control> {
public:
    template <class... ControlArgs>
    explicit DataWindowElement(const wxString& id, ControlArgs&&... controlArgs)
        : WindowElement<Control>(id, std::forward<ControlArgs>(controlArgs)...)
    {
    }

    // The data registry first, then (in WindowElement) the window registry;
    // the control's last events fire nothing.
    ~DataWindowElement() override
    {
        LeaveDataHandler();
        SetTriggerHandler(nullptr);
    }

    // The one ID of both interfaces.
    wxString GetID() const override { return WindowElement<Control>::GetID(); }
    void SetID(const wxString& id) override { WindowElement<Control>::SetID(id); }

protected:
    // Event handlers for the element classes' event tables: each fires the
    // element's trigger for its event and nothing else; the event is not
    // passed on to the parent windows.
    void OnSelectionChanged(wxCommandEvent&) { Fire(SELECTION_CHANGED); }
    void OnTextChanged(wxCommandEvent&) { Fire(TEXT_CHANGED); }

private:
    void Fire(TriggerEvent event)
    {
        if (m_triggerHandler)
            m_triggerHandler->Fire(GetID(), event);
    }
};
