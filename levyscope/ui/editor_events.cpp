/*
 * Gives the editors' own command event type its single definition.
 */
#include "levyscope/ui/editor_events.h"

wxDEFINE_EVENT(EVT_EDITOR_CHANGED, wxCommandEvent);
