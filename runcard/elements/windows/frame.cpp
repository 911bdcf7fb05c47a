/*
 * Builds the script's top-level frame with a caption, close box, system menu and minimize box, but
 * no resize border or maximize box. Its ID is both the title and the frame ID, which is kept
 * through SetFrameID.
 */
#include "runcard/elements/windows/frame.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>

Frame::Frame(wxWindow* parent, const wxString& id)
    : WindowElement(id, parent, wxID_ANY, id, wxDefaultPosition, wxDefaultSize,
                    wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX)
{
    SetFrameID(id);
}

Frame::~Frame()
{
    SetTriggerHandler(nullptr);
}

wxString Frame::GetID() const
{
    return GetFrameID();
}

void Frame::SetID(const wxString& id)
{
    SetFrameID(id);
}

void Frame::SetElementLabel(const wxString& label)
{
    SetLabel(label);
}

void Frame::SetElementValidator(const wxValidator&) {}

void Frame::SetImage(const wxString& fileName)
{
    // Read as an icon file only: the toolkit's own icon loading falls back
    // to any picture format.
    wxImage image;
    // A file that is missing or not in icon format leaves the current icon unchanged.
    if (!image.LoadFile(fileName, wxBITMAP_TYPE_ICO))
        return;
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    SetIcon(icon);
}
