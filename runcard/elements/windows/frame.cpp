#include "runcard/elements/windows/frame.h"

#include "runcard/elements/windows/element_geometry.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>

using runcard::GeometryValue;

Frame::Frame(wxWindow* parent, const wxString& id)
    : RuncardFrame(parent, wxID_ANY, id, wxDefaultPosition, wxDefaultSize,
                   wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX)
{
    SetFrameID(id);
}

Frame::~Frame()
{
    LeaveGraphicElementHandler();
    SetTriggerHandler(nullptr);
}

bool Frame::SetParentWindow(wxWindow* parent)
{
    return Reparent(parent);
}

void Frame::SetX(int x)
{
    runcard::SetElementGeometry(this, GeometryValue::X, x);
}

wxString Frame::GetID() const
{
    return GetFrameID();
}

void Frame::SetID(const wxString& id)
{
    SetFrameID(id);
}

void Frame::SetY(int y)
{
    runcard::SetElementGeometry(this, GeometryValue::Y, y);
}

wxWindow* Frame::GetParentWindow() const
{
    return GetParent();
}

void Frame::SetHeight(int height)
{
    runcard::SetElementGeometry(this, GeometryValue::Height, height);
}

void Frame::SetWidth(int width)
{
    runcard::SetElementGeometry(this, GeometryValue::Width, width);
}

void Frame::SetElementLabel(const wxString& label)
{
    SetLabel(label);
}

void Frame::SetToolTip(const wxString& tip)
{
    runcard::SetElementToolTip(this, tip);
}

void Frame::SetElementValidator(const wxValidator&) {}

bool Frame::SetBackgroundColour(const wxColour& colour)
{
    return RuncardFrame::SetBackgroundColour(colour);
}

void Frame::SetElementForegroundColour(const wxColour& colour)
{
    SetForegroundColour(colour);
}

void Frame::SetImage(const wxString& fileName)
{
    // Read as an icon file only: the toolkit's own icon loading falls back
    // to any picture format.
    wxImage image;
    if (!image.LoadFile(fileName, wxBITMAP_TYPE_ICO))
        return;
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    SetIcon(icon);
}

bool Frame::IsElementShown() const
{
    return IsShown();
}

void Frame::SetElementShown(bool show)
{
    wxWindow::Show(show);
}
