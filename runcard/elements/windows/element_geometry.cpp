/*
 * Implements the shared geometry rule, the panel's available size and the tool-tip update on plain
 * toolkit windows.
 */
#include "runcard/elements/windows/element_geometry.h"

#include <wx/tooltip.h>
#include <wx/window.h>

namespace runcard {

void SetElementGeometry(wxWindow* window, GeometryValue which, int value, const wxSize& keptSize)
{
    // A window at (10, 20) sized 80x30 that is given a width of 200 is set to (10, 20, 200, 30):
    // only the chosen value changes.
    const wxPoint position = window->GetPosition();
    int x = position.x;
    int y = position.y;
    int width = keptSize.GetWidth();
    int height = keptSize.GetHeight();
    switch (which) {
    case GeometryValue::X:
        x = value;
        break;
    case GeometryValue::Y:
        y = value;
        break;
    case GeometryValue::Width:
        width = value;
        break;
    case GeometryValue::Height:
        height = value;
        break;
    }
    window->SetSize(x, y, width, height, wxSIZE_AUTO);
}

void SetElementGeometry(wxWindow* window, GeometryValue which, int value)
{
    SetElementGeometry(window, which, value, window->GetSize());
}

void GetAvailableSize(const wxWindow* window, int* width, int* height)
{
    const wxWindow* parent = window->GetParent();
    const wxSize size = parent ? parent->GetVirtualSize() : window->GetSize();
    if (width)
        *width = size.GetWidth();
    if (height)
        *height = size.GetHeight();
}

wxSize GetAvailableSize(const wxWindow* window)
{
    int width = 0;
    int height = 0;
    // The values start at zero, but the call writes both, because both pointers are given.
    GetAvailableSize(window, &width, &height);
    return wxSize(width, height);
}

void SetElementToolTip(wxWindow* window, const wxString& tip)
{
    // Reuses an existing tip object rather than replacing it; the window takes ownership of a new
    // one.
    if (wxToolTip* existing = window->GetToolTip())
        existing->SetTip(tip);
    else
        window->SetToolTip(new wxToolTip(tip));
}

} // namespace runcard
