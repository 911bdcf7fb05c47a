#pragma once
// The command events that the two mercenary editor windows send to their
// parent, the main window, synchronously through the
// parent's event processing, with a pool or mercenary name (or nothing) as
// the event's string. Ids 0 to 5 are of the toolkit's combo-box selection
// type, ids 6 and 7 of the program's own type EVT_EDITOR_CHANGED. The map's
// own ids (2000, 2002, 2003) are in map_host.h.
//
// In an event table:
//   EVT_COMBOBOX(EDITOR_POOL_CHOSEN, Frame::OnPoolSelected)
//   EVT_COMMAND(EDITOR_POOL_NAMES_CHANGED, EVT_EDITOR_CHANGED, Frame::OnPoolNamesChanged)

#include <wx/event.h>

enum EditorEventId {
    EDITOR_POOL_CHOSEN = 0,               // a pool chosen in the pool editor (its name)
    EDITOR_MERCENARY_CHOSEN = 1,          // a mercenary chosen in the mercenary editor (its name)
    EDITOR_OPEN_POOL = 2,                 // double click on a pool name (that name)
    EDITOR_OPEN_MERCENARY = 3,            // double click on a mercenary name (that name)
    EDITOR_MERCENARY_VALUES_CHANGED = 4,  // values edited or entries deleted in the mercenary editor
    EDITOR_POOL_VALUES_CHANGED = 5,       // values edited or entries deleted in the pool editor
    EDITOR_MERCENARY_NAMES_CHANGED = 6,   // mercenaries added, renamed or deleted (EVT_EDITOR_CHANGED)
    EDITOR_POOL_NAMES_CHANGED = 7,        // pools added, renamed or deleted (EVT_EDITOR_CHANGED)
};

// The program's own command event type, taken once at start-up.
wxDECLARE_EVENT(EVT_EDITOR_CHANGED, wxCommandEvent);
