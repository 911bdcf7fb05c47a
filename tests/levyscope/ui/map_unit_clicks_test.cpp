// The map's right click in the unit view, under Xvfb with a real unit
// catalog behind the map: in edit mode it flips whether the current unit can
// be recruited in the clicked province and redraws the unit; outside edit
// mode it does nothing.
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <wx/frame.h>

#include "gui_test.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/ui/map_host.h"
#include "levyscope/ui/map_panel.h"
#include "map_pictures.h"

namespace {

const Colour kAlpha(50, 60, 70);
const Colour kBeta(90, 90, 90);
const Colour kGamma(200, 10, 10);
// The highlight colour is passed both to the catalog and to Expected, so both sides blend the same
// colour at t=0.5.
const Colour kHighlight(31, 255, 0);

// Records what the panel reports, so the tests can check the status text and can see that no
// status or gauge call happens outside edit mode. IsViewSelected is true only for selectedView,
// here the unit view.
class Host : public MapHost {
public:
    int selectedView = kUnitViewItem;
    std::map<int, wxString> status;
    std::vector<int> gauge;
    wxEvtHandler events;

    bool IsViewSelected(int itemId) const override { return itemId == selectedView; }
    void SetMapStatus(int field, const wxString& text) override { status[field] = text; }
    void SetMapGauge(int value) override { gauge.push_back(value); }
    void OnProvinceSelected(const wxString&) override {}
    void OnKeyUp(wxKeyEvent&) override {}
    wxEvtHandler* MapEventTarget() override { return &events; }
};

// Keeps the catalog's status texts by field, so tests can compare the marked-province message.
class Status : public StatusLine {
public:
    void SetStatusText(const wxString& text, int field) override { fields[field] = text; }
    std::map<int, wxString> fields;
};

// A 120 x 80 map over a 60 x 40 data map of three vertical bands, Alpha,
// Beta and Gamma, with a black border column between Alpha and Beta.
class MapUnitClickTest : public testing::Test {
protected:
    // The panel gets its host, provinces and images before the catalog is attached. Regenerate
    // then draws the unit's initial flags, and PumpEvents lets that drawing finish before the test
    // reads the shown bitmap.
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, wxS("map"), wxDefaultPosition, wxSize(420, 320));
        frame_->Show();
        provinces_.Add(wxS("Alpha"), kAlpha);
        provinces_.Add(wxS("Beta"), kBeta);
        provinces_.Add(wxS("Gamma"), kGamma);

        // A fixed seed makes the base map the same on every run, so Expected and the panel blend
        // identical pixels.
        std::mt19937 random(5);
        full_ = maptest::NoiseImage(random, 120, 80);
        data_ = wxImage(60, 40, false);
        // Data columns 0-19 are Alpha, column 20 is black, 21-39 are Beta and 40-59 are Gamma.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                maptest::SetPixel(data_, x, y,
                                  x < 20 ? kAlpha : x == 20 ? Colour(0, 0, 0) : x < 40 ? kBeta : kGamma);

        panel_ = new MapPanel(frame_, MapPanel::kWindowId, wxPoint(0, 0), wxSize(300, 200));
        panel_->SetHost(&host_);
        panel_->SetProvinces(&provinces_);
        panel_->SetImages(full_, data_, wxImage());
        panel_->SetTransparency(0.5f);
        panel_->SetUnitCatalog(&catalog_);
        panel_->ShowBaseMap();

        auto& rome = catalog_.AppendList(std::make_unique<FactionUnitList>(wxS("Rome"), "rome"));
        UnitRecord hastati(wxS("Hastati"));
        // The flags follow the order the provinces were added (Alpha, Beta, Gamma), so only Gamma
        // starts out recruitable, as the steps below show.
        hastati.SetFlags({0, 0, 1});
        unit_ = &rome.Append(hastati);
        catalog_.SetProvinces(&provinces_);
        catalog_.SetMap(panel_);
        catalog_.SetStatusLine(&status_);
        catalog_.SetHighlightColour(kHighlight.red, kHighlight.green, kHighlight.blue);
        catalog_.Regenerate(wxS("Rome"), wxS("Hastati"), wxS("ALL"), wxS("ALL"), false);
        guitest::PumpEvents();
    }

    void TearDown() override
    {
        frame_->Destroy();
        guitest::PumpEvents();
    }

    // A synthetic right-button release at a window point goes straight to the panel's handlers.
    // Pumping afterwards lets the redraw and status updates land before any checks.
    void RightClick(int x, int y)
    {
        wxMouseEvent event(wxEVT_RIGHT_UP);
        event.SetPosition(wxPoint(x, y));
        event.SetEventObject(panel_);
        event.SetId(panel_->GetId());
        panel_->ProcessWindowEvent(event);
        guitest::PumpEvents();
    }

    std::vector<uint8_t> Flags() const
    {
        return std::vector<uint8_t>(unit_->Flags(), unit_->Flags() + unit_->FlagCount());
    }

    // The map as it shows the listed provinces in the highlight colour.
    wxImage Expected(const std::vector<Colour>& colours) const
    {
        // With nothing listed no province is blended, so the unchanged base map is the expected
        // picture.
        if (colours.empty())
            return full_;
        // The transparency matches SetTransparency(0.5f). No overlay is passed because SetUp gave
        // the panel none.
        return maptest::ReferenceBlend(full_, data_, wxImage(), 0.5f,
                                       maptest::MatchColours(colours, kHighlight));
    }
    wxImage Shown() const { return panel_->ShownBitmap().ConvertToImage(); }

    wxFrame* frame_ = nullptr;
    MapPanel* panel_ = nullptr;
    Host host_;
    Status status_;
    ProvinceList provinces_;
    UnitCatalog catalog_;
    UnitRecord* unit_ = nullptr;
    wxImage full_, data_;
};

// Window points map to data pixels at half scale: (10,10) gives (5,5) in Alpha, (60,70) gives
// (30,35) in Beta, (100,5) gives (50,2) in Gamma, and (40,20) gives (20,10) on the black column.
// The step's count is the number of provinces still marked.
TEST_F(MapUnitClickTest, RightClickInEditModeFlipsTheProvinceAndRedraws)
{
    panel_->SetEditMode(true);
    const struct {
        const char* what;
        int x, y;                       // window point; the data map is half size
        std::vector<uint8_t> flags;
        std::vector<Colour> shown;
        const char* count;
    } steps[] = {
        {"Alpha becomes recruitable", 10, 10, {1, 0, 1}, {kAlpha, kGamma}, "2"},
        {"Beta too", 60, 70, {1, 1, 1}, {kAlpha, kBeta, kGamma}, "3"},
        {"Gamma no more", 100, 5, {1, 1, 0}, {kAlpha, kBeta}, "2"},
        {"a border pixel is no province", 40, 20, {1, 1, 0}, {kAlpha, kBeta}, "2"},
        {"Alpha again", 0, 79, {0, 1, 0}, {kBeta}, "1"},
        {"Beta again", 79, 0, {0, 0, 0}, {}, "0"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Erasing field 0 means each step's expected text must be written by that step's own
        // click, the border step included.
        host_.status.erase(0);
        RightClick(step.x, step.y);
        EXPECT_EQ(step.flags, Flags());
        EXPECT_EQ("", maptest::CompareImages(Expected(step.shown), Shown()));
        const wxString count = wxString::FromAscii(step.count) + wxS(" Province should be marked.");
        EXPECT_EQ(count, status_.fields[0]);
        EXPECT_EQ(count, host_.status[0]);
    }
    // Every flip goes through the unit record, so the record ends up marked modified.
    EXPECT_TRUE(unit_->IsModified());
}

// SetUp never turns edit mode on, so these clicks run outside it.
TEST_F(MapUnitClickTest, RightClickOutsideEditModeChangesNothing)
{
    const wxImage before = Shown();
    // Clearing the status and gauge after SetUp's writes means any entry present at the end came
    // from the clicks.
    host_.status.clear();
    host_.gauge.clear();
    for (const wxPoint& point : {wxPoint(10, 10), wxPoint(60, 70), wxPoint(100, 5)})
        RightClick(point.x, point.y);
    // These are the initial flags from SetUp: only Gamma is recruitable.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 1}), Flags());
    EXPECT_FALSE(unit_->IsModified());
    EXPECT_TRUE(host_.status.empty());
    EXPECT_TRUE(host_.gauge.empty());
    EXPECT_EQ("", maptest::CompareImages(before, Shown()));
}

} // namespace
