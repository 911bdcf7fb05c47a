/*
 * Shows the map pictures that MapImage keeps and blends, in a scrolled window. Each highlighting
 * call records its arguments, reports the count to the host, lets go of the shown picture and
 * shows the blend MapImage returns. The shown picture is held as a wxImage. Painting turns only
 * the damaged part of it into a bitmap, and the whole bitmap is made only when asked for.
 * ToggleZoom flips the zoom and repeats the recorded highlighting.
 */
#include "levyscope/ui/map_panel.h"

#include <string>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/imagjpeg.h>
#include <wx/mstream.h>

#include "levyscope/data/binary_file.h"
#include "levyscope/ui/map_host.h"

wxBEGIN_EVENT_TABLE(MapPanel, wxScrolledWindow)
    EVT_PAINT(MapPanel::OnPaint)
    EVT_LEFT_UP(MapPanel::OnLeftUp)
    EVT_RIGHT_UP(MapPanel::OnRightUp)
    EVT_MOTION(MapPanel::OnMotion)
    EVT_KEY_DOWN(MapPanel::OnKeyDown)
wxEND_EVENT_TABLE()

wxString MapPanel::DefaultName()
{
    return wxS("scrolledWindow");
}

MapPanel::MapPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                   long style, const wxString& name)
    : wxScrolledWindow(parent, id, position, size, style, name)
{
    // The panel paints every pixel itself (the picture and the margins
    // beside it), so the toolkit need not erase first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

MapPanel::~MapPanel() = default;

void MapPanel::SetImages(const wxImage& fullMap, const wxImage& dataMap, const wxImage& overlay)
{
    map_.SetImages(fullMap, dataMap, overlay);
}

void MapPanel::ShowImage(const wxImage& image)
{
    int unitsX = 0, unitsY = 0, pixelsPerUnitX = 0, pixelsPerUnitY = 0;
    GetViewStart(&unitsX, &unitsY);
    GetScrollPixelsPerUnit(&pixelsPerUnitX, &pixelsPerUnitY);
    // Scroll position in pixels, e.g. view start (30, 12) in 10-pixel units gives (300, 120). It
    // is passed back as units below, so the same unit position stays in view.
    const int offsetX = unitsX * pixelsPerUnitX;
    const int offsetY = unitsY * pixelsPerUnitY;

    // Read before shownImage_ is replaced, so the size comparison below sees the old picture; with
    // no picture it is an empty size.
    const wxSize before = shownImage_.IsOk() ? shownImage_.GetSize() : wxSize();
    shownImage_ = image.IsOk() ? image : wxImage();
    // The cached bitmap belongs to the old picture; ShownBitmap rebuilds it only on demand.
    shownBitmap_ = wxBitmap();
    const int width = image.IsOk() ? image.GetWidth() : 0;
    const int height = image.IsOk() ? image.GetHeight() : 0;
    // Scroll bars change only with the picture's size (the zoom); setting
    // them again for every colouring costs the toolkit a layout pass.
    if (!scrollbarsSet_ || before != wxSize(width, height)) {
        // A 2500 x 1540 picture gives 250 x 154 units of 10 pixels.
        SetScrollbars(kScrollUnit, kScrollUnit, width / kScrollUnit, height / kScrollUnit,
                      offsetX / kScrollUnit, offsetY / kScrollUnit);
        scrollbarsSet_ = true;
    }
    Refresh();
}

void MapPanel::ShowBaseMap()
{
    ShowImage(map_.BasePicture());
}

const wxBitmap& MapPanel::ShownBitmap() const
{
    // Built once per shown picture and kept in the mutable member until ShowImage or ReleaseShown
    // clears it.
    if (!shownBitmap_.IsOk() && shownImage_.IsOk())
        shownBitmap_ = wxBitmap(shownImage_);
    return shownBitmap_;
}

void MapPanel::ReleaseShown()
{
    shownImage_ = wxImage();
    shownBitmap_ = wxBitmap();
}

bool MapPanel::SaveAsJpeg(const wxString& path)
{
    if (!shownImage_.IsOk())
        return false;
    // Registers a JPEG handler on the first save only; later calls find it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) {
        auto* handler = new wxJPEGHandler;
        handler->SetName(wxS("JPEG file"));
        handler->SetExtension(wxS("jpg"));
        handler->SetMimeType(wxS("image/jpeg"));
        wxImage::AddHandler(handler);
    }
    // Encoded in memory first, so that the user's file is only replaced by
    // a complete picture.
    wxMemoryOutputStream encoded;
    if (!wxImage(shownImage_).SaveFile(encoded, wxBITMAP_TYPE_JPEG))
        return false;
    std::string bytes(encoded.GetSize(), '\0');
    encoded.CopyTo(bytes.data(), bytes.size());
    return WriteFileAtomically(path, bytes);
}

void MapPanel::ShowCount(size_t count)
{
    // Without a host, nothing is reported.
    if (host_)
        host_->SetMapStatus(0, wxString::Format(wxS("%u Province should be marked."),
                                                static_cast<unsigned>(count)));
}

void MapPanel::ShowBlend(const wxImage& blended)
{
    if (host_)
        host_->SetMapGauge(100);
    ShowImage(blended);
}

void MapPanel::HighlightColours(const std::vector<Colour>& colours, const Colour& colour)
{
    // Recorded so that ToggleZoom can repeat this call.
    lastColours_ = colours;
    lastColour_ = colour;
    lastWasPerProvince_ = false;
    if (BeginHighlighting(colours.size()))
        ShowBlend(map_.BlendColours(colours, colour));
}

void MapPanel::HighlightProvinces(const HighlightList& highlights)
{
    lastHighlights_ = highlights;
    lastWasPerProvince_ = true;
    if (BeginHighlighting(highlights.size()))
        ShowBlend(map_.BlendProvinces(highlights));
}

bool MapPanel::BeginHighlighting(size_t count)
{
    ShowCount(count);
    // An empty list never reaches the blend, so ShowBlend is skipped and the gauge is not touched.
    if (count == 0) {
        // Nothing to blend: the plain picture, and the gauge stays as it is.
        ShowBaseMap();
        return false;
    }
    if (host_) {
        host_->SetMapGauge(0);
        host_->SetMapGauge(10);
    }
    // The blend may reuse the memory of the picture shown now.
    ReleaseShown();
    return true;
}

void MapPanel::ToggleZoom()
{
    // The zoom flips first, so the repeated highlighting blends on the new base picture.
    map_.SetZoomedOut(!map_.ZoomedOut());
    if (lastWasPerProvince_) {
        const HighlightList highlights = lastHighlights_;
        HighlightProvinces(highlights);
    } else {
        const std::vector<Colour> colours = lastColours_;
        const Colour colour = lastColour_;
        HighlightColours(colours, colour);
    }
}

void MapPanel::Render(wxDC& dc)
{
    // The client area in picture coordinates, offset by the current scroll position.
    RenderArea(dc, wxRect(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize()));
}

void MapPanel::RenderArea(wxDC& dc, const wxRect& area)
{
    if (!shownImage_.IsOk())
        return;
    const int width = shownImage_.GetWidth();
    const int height = shownImage_.GetHeight();
    const wxRect picture(0, 0, width, height);
    // Example: a 2500 x 1540 picture viewed through 800 x 600 at scroll (300, 120) gives part
    // (300, 120, 800, 600). Only that sub-image becomes a bitmap, drawn at (300, 120); when the
    // area covers the whole picture, the cached bitmap is drawn instead.
    const wxRect part = area.Intersect(picture);
    if (part == picture)
        dc.DrawBitmap(ShownBitmap(), 0, 0, false);
    else if (!part.IsEmpty())
        dc.DrawBitmap(wxBitmap(shownImage_.GetSubImage(part)), part.x, part.y, false);
    const wxSize window = GetSize();
    const wxColour background = GetBackgroundColour();
    dc.SetPen(wxPen(background));
    dc.SetBrush(wxBrush(background));
    // The background style leaves the window unerased, so the margins below and to the right of a
    // picture smaller than the window are filled here.
    if (height < window.y)
        dc.DrawRectangle(0, height, window.x, window.y - height);
    if (width < window.x)
        dc.DrawRectangle(width, 0, window.x - width, window.y);
}

void MapPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DoPrepareDC(dc);
    // The damaged region's bounding box is in window coordinates and is moved into picture
    // coordinates for RenderArea.
    const wxRect damaged = GetUpdateRegion().GetBox();
    RenderArea(dc, wxRect(CalcUnscrolledPosition(damaged.GetTopLeft()), damaged.GetSize()));
}
