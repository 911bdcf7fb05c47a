// The map window under Xvfb: what it shows for each highlighting, the status
// text and gauge it reports to the main window, zoom, clicks, panning, keys,
// painting and the JPEG export, driven through real toolkit events.
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/imagjpeg.h>

#include "gui_test.h"
#include "levyscope/data/province_list.h"
#include "levyscope/ui/map_host.h"
#include "levyscope/ui/map_panel.h"
#include "map_pictures.h"
#include "temp_dir.h"

using maptest::CompareImages;
using maptest::PixelAt;
using maptest::SetPixel;

namespace {

// Records every report the map makes to its host, in arrival order, so tests can check status,
// gauge, selections and keys.
class RecordingHost : public MapHost {
public:
    // Defaults to the unit view, where a left click reports a province name.
    int selectedView = kUnitViewItem;
    // Keeps the last text set for each status field.
    std::map<int, wxString> status;
    // Every gauge value, in order.
    std::vector<int> gauge;
    // Names passed to OnProvinceSelected; an empty name is a click that matched no province.
    std::vector<wxString> selections;
    std::vector<std::pair<int, int>> keys;  // key code, modifiers
    wxEvtHandler events;

    bool IsViewSelected(int itemId) const override { return itemId == selectedView; }
    void SetMapStatus(int field, const wxString& text) override { status[field] = text; }
    void SetMapGauge(int value) override { gauge.push_back(value); }
    void OnProvinceSelected(const wxString& name) override { selections.push_back(name); }
    void OnKeyUp(wxKeyEvent& event) override
    {
        keys.emplace_back(event.GetKeyCode(), event.GetModifiers());
    }
    wxEvtHandler* MapEventTarget() override { return &events; }
};

// Added in this order, so these are province indices 0, 1 and 2.
const Colour kA(50, 60, 70);
const Colour kB(90, 90, 90);
const Colour kC(200, 10, 10);

class MapPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, wxS("map"), wxDefaultPosition, wxSize(420, 320));
        frame_->Show();
        provinces_.Add(wxS("Alpha"), kA);
        provinces_.Add(wxS("Beta"), kB);
        provinces_.Add(wxS("Gamma"), kC);
        // Frame and provinces exist before the first panel is made.
        panel_ = MakePanel();
    }

    void TearDown() override
    {
        frame_->Destroy();
        guitest::PumpEvents();
    }

    // Creates a panel wired to the fixture's host and provinces, and pumps events so it is laid
    // out. Tests destroy and recreate panel_ through this to start each case without earlier zoom,
    // scroll or highlighting.
    MapPanel* MakePanel()
    {
        auto* panel = new MapPanel(frame_, MapPanel::kWindowId, wxPoint(0, 0), wxSize(300, 200));
        panel->SetHost(&host_);
        panel->SetProvinces(&provinces_);
        guitest::PumpEvents();
        return panel;
    }

    // A 120 x 80 map over a 60 x 40 data map: Alpha, Beta and Gamma in
    // vertical bands with a black border column and a white patch, and an
    // overlay with a few labels.
    void SetSmallScene()
    {
        // A fixed seed makes the noise picture the same on every run.
        std::mt19937 random(11);
        full_ = maptest::NoiseImage(random, 120, 80);
        data_ = wxImage(60, 40, false);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                SetPixel(data_, x, y, x < 20 ? kA : x == 20 ? Colour(0, 0, 0) : x < 40 ? kB : kC);
        // A white 6 x 5 patch inside Gamma's band, a colour that matches no province.
        data_.SetRGB(wxRect(45, 30, 6, 5), 255, 255, 255);
        overlay_ = maptest::SolidImage(120, 80, Colour(255, 255, 255));
        overlay_.SetRGB(wxRect(10, 10, 30, 4), 0, 0, 0);
        overlay_.SetRGB(wxRect(70, 50, 12, 3), 20, 30, 40);
        panel_->SetImages(full_, data_, overlay_);
        // The same 0.5 transparency the reference blends use.
        panel_->SetTransparency(0.5f);
    }

    // The zoomed-out picture: the full map scaled to half size, 60 x 40.
    wxImage Half() const
    {
        return full_.Scale(full_.GetWidth() / 2, full_.GetHeight() / 2, wxIMAGE_QUALITY_HIGH);
    }
    // Reference image for a province highlighting. Zoomed out, it uses the half picture and no
    // overlay.
    wxImage ExpectedProvinces(bool zoomedOut, const HighlightList& list) const
    {
        return maptest::ReferenceBlend(zoomedOut ? Half() : full_, data_,
                                       zoomedOut ? wxImage() : overlay_, 0.5f,
                                       maptest::MatchProvinces(provinces_, list));
    }
    wxImage ExpectedColours(bool zoomedOut, const std::vector<Colour>& colours,
                            const Colour& colour) const
    {
        return maptest::ReferenceBlend(zoomedOut ? Half() : full_, data_,
                                       zoomedOut ? wxImage() : overlay_, 0.5f,
                                       maptest::MatchColours(colours, colour));
    }
    wxImage Shown() const { return panel_->ShownBitmap().ConvertToImage(); }

    // middleDown marks the middle button as held, for the panning tests.
    void SendMouse(MapPanel* panel, wxEventType type, int x, int y, bool middleDown = false)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetMiddleDown(middleDown);
        event.SetEventObject(panel);
        event.SetId(panel->GetId());
        panel->ProcessWindowEvent(event);
    }

    wxFrame* frame_ = nullptr;
    MapPanel* panel_ = nullptr;
    RecordingHost host_;
    ProvinceList provinces_;
    wxImage full_, data_, overlay_;
};

// Marks province 0 (Alpha) and province 2 (Gamma).
const HighlightList kTwoProvinces = {ProvinceHighlight(Colour(31, 255, 0), 0),
                                     ProvinceHighlight(Colour(0, 0, 250), 2)};

} // namespace

// ---- Highlighting ----

TEST_F(MapPanelTest, HighlightingShowsTheBlendWithCountAndGauge)
{
    SetSmallScene();
    // Each highlighting reports the number of list entries in status field 0, even for a province
    // index of -1. It reports the gauge as 0, 10 and 100, and shows the reference blend.
    struct Case {
        const char* what;
        std::function<void(MapPanel&)> call;
        std::function<wxImage()> expected;
        const char* status;
    };
    const std::vector<Colour> colours = {kB, Colour(255, 255, 255), Colour(1, 1, 1)};
    const Case cases[] = {
        {"per province", [](MapPanel& p) { p.HighlightProvinces(kTwoProvinces); },
         [&] { return ExpectedProvinces(false, kTwoProvinces); }, "2 Province should be marked."},
        {"out-of-range province marks white",
         [](MapPanel& p) { p.HighlightProvinces({ProvinceHighlight(Colour(9, 9, 9), -1)}); },
         [&] { return ExpectedProvinces(false, {ProvinceHighlight(Colour(9, 9, 9), -1)}); },
         "1 Province should be marked."},
        {"per colour", [&](MapPanel& p) { p.HighlightColours(colours, Colour(240, 0, 0)); },
         [&] { return ExpectedColours(false, colours, Colour(240, 0, 0)); },
         "3 Province should be marked."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host_.gauge.clear();
        c.call(*panel_);
        EXPECT_EQ(wxString::FromUTF8(c.status), host_.status[0]);
        EXPECT_EQ((std::vector<int>{0, 10, 100}), host_.gauge);
        EXPECT_EQ("", CompareImages(c.expected(), Shown()));
    }
}

// An empty list sets the count to 0, sends no gauge value, and shows the full picture without the
// overlay.
TEST_F(MapPanelTest, EmptyListShowsThePlainMapWithoutTouchingTheGauge)
{
    SetSmallScene();
    panel_->HighlightProvinces(kTwoProvinces);
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call == 0 ? "provinces" : "colours");
        host_.gauge.clear();
        host_.status[0] = wxS("old");
        if (call == 0)
            panel_->HighlightProvinces({});
        else
            panel_->HighlightColours({}, Colour(1, 2, 3));
        EXPECT_EQ(wxS("0 Province should be marked."), host_.status[0]);
        EXPECT_TRUE(host_.gauge.empty());
        // The plain picture: no blend and no overlay.
        EXPECT_EQ("", CompareImages(full_, Shown()));
    }
}

// ToggleZoom redraws the most recent highlighting at half size. This still happens after
// ShowBaseMap has put the plain map back, and a later highlighting replaces an earlier one of the
// other kind. Before any highlighting, zooming shows the plain half picture.
TEST_F(MapPanelTest, ZoomRepeatsTheLastHighlighting)
{
    SetSmallScene();
    const std::vector<Colour> colours = {kA, kC};
    const Colour paint(250, 250, 0);
    struct Case {
        const char* what;
        std::function<void(MapPanel&)> before;
        std::function<wxImage()> expected;  // after the toggle to half size
        const char* status;
    };
    const Case cases[] = {
        {"before any highlighting", [](MapPanel&) {}, [&] { return Half(); },
         "0 Province should be marked."},
        {"after Clear Map",
         [](MapPanel& p) {
             p.HighlightProvinces(kTwoProvinces);
             p.ShowBaseMap();
         },
         [&] { return ExpectedProvinces(true, kTwoProvinces); }, "2 Province should be marked."},
        {"colours",
         [&](MapPanel& p) { p.HighlightColours(colours, paint); },
         [&] { return ExpectedColours(true, colours, paint); }, "2 Province should be marked."},
        {"provinces after colours",
         [&](MapPanel& p) {
             p.HighlightColours(colours, paint);
             p.HighlightProvinces({ProvinceHighlight(paint, 1)});
         },
         [&] { return ExpectedProvinces(true, {ProvinceHighlight(paint, 1)}); },
         "1 Province should be marked."},
        {"colours after provinces",
         [&](MapPanel& p) {
             p.HighlightProvinces(kTwoProvinces);
             p.HighlightColours(colours, paint);
         },
         [&] { return ExpectedColours(true, colours, paint); }, "2 Province should be marked."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel_->Destroy();
        panel_ = MakePanel();
        SetSmallScene();
        c.before(*panel_);
        // ShowBaseMap must show the plain full picture before the toggle, so the toggle alone
        // produces the highlighting.
        panel_->ShowBaseMap();
        ASSERT_EQ("", CompareImages(full_, Shown()));
        // Status is cleared so that only the text sent by the toggle is checked.
        host_.status.clear();

        panel_->ToggleZoom();
        EXPECT_TRUE(panel_->ZoomedOut());
        EXPECT_EQ(wxString::FromUTF8(c.status), host_.status[0]);
        EXPECT_EQ("", CompareImages(c.expected(), Shown()));
    }

    // And back: the full-size blend with its overlay.
    panel_->ToggleZoom();
    // Toggling back shows the full-size blend of the last case's colours, this time with the
    // overlay.
    EXPECT_FALSE(panel_->ZoomedOut());
    EXPECT_EQ("", CompareImages(ExpectedColours(false, colours, paint), Shown()));
}

// A 1005 x 807 picture gives a virtual size of 1000 x 800. Showing a smaller picture resets the
// virtual size but keeps the scroll position in units.
TEST_F(MapPanelTest, ShownPictureSetsTheScrollBarsAndKeepsTheUnitPosition)
{
    std::mt19937 random(2);
    panel_->ShowImage(maptest::NoiseImage(random, 1005, 807));
    EXPECT_EQ(wxSize(1000, 800), panel_->GetVirtualSize());
    panel_->Scroll(20, 15);
    panel_->ShowImage(maptest::NoiseImage(random, 700, 500));
    EXPECT_EQ(wxSize(700, 500), panel_->GetVirtualSize());
    int x = -1, y = -1;
    panel_->GetViewStart(&x, &y);
    EXPECT_EQ(20, x);
    EXPECT_EQ(15, y);
}

// ---- Clicks, panning and keys ----

TEST_F(MapPanelTest, LeftClickInTheUnitViewHandsTheProvinceNameToTheHost)
{
    // A 1200 x 800 map over a 600 x 400 data map of "Ground" with marked
    // pixels: zoom factor 2 at full size, 1 zoomed out.
    provinces_.Add(wxS("Ground"), Colour(10, 10, 10));
    // Provinces 3 to 6 follow Alpha, Beta and Gamma. Full size halves the window point and adds
    // the scroll offset: (100, 100) gives (50, 50), Fifty. Zoomed out, it gives (100, 100),
    // Hundred. The scrolled cases hold when a scroll unit is 10 pixels: ((20 + 30) / 2, (20 + 40)
    // / 2) is (25, 30), Scrolled; zoomed out, (50, 60) is Ground. (10, 11) halves to the black
    // pixel (5, 5), giving an empty name.
    provinces_.Add(wxS("Fifty"), Colour(50, 0, 0));
    provinces_.Add(wxS("Hundred"), Colour(100, 0, 0));
    provinces_.Add(wxS("Scrolled"), Colour(30, 0, 0));
    wxImage data = maptest::SolidImage(600, 400, Colour(10, 10, 10));
    SetPixel(data, 50, 50, Colour(50, 0, 0));
    SetPixel(data, 100, 100, Colour(100, 0, 0));
    SetPixel(data, 25, 30, Colour(30, 0, 0));
    SetPixel(data, 5, 5, Colour(0, 0, 0));
    const wxImage full = maptest::SolidImage(1200, 800, Colour(1, 2, 3));

    struct Case {
        const char* what;
        bool zoomedOut;
        wxPoint scrollUnits;
        wxPoint click;
        int view;
        std::vector<wxString> expected;
    };
    const Case cases[] = {
        {"full size", false, wxPoint(0, 0), wxPoint(100, 100), kUnitViewItem, {wxS("Fifty")}},
        {"zoomed out", true, wxPoint(0, 0), wxPoint(100, 100), kUnitViewItem, {wxS("Hundred")}},
        {"scrolled: window point plus offset", false, wxPoint(3, 4), wxPoint(20, 20),
         kUnitViewItem, {wxS("Scrolled")}},
        {"scrolled and zoomed out", true, wxPoint(3, 4), wxPoint(20, 20), kUnitViewItem,
         {wxS("Ground")}},
        {"border: an empty name", false, wxPoint(0, 0), wxPoint(10, 11), kUnitViewItem, {wxString()}},
        {"pool view: not the unit click", false, wxPoint(0, 0), wxPoint(100, 100), kPoolViewItem, {}},
        {"mercenary view: not the unit click", false, wxPoint(0, 0), wxPoint(100, 100),
         kMercenaryViewItem, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel_->Destroy();
        panel_ = MakePanel();
        // An empty overlay; only the data map matters for clicks.
        panel_->SetImages(full, data, wxImage());
        panel_->ShowBaseMap();
        if (c.zoomedOut)
            panel_->ToggleZoom();
        // Scroll is applied after the zoom, to the picture now shown.
        panel_->Scroll(c.scrollUnits.x, c.scrollUnits.y);
        host_.selections.clear();
        host_.selectedView = c.view;
        SendMouse(panel_, wxEVT_LEFT_UP, c.click.x, c.click.y);
        EXPECT_EQ(c.expected, host_.selections);
    }
}

// The half map is 50 wide and the data map 51, so the integer zoom factor 50 / 51 is 0. The click
// reports an empty name.
TEST_F(MapPanelTest, ZoomFactorZeroClickSelectsNoProvince)
{
    // A data map wider than the half map: zoomed out there is nothing to
    // pick, and the click says so instead of failing.
    panel_->SetImages(maptest::SolidImage(100, 60, Colour(1, 1, 1)),
                      maptest::SolidImage(51, 30, kA), wxImage());
    panel_->ShowBaseMap();
    panel_->ToggleZoom();
    SendMouse(panel_, wxEVT_LEFT_UP, 10, 10);
    EXPECT_EQ((std::vector<wxString>{wxString()}), host_.selections);
}

// Middle-button motion scrolls by half the pixel distance from the last mouse position, truncated
// toward zero. The last position starts at (0, 0), and every motion updates it. Examples: (0, 0)
// to (20, 10) scrolls (10, 5); (100, 100) to (97, 99) gives halves of -1.5 and -0.5, which become
// -1 and 0. Single-pixel steps stay at (30, 30) because each step measures only 1 pixel. Scrolling
// stops at (0, 0).
TEST_F(MapPanelTest, MiddleButtonDragPansByHalfAUnitPerPixel)
{
    struct Step {
        int x, y;
        bool middle;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        wxPoint expectedUnits;  // from a start at (30, 30)
    };
    const Case cases[] = {
        {"single-pixel steps truncate to nothing", {{1, 1, true}, {2, 2, true}, {3, 3, true}},
         wxPoint(30, 30)},
        {"a jump of 20 pixels scrolls 10 units", {{20, 0, true}}, wxPoint(40, 30)},
        {"the last position starts at (0, 0)", {{20, 10, true}}, wxPoint(40, 35)},
        {"up and to the left", {{100, 100, false}, {80, 90, true}}, wxPoint(20, 25)},
        {"negative halves truncate toward zero", {{100, 100, false}, {97, 99, true}},
         wxPoint(29, 30)},
        {"moves without the button only take the position",
         {{20, 20, false}, {60, 60, false}, {70, 64, true}}, wxPoint(35, 32)},
        {"stops at the top-left corner", {{100, 100, false}, {0, 0, true}}, wxPoint(0, 0)},
    };
    std::mt19937 random(4);
    // 1500 x 1200 leaves room to scroll in every direction from (30, 30).
    const wxImage picture = maptest::NoiseImage(random, 1500, 1200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel_->Destroy();
        panel_ = MakePanel();
        panel_->ShowImage(picture);
        panel_->Scroll(30, 30);
        for (const Step& step : c.steps)
            SendMouse(panel_, wxEVT_MOTION, step.x, step.y, step.middle);
        int x = -1, y = -1;
        panel_->GetViewStart(&x, &y);
        EXPECT_EQ(c.expectedUnits, wxPoint(x, y));
    }
}

// Key-down events on the panel are handed to the host's OnKeyUp with their key code and modifiers,
// including plain keys with no modifier.
TEST_F(MapPanelTest, KeysPressedOverTheMapReachTheMainWindowShortcuts)
{
    struct Case {
        int keyCode;
        bool control;
    };
    const Case cases[] = {{'C', true}, {'R', true}, {WXK_F5, false}};
    for (const Case& c : cases) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = c.keyCode;
        event.SetControlDown(c.control);
        event.SetEventObject(panel_);
        panel_->ProcessWindowEvent(event);
    }
    const std::vector<std::pair<int, int>> expected = {
        {'C', wxMOD_CONTROL}, {'R', wxMOD_CONTROL}, {WXK_F5, wxMOD_NONE}};
    EXPECT_EQ(expected, host_.keys);
}

// ---- Painting and export ----

TEST_F(MapPanelTest, PaintingFillsWhatThePictureLeavesWithTheBackground)
{
    // The canvas is first filled with (9, 9, 9), so any pixel that Render leaves unpainted shows
    // up. The 50 x 30 picture sits at the origin, and everything to its right and below is
    // background.
    const wxColour background(0, 128, 0);
    panel_->SetBackgroundColour(background);
    panel_->ShowImage(maptest::SolidImage(50, 30, Colour(200, 0, 0)));
    const wxSize size = panel_->GetSize();
    wxBitmap canvas(size.x, size.y, 24);
    {
        wxMemoryDC dc(canvas);
        dc.SetBackground(wxBrush(wxColour(9, 9, 9)));
        dc.Clear();
        // No scroll is set, so DoPrepareDC adds no offset here.
        panel_->DoPrepareDC(dc);
        panel_->Render(dc);
    }
    const wxImage painted = canvas.ConvertToImage();
    struct Probe {
        int x, y;
        bool picture;
    };
    // The picture's first and last pixels, the pixels just right of it and just below it, the
    // window's far corner, and a far point on the top row.
    const Probe probes[] = {{0, 0, true},    {49, 29, true},           {50, 10, false},
                            {10, 30, false}, {size.x - 1, size.y - 1, false}, {200, 5, false}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
        const Colour c = PixelAt(painted, p.x, p.y);
        const Colour expected = p.picture ? Colour(200, 0, 0)
                                          : Colour(background.Red(), background.Green(), background.Blue());
        EXPECT_TRUE(expected.SameRgb(c)) << int(c.red) << ", " << int(c.green) << ", " << int(c.blue);
    }
}

// A picture larger than the window is painted from the part in view only;
// what lands in the window must still be the picture's pixels at the scroll
// position.
TEST_F(MapPanelTest, PaintingAScrolledPictureShowsThePartInView)
{
    std::mt19937 random(5);
    const wxImage picture = maptest::NoiseImage(random, 1200, 900);
    panel_->ShowImage(picture);
    panel_->Scroll(13, 21);
    // Events are pumped so the scroll takes effect before the view start is read.
    guitest::PumpEvents();
    int unitsX = 0, unitsY = 0;
    panel_->GetViewStart(&unitsX, &unitsY);
    // The scroll position in pixels is the number of units times kScrollUnit.
    const wxPoint offset(unitsX * MapPanel::kScrollUnit, unitsY * MapPanel::kScrollUnit);
    ASSERT_GT(offset.x, 0);
    ASSERT_GT(offset.y, 0);
    const wxSize size = panel_->GetClientSize();
    // Keeps the painted window wholly inside the picture's width, so every probe maps to a picture
    // pixel.
    ASSERT_LT(offset.x + size.x, picture.GetWidth());
    wxBitmap canvas(size.x, size.y, 24);
    {
        wxMemoryDC dc(canvas);
        panel_->DoPrepareDC(dc);
        panel_->Render(dc);
    }
    const wxImage painted = canvas.ConvertToImage();
    for (const wxPoint p : {wxPoint(0, 0), wxPoint(size.x - 1, size.y - 1), wxPoint(size.x / 2, 7),
                            wxPoint(3, size.y / 3)}) {
        SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
        // Window pixel p must equal picture pixel p plus the scroll offset.
        EXPECT_TRUE(PixelAt(picture, p.x + offset.x, p.y + offset.y).SameRgb(PixelAt(painted, p.x, p.y)));
    }
}

// With nothing shown, SaveAsJpeg returns false and creates no file. After highlighting, it writes
// the shown 64 x 48 picture.
TEST_F(MapPanelTest, SaveAsJpegWritesWhatIsOnScreen)
{
    TempDir dir;
    const wxString path = wxString::FromUTF8(dir / "map.jpg");
    EXPECT_FALSE(panel_->SaveAsJpeg(path)) << "nothing shown yet";
    EXPECT_FALSE(wxFileName::FileExists(path));

    // A province painted solid (transparency 0) over a grey map.
    provinces_.Add(wxS("Delta"), Colour(1, 1, 1));
    panel_->SetImages(maptest::SolidImage(64, 48, Colour(128, 128, 128)),
                      maptest::SolidImage(32, 24, Colour(1, 1, 1)), wxImage());
    panel_->SetTransparency(0);
    panel_->HighlightProvinces({ProvinceHighlight(Colour(20, 40, 220), 3)});
    ASSERT_TRUE(panel_->SaveAsJpeg(path));

    const wxImageHandler* handler = wxImage::FindHandler(wxBITMAP_TYPE_JPEG);
    ASSERT_TRUE(handler);
    EXPECT_EQ(wxS("JPEG file"), handler->GetName());
    EXPECT_EQ(wxS("jpg"), handler->GetExtension());
    EXPECT_EQ(wxS("image/jpeg"), handler->GetMimeType());

    wxImage saved;
    ASSERT_TRUE(saved.LoadFile(path, wxBITMAP_TYPE_JPEG));
    EXPECT_EQ(wxSize(64, 48), saved.GetSize());
    const Colour c = PixelAt(saved, 30, 20);
    // JPEG is lossy, so each channel is checked to within 8.
    EXPECT_NEAR(20, c.red, 8);
    EXPECT_NEAR(40, c.green, 8);
    EXPECT_NEAR(220, c.blue, 8);

    // A path inside a directory that does not exist makes SaveAsJpeg return false.
    EXPECT_FALSE(panel_->SaveAsJpeg(wxString::FromUTF8(dir / "missing/map.jpg")));
}
