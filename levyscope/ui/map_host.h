#pragma once
// What the campaign map needs of the window that holds it: which view the
// View menu has selected, the status bar and the map gauge, the province
// selection and shortcut handlers, and the event handler that receives the
// map's selection events. The main window implements it; tests put a small
// recording host in its place.

#include <wx/string.h>

class MercenaryList;
class wxEvtHandler;
class wxKeyEvent;

// The radio items of the View menu that decide what a click on the map does.
constexpr int kUnitViewItem = 1052;
constexpr int kMercenaryViewItem = 1053;
constexpr int kPoolViewItem = 1057;

// Ids of the map's selection events (all of the combo-box selection type,
// the name in the event's string): the ids of the main window's mercenary
// and pool combo boxes, and the pool chosen by a left click.
constexpr int kMercenariesComboId = 2000;
constexpr int kPoolsComboId = 2002;
constexpr int kMapPoolChosenId = 2003;

class MapHost {
public:
    virtual ~MapHost() = default;

    // Whether the View menu's radio item with this id is the selected one.
    virtual bool IsViewSelected(int itemId) const = 0;

    // Field 0 takes general messages (the count of a colouring), field 1 the
    // selection on the map.
    virtual void SetMapStatus(int field, const wxString& text) = 0;

    // The gauge "MapGauge" in the status bar (0 to 100).
    virtual void SetMapGauge(int value) = 0;

    // A left click in the unit view picked this province (empty: none).
    virtual void OnProvinceSelected(const wxString& name) = 0;

    // A right click in the unit view changed where the current faction's
    // unit of this name can be recruited.
    virtual void AfterUnitChanged(const wxString& /*unitName*/) {}

    // Keys pressed over the map go to the main window's shortcuts.
    virtual void OnKeyUp(wxKeyEvent& event) = 0;

    // Receives the map's command events; they are processed synchronously,
    // so the handler has run when the sending click handler goes on.
    virtual wxEvtHandler* MapEventTarget() = 0;

    // The mercenary model (with its pools) that clicks in the pool and
    // mercenary views work on. None while the mercenary system is off or its
    // model has not been built; the model is rebuilt now and then, so the map
    // asks on every click.
    virtual MercenaryList* MercenaryModel() { return nullptr; }
};
