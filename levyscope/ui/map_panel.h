#pragma once
// The campaign map window: a scrolled window that shows the map picture,
// colours provinces from highlight lists, and turns clicks into selections.
// The pictures themselves are MapImage's work; this class adds the shown
// bitmap, scrolling, the remembered last highlighting for "Zoom Out", the
// status text and gauge, and the mouse and key handling. What it needs of the
// main window goes through MapHost.

#include <vector>
#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include "levyscope/data/colour.h"
#include "levyscope/data/map_view.h"
#include "levyscope/data/province_highlight.h"
#include "levyscope/ui/map_image.h"

class MapHost;
class ProvinceList;
class UnitCatalog;
class wxDC;

class MapPanel : public wxScrolledWindow, public MapView {
public:
    // How the main window lays the map out: its window id, and scroll bars of
    // 10-pixel units over a 2500 x 1540 picture until the first picture is
    // shown (which resets them to the picture's size).
    static constexpr int kWindowId = 1006;
    static constexpr int kScrollUnit = 10;
    static constexpr int kInitialUnitsX = 250;
    static constexpr int kInitialUnitsY = 154;
    static wxString DefaultName();

    MapPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
             long style = wxHSCROLL | wxVSCROLL, const wxString& name = DefaultName());
    ~MapPanel() override;

    void SetHost(MapHost* host) { host_ = host; }
    void SetProvinces(const ProvinceList* provinces) { map_.SetProvinces(provinces); }
    void SetUnitCatalog(UnitCatalog* catalog) { unitCatalog_ = catalog; }

    // Right clicks act only in edit mode; the main window's Edit Mode
    // switches it.
    void SetEditMode(bool on) { editMode_ = on; }
    bool EditMode() const { return editMode_; }

    // Keeps the three pictures and makes the half map; shows nothing. An
    // overlay that is not IsOk() means there is none.
    void SetImages(const wxImage& fullMap, const wxImage& dataMap, const wxImage& overlay);
    // Shows the image: the scroll bars take its size and keep their
    // position in units, so after a zoom the same unit position is shown.
    void ShowImage(const wxImage& image);
    // The plain base picture; the remembered highlighting stays for the
    // next zoom.
    void ShowBaseMap();
    // Writes what is on screen as a JPEG file; false when nothing has been
    // shown or the file could not be written.
    bool SaveAsJpeg(const wxString& path);

    int ProvinceAt(unsigned x, unsigned y) const { return map_.ProvinceAt(x, y); }
    wxString ProvinceNameAt(unsigned x, unsigned y) const { return map_.ProvinceNameAt(x, y); }

    void SetTransparency(float transparency) { map_.SetTransparency(transparency); }
    float Transparency() const { return map_.Transparency(); }

    // Colours every province whose identifying colour is listed in one
    // colour, or each listed province in its own colour, and remembers the
    // call for the next zoom.
    void HighlightColours(const std::vector<Colour>& colours, const Colour& colour) override;
    void HighlightProvinces(const HighlightList& highlights) override;
    // Switches between the full and the half-size map and repeats the last
    // highlighting on the new base picture.
    void ToggleZoom();
    bool ZoomedOut() const { return map_.ZoomedOut(); }

    // The picture on screen. Only the part in view is turned into a bitmap
    // when the window paints: a whole 2500 x 1540 bitmap costs several
    // times the blend that made the picture.
    const wxImage& ShownImage() const { return shownImage_; }
    // The whole picture as a bitmap, made when first asked for.
    const wxBitmap& ShownBitmap() const;
    // Draws the part of the picture in view and fills what it leaves of the
    // window with the background colour; dc must be prepared for scrolling
    // (DoPrepareDC).
    void Render(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    // The pixel of the shown picture under a mouse event.
    wxPoint PicturePoint(const wxMouseEvent& event) const;
    void ShowBlend(const wxImage& blended);
    // Lets go of the shown picture before a blend, so that the blend can
    // write its result into the same pixels instead of fresh memory.
    void ReleaseShown();
    // Draws the part of the picture inside area (picture coordinates).
    void RenderArea(wxDC& dc, const wxRect& area);
    void ShowCount(size_t count);
    // The steps both highlightings share before their blend; false when the
    // list is empty and the plain picture was shown instead.
    bool BeginHighlighting(size_t count);
    void ToggleUnitProvince(int province);
    // A selection event to the main window, handled before this returns.
    void SendSelection(int id, const wxString& name);

    MapImage map_;
    wxImage shownImage_;
    mutable wxBitmap shownBitmap_;
    bool scrollbarsSet_ = false;
    bool editMode_ = false;
    MapHost* host_ = nullptr;
    UnitCatalog* unitCatalog_ = nullptr;

    HighlightList lastHighlights_;
    std::vector<Colour> lastColours_;
    Colour lastColour_;
    bool lastWasPerProvince_ = true;

    wxPoint lastMotion_{0, 0};

    wxDECLARE_EVENT_TABLE();
};
