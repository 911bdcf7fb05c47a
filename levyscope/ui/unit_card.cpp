/*
 * Loads a unit's card as a JPEG, registering the JPEG handler when none is present, and falls back
 * to the missing-unit card.
 */
#include "levyscope/ui/unit_card.h"

#include "levyscope/ui/unit_rows.h"

namespace {

void EnsureJpegHandler()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
}

bool LoadJpeg(const wxString& path, wxImage& card)
{
    // Loading into a local leaves the caller's image untouched when the file cannot be read.
    wxImage picture;
    if (!picture.LoadFile(path, wxBITMAP_TYPE_JPEG))
        return false;
    card = picture;
    return true;
}

} // namespace

bool LoadUnitCard(int edu, wxImage& card)
{
    EnsureJpegHandler();
    return LoadJpeg(UnitCardPath(edu), card) || LoadJpeg(MissingUnitCardPath(), card);
}
