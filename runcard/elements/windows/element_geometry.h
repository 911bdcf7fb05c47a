#pragma once
// The position and size rule behind GUIInterface's SetX, SetY, SetWidth and
// SetHeight, the same in every window element: take the window's current
// position (a child's relative to its parent's client area, a frame's on
// the screen) and the size the element keeps, replace the one value, and set
// all four at once with the toolkit's auto-size flag, so that a width or
// height of -1 takes the window's best size and an x or y of -1 keeps the
// current one.

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

namespace runcard {

enum class GeometryValue { X, Y, Width, Height };

// The kept size is the window's own full size for every element but a
// panel, which keeps its available size (GetAvailableSize).
void SetElementGeometry(wxWindow* window, GeometryValue which, int value, const wxSize& keptSize);
void SetElementGeometry(wxWindow* window, GeometryValue which, int value);

// A panel's available size: its parent's virtual size (in each direction
// the larger of the parent's client size and a virtual size given to it),
// or its own full size without a parent. Either result may be left out.
void GetAvailableSize(const wxWindow* window, int* width, int* height);
wxSize GetAvailableSize(const wxWindow* window);

// The tool tip of every window element: the window's tool tip gets the
// text, or one with the text is made; an empty text gives an empty tip.
void SetElementToolTip(wxWindow* window, const wxString& tip);

} // namespace runcard
