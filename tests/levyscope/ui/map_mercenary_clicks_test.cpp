// The map's clicks in the pool and mercenary views under Xvfb: real mouse
// events on a real map window over a real mercenary model, with a host that
// records the status text and the selection events as the main window would
// receive them (synchronously, while the click is handled).
#include <gtest/gtest.h>
#include <memory>
#include <wx/frame.h>

#include "gui_test.h"
#include "levyscope/data/province_list.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/ui/map_host.h"
#include "levyscope/ui/map_panel.h"
#include "map_pictures.h"

namespace {

// Records one wxEVT_COMBOBOX event that arrived at the host's event target, together with the
// model's state at the moment the handler ran. Comparing whole records shows both what the map
// sent and whether it changed the model before sending.
struct Selection {
    int id;
    wxString name;
    // What the model looked like when the event arrived.
    wxString selectedPool;
    size_t archersEntries;
    // Compares every field, so EXPECT_EQ on vectors of Selection checks the count, the order and
    // the model snapshot of each event.
    bool operator==(const Selection& o) const
    {
        return id == o.id && name == o.name && selectedPool == o.selectedPool &&
               archersEntries == o.archersEntries;
    }
};

// Lets gtest print a Selection in failure messages; wxString fields go out as UTF-8.
std::ostream& operator<<(std::ostream& out, const Selection& s)
{
    return out << "{" << s.id << ", " << s.name.utf8_string() << ", pool " << s.selectedPool.utf8_string()
               << ", " << s.archersEntries << " entries}";
}

// Answers the map's queries from plain public fields and records what the map reports, so each
// test can set the view and model directly and read back the results.
class MercenaryHost : public MapHost {
public:
    // IsViewSelected is true for this item only; the pool view is the default.
    int selectedView = kPoolViewItem;
    // Not owned. Build sets it after the model exists and clears it before the model is freed. A
    // null model makes every click do nothing.
    MercenaryList* model = nullptr;
    // Holds only the text of status field 1; "(none)" means the map has not set it since Build.
    wxString status1 = wxS("(none)");
    std::vector<Selection> selections;
    // The map's combobox events are delivered to this handler, and the lambda bound in the
    // constructor runs while the click is still being processed.
    wxEvtHandler events;

    MercenaryHost()
    {
        // Runs synchronously inside the click, so the snapshot shows the model as the map left it
        // before sending. The pool stays "(none)" when SelectedPoolName does not fill it in. The
        // handler dereferences model and the Archers entry, so it relies on both existing whenever
        // an event arrives.
        events.Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
            wxString pool = wxS("(none)");
            model->Pools().SelectedPoolName(pool);
            selections.push_back({event.GetId(), event.GetString(), pool,
                                  model->Find(wxS("Archers"))->Entries().size()});
        });
    }

    bool IsViewSelected(int itemId) const override { return itemId == selectedView; }
    // Fields other than 1 are dropped, so only the pool status text is checked.
    void SetMapStatus(int field, const wxString& text) override
    {
        if (field == 1)
            status1 = text;
    }
    // Gauge, province and key reports are ignored here; they are covered by the map panel tests.
    void SetMapGauge(int) override {}
    void OnProvinceSelected(const wxString&) override {}
    void OnKeyUp(wxKeyEvent&) override {}
    wxEvtHandler* MapEventTarget() override { return &events; }
    MercenaryList* MercenaryModel() override { return model; }
};

// Added in this order in SetUp, so Alpha, Beta and Gamma are province indices 0, 1 and 2, the
// region numbers the pools use.
const Colour kAlpha(50, 60, 70);
const Colour kBeta(90, 90, 90);
const Colour kGamma(200, 10, 10);

// Window points (the map is shown at twice the data map's size) inside each
// province and on the black border between Alpha and Beta.
const wxPoint kInAlpha(10, 10);
// Window (60, 10) is data pixel (30, 5), inside Beta's columns 21 to 39.
const wxPoint kInBeta(60, 10);
// Window (100, 10) is data pixel (50, 5), inside Gamma's columns 40 to 59.
const wxPoint kInGamma(100, 10);
// Window (41, 10) halves to data pixel (20, 5) by integer division, which is the black column.
const wxPoint kOnBorder(41, 10);

class MapMercenaryClicksTest : public testing::Test {
protected:
    // Provinces are added once and outlive every Build, so the indices stay fixed across rebuilds.
    void SetUp() override
    {
        provinces_.Add(wxS("Alpha"), kAlpha);
        provinces_.Add(wxS("Beta"), kBeta);
        provinces_.Add(wxS("Gamma"), kGamma);
        Build();
    }

    // A fresh window, model and host record.
    void Build()
    {
        // Destroying the frame and pumping events removes the old window before a new one is made.
        // The first Build, from SetUp, has no frame yet.
        if (frame_) {
            frame_->Destroy();
            guitest::PumpEvents();
        }
        // The host's pointer is cleared before the model is freed, so the host never holds a
        // dangling model.
        host_.model = nullptr;
        model_.reset();
        host_.selections.clear();
        host_.status1 = wxS("(none)");
        frame_ = new wxFrame(nullptr, wxID_ANY, wxS("map"), wxDefaultPosition, wxSize(420, 320));
        frame_->Show();

        // A 300 x 200 panel at the frame's origin, large enough to contain every click point.
        panel_ = new MapPanel(frame_, MapPanel::kWindowId, wxPoint(0, 0), wxSize(300, 200));
        panel_->SetHost(&host_);
        panel_->SetProvinces(&provinces_);
        // Data map of 60 x 40 pixels: columns 0 to 19 are Alpha, column 20 is black, 21 to 39 are
        // Beta, and 40 to 59 are Gamma.
        wxImage data(60, 40, false);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                maptest::SetPixel(data, x, y,
                                  x < 20 ? kAlpha : x == 20 ? Colour(0, 0, 0) : x < 40 ? kBeta : kGamma);
        // A 120 x 80 plain picture, twice the data map, with an empty overlay. Each window pixel
        // therefore halves to a data pixel.
        panel_->SetImages(maptest::SolidImage(120, 80, Colour(1, 2, 3)), data, wxImage());
        // Events are pumped after ShowBaseMap so the picture is in place before any click.
        panel_->ShowBaseMap();
        guitest::PumpEvents();

        // North holds Alpha, South holds Beta; Gamma is in no pool.
        auto pools = std::make_unique<PoolList>(provinces_);
        pools->Add(wxS("North"));
        pools->Add(wxS("South"));
        // Region 0 is Alpha and region 1 is Beta, following the order in SetUp.
        pools->Find(wxS("North"))->AddRegion(0);
        pools->Find(wxS("South"))->AddRegion(1);
        // The mercenary model takes ownership of the pool list; from here on, pools are reached
        // only through model_->Pools().
        model_ = std::make_unique<MercenaryList>(std::move(pools));
        auto archers = std::make_unique<Mercenary>();
        archers->SetName(wxS("Archers"));
        archers->SetId(41);
        model_->Add(archers);
        // model_ keeps ownership; the host borrows the pointer.
        host_.model = model_.get();
    }

    void TearDown() override
    {
        frame_->Destroy();
        guitest::PumpEvents();
    }

    // Sends a synthetic mouse event at a window point, tagged with the panel's id.
    // ProcessWindowEvent handles it synchronously, so the host's records are complete when this
    // returns.
    void Click(wxEventType type, const wxPoint& at)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(panel_);
        event.SetId(panel_->GetId());
        panel_->ProcessWindowEvent(event);
    }

    // Returns "(none)" when no pool is selected, because SelectedPoolName leaves the name
    // untouched in that case.
    wxString SelectedPool() const
    {
        wxString name = wxS("(none)");
        model_->Pools().SelectedPoolName(name);
        return name;
    }
    // Dereferences the Find result, so callers pass only "North" or "South".
    RegionList RegionsOf(const char* pool) const
    {
        return model_->Pools().Find(wxString::FromUTF8(pool))->Regions();
    }

    wxFrame* frame_ = nullptr;
    MapPanel* panel_ = nullptr;
    MercenaryHost host_;
    ProvinceList provinces_;
    std::unique_ptr<MercenaryList> model_;
};

// A left click in the pool or mercenary view selects the pool holding the clicked province. It
// sets status field 1 to "Pool Selected: <name>" and sends one kMapPoolChosenId event carrying the
// pool name. The zero entry count shows that a left click adds no mercenary entry. A province in
// no pool, the border and the unit view change nothing and send nothing.
TEST_F(MapMercenaryClicksTest, LeftClickSelectsThePoolOfTheProvince)
{
    struct Case {
        const char* what;
        int view;
        wxPoint at;
        const char* selectedAfter;
        const char* status;
        std::vector<Selection> selections;
    };
    const Case cases[] = {
        {"pool view", kPoolViewItem, kInAlpha, "North", "Pool Selected: North",
         {{kMapPoolChosenId, wxS("North"), wxS("North"), 0}}},
        {"mercenary view", kMercenaryViewItem, kInBeta, "South", "Pool Selected: South",
         {{kMapPoolChosenId, wxS("South"), wxS("South"), 0}}},
        {"a province of no pool", kPoolViewItem, kInGamma, "(none)", "(none)", {}},
        {"the border", kMercenaryViewItem, kOnBorder, "(none)", "(none)", {}},
        {"the unit view", kUnitViewItem, kInAlpha, "(none)", "(none)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh window, model and record, so no earlier selection or event
        // carries over.
        Build();
        host_.selectedView = c.view;
        Click(wxEVT_LEFT_UP, c.at);
        EXPECT_EQ(wxString::FromUTF8(c.selectedAfter), SelectedPool());
        EXPECT_EQ(wxString::FromUTF8(c.status), host_.status1);
        EXPECT_EQ(c.selections, host_.selections);
    }
}

// After South is selected, a click on Gamma, which is in no pool, leaves South selected and sends
// no second event.
TEST_F(MapMercenaryClicksTest, LeftClickOutsideEveryPoolKeepsTheSelection)
{
    host_.selectedView = kPoolViewItem;
    Click(wxEVT_LEFT_UP, kInBeta);
    Click(wxEVT_LEFT_UP, kInGamma);
    EXPECT_EQ(wxS("South"), SelectedPool());
    EXPECT_EQ(1u, host_.selections.size());
}

// In edit mode, a right click toggles the clicked province in the selected pool. Trace: North {0};
// Gamma adds 2, giving {0, 2}; Beta is taken from South and appended, giving {0, 2, 1}; Alpha is
// removed, giving {2, 1}. Each of the four clicks made after North was selected sends one
// kPoolsComboId event, including the click on the border.
TEST_F(MapMercenaryClicksTest, RightClicksInThePoolViewToggleProvincesOfTheSelectedPool)
{
    host_.selectedView = kPoolViewItem;
    panel_->SetEditMode(true);

    Click(wxEVT_RIGHT_UP, kInGamma); // no pool selected: nothing at all
    EXPECT_TRUE(host_.selections.empty());
    EXPECT_EQ((RegionList{0}), RegionsOf("North"));

    ASSERT_TRUE(model_->Pools().Select(wxS("North")));
    Click(wxEVT_RIGHT_UP, kInGamma); // added
    EXPECT_EQ((RegionList{0, 2}), RegionsOf("North"));
    Click(wxEVT_RIGHT_UP, kInBeta); // moved from South
    EXPECT_EQ((RegionList{0, 2, 1}), RegionsOf("North"));
    EXPECT_TRUE(RegionsOf("South").empty());
    Click(wxEVT_RIGHT_UP, kInAlpha); // taken out again
    EXPECT_EQ((RegionList{2, 1}), RegionsOf("North"));
    Click(wxEVT_RIGHT_UP, kOnBorder); // no province: no change, the event all the same
    EXPECT_EQ((RegionList{2, 1}), RegionsOf("North"));

    const Selection north{kPoolsComboId, wxS("North"), wxS("North"), 0};
    EXPECT_EQ((std::vector<Selection>{north, north, north, north}), host_.selections);
}

// With no mercenary selected, a right click only selects the pool of the clicked province and
// sends nothing. With Archers selected, each right click on a province in a pool appends an entry
// for that pool, even a repeat in the same pool. It then sends a kMercenariesComboId event whose
// snapshot already counts the new entry. Gamma and the border add nothing.
TEST_F(MapMercenaryClicksTest, RightClicksInTheMercenaryViewOfferTheSelectedMercenary)
{
    host_.selectedView = kMercenaryViewItem;
    panel_->SetEditMode(true);
    Mercenary* archers = model_->Find(wxS("Archers"));

    Click(wxEVT_RIGHT_UP, kInBeta); // no mercenary selected: the pool is selected, no entry
    EXPECT_EQ(wxS("South"), SelectedPool());
    EXPECT_TRUE(host_.selections.empty());

    ASSERT_TRUE(model_->Select(wxS("Archers")));
    Click(wxEVT_RIGHT_UP, kInAlpha);
    Click(wxEVT_RIGHT_UP, kInAlpha); // a second entry in the same pool
    Click(wxEVT_RIGHT_UP, kInGamma); // a province of no pool: nothing
    Click(wxEVT_RIGHT_UP, kOnBorder);
    ASSERT_EQ(2u, archers->Entries().size());
    EXPECT_EQ(wxS("North"), archers->Entries()[0]->PoolName());
    EXPECT_EQ(wxS("North"), archers->Entries()[1]->PoolName());
    // The new entry carries default-constructed MercValues.
    EXPECT_EQ(MercValues(), archers->Entries()[1]->Values());
    // Each event arrived after its entry was added.
    EXPECT_EQ((std::vector<Selection>{{kMercenariesComboId, wxS("Archers"), wxS("North"), 1},
                                      {kMercenariesComboId, wxS("Archers"), wxS("North"), 2}}),
              host_.selections);
}

// Each case sends a right click on Gamma, which North would gain, and a left click on Beta. North
// staying {0} and Archers staying empty show that right clicks need both edit mode and a model.
// State is not rebuilt between cases.
TEST_F(MapMercenaryClicksTest, RightClicksNeedEditModeAndAModel)
{
    ASSERT_TRUE(model_->Pools().Select(wxS("North")));
    ASSERT_TRUE(model_->Select(wxS("Archers")));
    struct Case {
        const char* what;
        int view;
        bool editMode;
        bool model;
    };
    const Case cases[] = {{"pool view, not editing", kPoolViewItem, false, true},
                          {"mercenary view, not editing", kMercenaryViewItem, false, true},
                          {"pool view, no model", kPoolViewItem, true, false},
                          {"mercenary view, no model", kMercenaryViewItem, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host_.selectedView = c.view;
        // With a null host model, the checks below still read model_ directly from the fixture.
        host_.model = c.model ? model_.get() : nullptr;
        panel_->SetEditMode(c.editMode);
        Click(wxEVT_RIGHT_UP, kInGamma);
        Click(wxEVT_LEFT_UP, kInBeta);
        EXPECT_EQ((RegionList{0}), RegionsOf("North"));
        EXPECT_TRUE(model_->Find(wxS("Archers"))->Entries().empty());
    }
    // Left clicks need no edit mode, but without a model they do nothing.
    const Selection south{kMapPoolChosenId, wxS("South"), wxS("South"), 0};
    // Only the two cases with a model send an event. The second one shows that a left click
    // re-sends the event even when South is already selected.
    EXPECT_EQ((std::vector<Selection>{south, south}), host_.selections);
}

} // namespace
