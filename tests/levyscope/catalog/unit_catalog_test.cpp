// The unit catalog over lists built in memory: the unit view's colouring and
// count text, coverage, toggling, adding, propagation, export, the condition
// check's rules and what the lists answer to the windows. The map and the
// status bar are recording stand-ins.
#include <functional>
#include <gtest/gtest.h>

#include "levyscope/data/faction_table.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/unit_catalog.h"
#include "recording_map.h"
#include "temp_dir.h"

namespace {

// Each province gets a distinct colour, so a one-unit colouring can be matched against the
// provinces in list order, Alba at index 0 through Epirus at index 4.
const Colour kAlba(10, 1, 1), kBritannia(20, 2, 2), kCorsica(30, 3, 3), kDacia(40, 4, 4),
    kEpirus(50, 5, 5);
// Reset hands this colour to the catalog, and every one-unit colouring is expected to carry it as
// its blend colour.
const Colour kHighlight(1, 2, 3);

// Every name goes through here, so comparisons use wxString equality and not pointer equality.
wxString T(const char* text)
{
    return wxString::FromAscii(text);
}

// Builds the array of faction names that Propagate takes; the names are kept in the given order.
wxArrayString Names(std::initializer_list<const char*> names)
{
    wxArrayString array;
    for (const char* name : names)
        array.push_back(T(name));
    return array;
}

// The flag vector's length need not match the province count; Scouts uses this to place a flag at
// index 6 when there are only five provinces.
UnitRecord MakeUnit(const char* name, int complex, int level, std::vector<uint8_t> flags)
{
    UnitRecord unit{T(name)};
    unit.SetMicComplex(complex);
    unit.SetMicLevel(level);
    unit.SetFlags(std::move(flags));
    return unit;
}

// Copies exactly FlagCount bytes from the record, so gtest can compare the flags as a vector and
// print them when a check fails.
std::vector<uint8_t> FlagsOf(const UnitRecord& unit)
{
    return std::vector<uint8_t>(unit.Flags(), unit.Flags() + unit.FlagCount());
}

// Turns a wxArrayString into std::strings, so that order and content can be compared in a single
// EXPECT_EQ.
std::vector<std::string> Strings(const wxArrayString& array)
{
    std::vector<std::string> out;
    for (const wxString& s : array)
        out.push_back(s.ToStdString());
    return out;
}

// Five provinces and three factions:
//   Rome:  Hastati (3 provinces), Equites (regional), Velites, "all", Spear
//   Gaul:  Hastati, Warband, Spear
//   Egypt: Archers, Scouts (one flag beyond the five provinces)
class CatalogTest : public testing::Test {
protected:
    // The order of Add fixes the flag indices: flag i of each unit belongs to the i-th province
    // added here.
    void SetUp() override
    {
        provinces_.Add(T("Alba"), kAlba);
        provinces_.Add(T("Britannia"), kBritannia);
        provinces_.Add(T("Corsica"), kCorsica);
        provinces_.Add(T("Dacia"), kDacia);
        provinces_.Add(T("Epirus"), kEpirus);
        Reset();
    }

    // A fresh catalog with the three factions, wired to the recorders.
    void Reset()
    {
        // map_ and status_ live as long as the fixture, so they are cleared here or a case would
        // see the previous case's calls and writes.
        catalog_ = std::make_unique<UnitCatalog>();
        map_.calls.clear();
        status_.fields.clear();
        status_.writes = 0;
        // The order of AppendList sets the faction indices that CurrentFaction reports: Rome 0,
        // Gaul 1, Egypt 2.
        FactionUnitList& rome = Add("Rome", "rome");
        // Flags 1,0,1,0,1 put Hastati in Alba, Corsica and Epirus, which gives the three provinces
        // of the first regenerate case.
        rome.Append(MakeUnit("Hastati", 5, 13, {1, 0, 1, 0, 1}));
        rome.Append(MakeUnit("Equites", 22, 3, {0, 1, 0, 0, 0}));
        rome.Append(MakeUnit("Velites", 5, 0, {1, 0, 0, 0, 0}));
        // The lower-case "all" is an ordinary unit name; the cases show that only the upper-case
        // filter text is treated as a wildcard.
        rome.Append(MakeUnit("all", 1, 1, {0, 0, 0, 1, 0}));
        rome.Append(MakeUnit("Spear", 3, 2, {0, 1, 1, 0, 0}));
        FactionUnitList& gaul = Add("Gaul", "gaul");
        gaul.Append(MakeUnit("Hastati", 7, 2, {0, 1, 0, 0, 0}));
        gaul.Append(MakeUnit("Warband", 31, 1, {1, 1, 0, 0, 0}));
        gaul.Append(MakeUnit("Spear", 3, 2, {0, 0, 1, 0, 0}));
        FactionUnitList& egypt = Add("Egypt", "egypt");
        egypt.Append(MakeUnit("Archers", 2, 1, {0, 0, 1, 1, 0}));
        // Only index 6 is set, past the five provinces, so Scouts recruits in no listed province.
        egypt.Append(MakeUnit("Scouts", 2, 1, {0, 0, 0, 0, 0, 0, 1}));

        // The catalog is given pointers to the fixture's province list, map and status line, and
        // it draws and writes through them.
        catalog_->SetProvinces(&provinces_);
        catalog_->SetMap(&map_);
        catalog_->SetStatusLine(&status_);
        catalog_->SetHighlightColour(kHighlight.red, kHighlight.green, kHighlight.blue);
    }

    // AppendList takes the new list and returns a reference to it, which the caller uses to append
    // units.
    FactionUnitList& Add(const char* name, const char* table)
    {
        return catalog_->AppendList(std::make_unique<FactionUnitList>(T(name), table));
    }

    // Both helpers dereference without a check, so they are only called with names that exist in
    // the catalog.
    FactionUnitList& List(const char* name) { return *catalog_->FindFaction(T(name)); }
    UnitRecord& Unit(const char* faction, const char* name)
    {
        return *catalog_->FindUnit(T(faction), T(name));
    }

    ProvinceList provinces_;
    std::unique_ptr<UnitCatalog> catalog_;
    RecordingMap map_;
    RecordingStatus status_;
};

// ---- The unit view's colouring ----

struct RegenerateCase {
    const char* what;
    const char* faction;
    const char* unit;
    // Complex and level are the filter texts that Regenerate receives; the cases include "ALL",
    // named choices, numbers and an empty string.
    const char* complex;
    const char* level;
    // Passed as the last argument of Regenerate.
    bool exact;
    bool drawn;                     // the map was asked to draw
    bool perProvince;
    std::vector<Colour> colours;    // one-unit colouring
    HighlightList highlights;       // count colouring
    // The text expected in status field 0 afterwards.
    const char* status;
    int current;                    // the current faction afterwards
    const char* selected;           // its selected unit afterwards
};

TEST_F(CatalogTest, RegenerateColoursTheMapAndWritesTheCount)
{
    // CountColour(n) is the colour of a province reached by n filtered units. In the third case,
    // Rome under "Native" counts Hastati and Velites in Alba (2), Spear in Britannia (1), Hastati
    // and Spear in Corsica (2), "all" in Dacia (1) and Hastati in Epirus (1).
    const Colour one = FactionUnitList::CountColour(1), two = FactionUnitList::CountColour(2);
    // An unknown faction draws nothing and leaves Egypt and Archers current, yet the status is
    // still written with an empty count. A lacked unit keeps the previous selection and marks
    // nothing. An empty level choice gives an empty per-province colouring.
    const RegenerateCase cases[] = {
        {"a unit recruitable in three provinces", "Rome", "Hastati", "ALL", "ALL", false, true,
         false, {kAlba, kCorsica, kEpirus}, {}, "3 Province should be marked.", 0, "Hastati"},
        {"ALL, Regional, no regional unit", "Gaul", "ALL", "Regional", "ALL", false, true, true,
         {}, {}, "0 Province should be marked.", 1, ""},
        {"ALL counts the filtered units per province", "Rome", "ALL", "Native", "ALL", false,
         true, true, {}, {{two, 0}, {one, 1}, {two, 2}, {one, 3}, {one, 4}},
         "5 Province should be marked.", 0, ""},
        {"ALL with an empty level choice passes nothing", "Rome", "ALL", "ALL", "", false, true,
         true, {}, {}, "0 Province should be marked.", 0, ""},
        {"a faction of no list", "Numidia", "Hastati", "5", "2", true, false, false, {}, {},
         " Province should be marked.", 2, "Archers"},
        {"ALL in other letters is a unit name", "Rome", "all", "ALL", "ALL", false, true, false,
         {kDacia}, {}, "1 Province should be marked.", 0, "all"},
        {"a unit the faction lacks", "Egypt", "Nobody", "ALL", "ALL", false, true, false, {}, {},
         "0 Province should be marked.", 2, "Archers"},
        {"a flag beyond the provinces marks white", "Egypt", "Scouts", "ALL", "ALL", false, true,
         false, {kWhite}, {}, "1 Province should be marked.", 2, "Scouts"},
    };
    for (const RegenerateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh catalog, Egypt with Archers selected before each case.
        Reset();
        // Each case starts with Egypt current and Archers selected, which the unknown-faction and
        // missing-unit cases expect to find unchanged afterwards.
        catalog_->Regenerate(T("Egypt"), T("Archers"), T("ALL"), T("ALL"), false);
        // Drops the setup call's output, so only the case's own drawing is counted.
        map_.calls.clear();
        status_.fields.clear();

        catalog_->Regenerate(T(c.faction), T(c.unit), T(c.complex), T(c.level), c.exact);
        // The filters are recorded even when the faction is unknown and nothing is drawn.
        EXPECT_EQ(T(c.complex), catalog_->LastMicComplex());
        EXPECT_EQ(T(c.level), catalog_->LastMicLevel());
        // operator[] on the recorder's map would insert an empty string if field 0 was never
        // written, so an empty expected status would pass without any write.
        EXPECT_EQ(T(c.status), status_.fields[0]);
        EXPECT_EQ(c.current, catalog_->CurrentFaction());
        EXPECT_EQ(T(c.selected), catalog_->CurrentList()->SelectedUnitName());
        if (!c.drawn) {
            EXPECT_TRUE(map_.calls.empty());
            continue;
        }
        // ASSERT stops the case here, so the calls[0] read below never runs on an empty vector.
        ASSERT_EQ(1u, map_.calls.size());
        const MapCall& call = map_.calls[0];
        EXPECT_EQ(c.perProvince, call.perProvince);
        if (c.perProvince) {
            EXPECT_EQ(c.highlights, call.highlights);
        } else {
            EXPECT_EQ(c.colours, call.colours);
            EXPECT_EQ(kHighlight, call.colour);
        }
    }
}

// RedrawCurrentUnit reuses the filters stored by the last Regenerate together with the current
// faction's selected unit.
TEST_F(CatalogTest, RedrawShowsTheSelectedUnitWithTheLastFilters)
{
    // Without a current faction nothing happens.
    catalog_->RedrawCurrentUnit();
    EXPECT_TRUE(map_.calls.empty());
    EXPECT_EQ(0, status_.writes);

    // Exact Native/3 filters on Rome's Hastati; ToggleProvince returns the new flag value, so Alba
    // goes from 1 to 0 and the redraw shows only Corsica and Epirus.
    catalog_->Regenerate(T("Rome"), T("Hastati"), T("Native"), T("3"), true);
    EXPECT_EQ(0, catalog_->ToggleProvince(0));
    map_.calls.clear();
    catalog_->RedrawCurrentUnit();
    ASSERT_EQ(1u, map_.calls.size());
    EXPECT_FALSE(map_.calls[0].perProvince);
    EXPECT_EQ((std::vector<Colour>{kCorsica, kEpirus}), map_.calls[0].colours);
    EXPECT_EQ(T("2 Province should be marked."), status_.fields[0]);
    EXPECT_EQ(T("Native"), catalog_->LastMicComplex());
    EXPECT_EQ(T("3"), catalog_->LastMicLevel());

    // A faction made current without a selected unit shows no province.
    catalog_->Regenerate(T("Gaul"), T("Nobody"), T("ALL"), T("ALL"), false);
    map_.calls.clear();
    catalog_->RedrawCurrentUnit();
    ASSERT_EQ(1u, map_.calls.size());
    EXPECT_TRUE(map_.calls[0].colours.empty());
    EXPECT_EQ(T("0 Province should be marked."), status_.fields[0]);
}

// ---- Coverage of one unit in several factions ----

TEST_F(CatalogTest, CoverageMarksWhereAllOrSomeFactionsRecruit)
{
    // The two coverage colours are fixed constants, and their values are checked here.
    const Colour all = UnitCatalog::kCoveredByAll, some = UnitCatalog::kCoveredBySome;
    EXPECT_EQ(Colour(31, 255, 0), all);
    EXPECT_EQ(Colour(255, 12, 0), some);
    // Spear is in Britannia and Corsica for Rome and only in Corsica for Gaul. The cases show a
    // faction that lacks the unit, or a name with no faction, turns its provinces to "some"; when
    // the first named faction lacks it, nothing is marked.
    const struct {
        const char* what;
        std::vector<const char*> factions;
        HighlightList expected;
    } cases[] = {
        // Rome's Spear in Britannia and Corsica, Gaul's only in Corsica.
        {"both factions", {"Rome", "Gaul"}, {{some, 1}, {all, 2}}},
        {"order of the names", {"Gaul", "Rome"}, {{some, 1}, {all, 2}}},
        {"one faction", {"Rome"}, {{all, 1}, {all, 2}}},
        {"the second faction lacks the unit", {"Rome", "Egypt"}, {{some, 1}, {some, 2}}},
        {"a name of no faction", {"Rome", "Numidia"}, {{some, 1}, {some, 2}}},
        {"the first faction lacks the unit", {"Egypt", "Rome"}, {}},
        {"no faction named", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        map_.calls.clear();
        wxArrayString names;
        for (const char* name : c.factions)
            names.push_back(T(name));
        catalog_->MarkCoverage(names, T("Spear"));
        // One per-province call is made even when the highlight list is empty.
        ASSERT_EQ(1u, map_.calls.size());
        EXPECT_TRUE(map_.calls[0].perProvince);
        EXPECT_EQ(c.expected, map_.calls[0].highlights);
    }
    // The map writes its own count; the catalog writes none here.
    EXPECT_EQ(0, status_.writes);
}

// ---- Edits ----

TEST_F(CatalogTest, ToggleProvinceFlipsOnlyAValidProvinceOfTheSelectedUnit)
{
    // answer is the flag value that ToggleProvince returns, and every rejected call returns 0.
    const struct {
        const char* what;
        std::function<void(UnitCatalog&)> before;
        int province;
        uint8_t answer;
        bool modified;      // Rome's Hastati afterwards
    } cases[] = {
        {"no current faction", [](UnitCatalog&) {}, 1, 0, false},
        {"no selected unit",
         [](UnitCatalog& c) { c.SelectFaction(T("Rome")); }, 1, 0, false},
        {"index -1",
         [](UnitCatalog& c) { c.Regenerate(T("Rome"), T("Hastati"), T("ALL"), T("ALL"), false); },
         -1, 0, false},
        {"index at the flag count",
         [](UnitCatalog& c) { c.Regenerate(T("Rome"), T("Hastati"), T("ALL"), T("ALL"), false); },
         5, 0, false},
        {"a province of the unit",
         [](UnitCatalog& c) { c.Regenerate(T("Rome"), T("Hastati"), T("ALL"), T("ALL"), false); },
         1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own catalog, with no provinces, map or status line wired, and
        // ToggleProvince still works on it.
        UnitCatalog catalog;
        auto& rome = catalog.AppendList(std::make_unique<FactionUnitList>(T("Rome"), "rome"));
        UnitRecord& hastati = rome.Append(MakeUnit("Hastati", 5, 13, {1, 0, 1, 0, 1}));
        c.before(catalog);
        EXPECT_EQ(c.answer, catalog.ToggleProvince(c.province));
        EXPECT_EQ(c.modified, hastati.IsModified());
        // Hastati starts with three recruitable provinces; the one accepted toggle turns on
        // Britannia, which makes four.
        EXPECT_EQ(c.modified ? 4u : 3u, hastati.RecruitableCount());
    }
}

TEST_F(CatalogTest, AddedUnitIsEmptySelectedShownAndExported)
{
    // With no current faction AddUnit returns null and draws nothing.
    EXPECT_EQ(nullptr, catalog_->AddUnit(T("Triarii")));
    EXPECT_TRUE(map_.calls.empty());

    // Filters Native/2 are set here so the check below can show that AddUnit clears them.
    catalog_->Regenerate(T("Gaul"), T("Warband"), T("Native"), T("2"), false);
    map_.calls.clear();
    UnitRecord* added = catalog_->AddUnit(T("Triarii"));
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(T("Triarii"), added->Name());
    EXPECT_EQ(0, added->Edu());
    EXPECT_EQ(0, added->MicLevel());
    EXPECT_EQ(0, added->MicComplex());
    // The new unit gets five zero flags, one for each province in this setup.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 0}), FlagsOf(*added));
    // Being modified is what makes the new unit appear in ExportText, which lists only reached
    // units.
    EXPECT_TRUE(added->IsModified());
    EXPECT_EQ(T("Triarii"), List("Gaul").SelectedUnitName());
    ASSERT_EQ(1u, map_.calls.size());
    EXPECT_FALSE(map_.calls[0].perProvince);
    EXPECT_TRUE(map_.calls[0].colours.empty());
    EXPECT_EQ(T("0 Province should be marked."), status_.fields[0]);
    // Adding a unit leaves both stored filters empty, so a later redraw filters nothing.
    EXPECT_TRUE(catalog_->LastMicComplex().empty());
    EXPECT_TRUE(catalog_->LastMicLevel().empty());

    // Table name, TAB, unit name, TAB, then "No" and a TAB per province.
    EXPECT_EQ(T("gaul\tTriarii\tNo\tNo\tNo\tNo\tNo\t\n"), catalog_->ExportText());

    // An empty name is accepted as well.
    ASSERT_NE(nullptr, catalog_->AddUnit(wxString()));
    EXPECT_EQ(T("gaul\tTriarii\tNo\tNo\tNo\tNo\tNo\t\ngaul\t\tNo\tNo\tNo\tNo\tNo\t\n"),
              catalog_->ExportText());
}

// AddUnit with a name the faction already has creates a separate record and selects it, leaving
// the old one untouched.
TEST_F(CatalogTest, UnitAddedUnderAnExistingNameIsTheOneEditedAndShown)
{
    catalog_->Regenerate(T("Rome"), T("Hastati"), T("ALL"), T("ALL"), false);
    UnitRecord& old = Unit("Rome", "Hastati");
    UnitRecord* added = catalog_->AddUnit(T("Hastati"));
    ASSERT_NE(&old, added);
    map_.calls.clear();

    // The right click's pair of calls edits and shows the new unit.
    EXPECT_EQ(1, catalog_->ToggleProvince(3));
    // The redraw right after the toggle shows the new unit: only Dacia, which is the flag just
    // set.
    catalog_->RedrawCurrentUnit();
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 1, 0}), FlagsOf(*added));
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 1, 0, 1}), FlagsOf(old));
    ASSERT_EQ(1u, map_.calls.size());
    EXPECT_EQ((std::vector<Colour>{kDacia}), map_.calls[0].colours);
    EXPECT_EQ(T("1 Province should be marked."), status_.fields[0]);
    // The second toggle on the same province turns it back off and returns 0.
    EXPECT_EQ(0, catalog_->ToggleProvince(3));
}

TEST_F(CatalogTest, PropagationReplacesOrAppendsAndSharesTheFlags)
{
    // The source's Edu is changed before propagating, to show that the copies take Rome's values.
    UnitRecord& source = Unit("Rome", "Hastati");
    source.SetEdu(300);
    catalog_->Regenerate(T("Rome"), T("Hastati"), T("ALL"), T("ALL"), false);
    // Numidia has no list and is skipped without error.
    catalog_->Propagate(Names({"Gaul", "Numidia", "Egypt"}));

    // Gaul had Hastati: overwritten with Rome's values, marked modified.
    FactionUnitList& gaul = List("Gaul");
    // Gaul keeps three units because its Hastati at index 0 is replaced in place rather than
    // appended.
    ASSERT_EQ(3u, gaul.Count());
    const UnitRecord& gaulHastati = gaul.At(0);
    EXPECT_EQ(T("Hastati"), gaulHastati.Name());
    EXPECT_EQ(300, gaulHastati.Edu());
    EXPECT_EQ(5, gaulHastati.MicComplex());
    EXPECT_EQ(13, gaulHastati.MicLevel());
    EXPECT_TRUE(gaulHastati.IsModified());
    EXPECT_TRUE(gaulHastati.SharesFlagsWith(source));

    // Egypt had none: a copy is appended, modified so that it is exported.
    FactionUnitList& egypt = List("Egypt");
    ASSERT_EQ(3u, egypt.Count());
    EXPECT_EQ(T("Hastati"), egypt.At(2).Name());
    EXPECT_TRUE(egypt.At(2).IsModified());
    EXPECT_TRUE(egypt.At(2).SharesFlagsWith(source));
    // Propagating does not mark the source as modified.
    EXPECT_FALSE(source.IsModified());

    // A flag changed through the source shows in every copy.
    EXPECT_EQ(1, catalog_->ToggleProvince(1));
    EXPECT_EQ(1, gaulHastati.FlagAt(1));
    EXPECT_EQ(1, egypt.At(2).FlagAt(1));
    EXPECT_EQ(T("rome\tHastati\tYes\tYes\tYes\tNo\tYes\t\n"
                "gaul\tHastati\tYes\tYes\tYes\tNo\tYes\t\n"
                "egypt\tHastati\tYes\tYes\tYes\tNo\tYes\t\n"),
              catalog_->ExportText());
}

// "Export Changes" holds every unit a change reached, however it reached
// it: the copies a propagation made, and every unit that shows a flag change
// made through another one that shares its flags (a right click on a copy,
// "Fix Selected" on a copy's row) - but not a unit whose flags a copy no
// longer shares.
TEST_F(CatalogTest, ExportHoldsEveryUnitThatAChangeReached)
{
    // Rome's unchanged Hastati replaces Gaul's and is appended to Egypt:
    // both copies are exported, the source is not.
    catalog_->Regenerate(T("Rome"), T("Hastati"), T("ALL"), T("ALL"), false);
    // Before any flag change only the two copies are exported.
    catalog_->Propagate(Names({"Gaul", "Egypt"}));
    EXPECT_EQ(T("gaul\tHastati\tYes\tNo\tYes\tNo\tYes\t\n"
                "egypt\tHastati\tYes\tNo\tYes\tNo\tYes\t\n"),
              catalog_->ExportText());

    // A right click through Egypt's copy: Rome's Hastati shows it too.
    catalog_->Regenerate(T("Egypt"), T("Hastati"), T("ALL"), T("ALL"), false);
    // Toggling through Egypt's copy also changes Rome's flags, so Rome's Hastati is now exported.
    EXPECT_EQ(1, catalog_->ToggleProvince(1));
    EXPECT_EQ(T("rome\tHastati\tYes\tYes\tYes\tNo\tYes\t\n"
                "gaul\tHastati\tYes\tYes\tYes\tNo\tYes\t\n"
                "egypt\tHastati\tYes\tYes\tYes\tNo\tYes\t\n"),
              catalog_->ExportText());

    // The condition check flips the record itself: through Egypt's copy of
    // Gaul's Warband, Gaul's Warband is exported as well.
    Reset();
    catalog_->Regenerate(T("Gaul"), T("Warband"), T("ALL"), T("ALL"), false);
    catalog_->Propagate(Names({"Egypt"}));
    // ToggleFlag on the record returns the new value: Warband's flags 1,1,0,0,0 become 0,1,0,0,0,
    // and Gaul's source row is exported as well.
    EXPECT_EQ(0, Unit("Egypt", "Warband").ToggleFlag(0));
    EXPECT_EQ(T("gaul\tWarband\tNo\tYes\tNo\tNo\tNo\t\n"
                "egypt\tWarband\tNo\tYes\tNo\tNo\tNo\t\n"),
              catalog_->ExportText());

    // Egypt's copy of Rome's Hastati is replaced by Gaul's: a change
    // through it reaches Gaul's Hastati, no longer Rome's.
    Reset();
    catalog_->Regenerate(T("Rome"), T("Hastati"), T("ALL"), T("ALL"), false);
    catalog_->Propagate(Names({"Egypt"}));
    catalog_->Regenerate(T("Gaul"), T("Hastati"), T("ALL"), T("ALL"), false);
    // Gaul's Hastati replaces Egypt's copy of Rome's; toggling Epirus turns Gaul's flags 0,1,0,0,0
    // into 0,1,0,0,1, and Rome's Hastati no longer shows the change.
    catalog_->Propagate(Names({"Egypt"}));
    catalog_->Regenerate(T("Egypt"), T("Hastati"), T("ALL"), T("ALL"), false);
    EXPECT_EQ(1, catalog_->ToggleProvince(4));
    EXPECT_EQ(T("gaul\tHastati\tNo\tYes\tNo\tNo\tYes\t\n"
                "egypt\tHastati\tNo\tYes\tNo\tNo\tYes\t\n"),
              catalog_->ExportText());
}

TEST_F(CatalogTest, PropagationNeedsACurrentFactionAndASelectedUnit)
{
    // With no current faction, and then with Rome current but no unit selected, Propagate leaves
    // Egypt at two units and exports nothing.
    catalog_->Propagate(Names({"Egypt"}));
    catalog_->SelectFaction(T("Rome"));
    catalog_->Propagate(Names({"Egypt"}));
    EXPECT_EQ(2u, List("Egypt").Count());
    EXPECT_TRUE(catalog_->ExportText().empty());
}

// ---- The condition check ----

// One faction, Rome, whose government holds for the five provinces:
// homeland, expansion, other (a column without H or E), other (no column),
// expansion.
class ConditionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The province colours play no part in the condition check, so every province gets the
        // same one.
        for (const char* name : {"Alba", "Britannia", "Corsica", "Dacia", "Epirus"})
            provinces_.Add(T(name), Colour(1, 1, 1));
        factions_.Add(T("Rome"), T("rome"));
        factions_.Add(T("Gaul"), T("gaul"));
        factions_.Add(T("Egypt"), T("egypt"));
        // One government byte per province, in province order.
        AddGovernment("rome", {'H', 'E', 0, ' ', 'E'});
        catalog_.SetProvinces(&provinces_);
    }

    void AddGovernment(const char* key, std::vector<uint8_t> bytes)
    {
        // The government is keyed by the faction's table name, which factions_ maps to the faction
        // name.
        Government government(T(key));
        government.SetBytes(std::move(bytes));
        governments_.Add(government);
    }

    ProvinceList provinces_;
    FactionTable factions_;
    // governments_ is built from provinces_ and factions_, so those two have to be declared above
    // it in order to be initialised first.
    GovernmentList governments_{provinces_, factions_};
    UnitCatalog catalog_;
};

TEST_F(ConditionTest, RulesDecideEachProvinceOfAUnit)
{
    const std::vector<uint8_t> everywhere = {1, 1, 1, 1, 1};
    // Province 0 is homeland and never a problem. Complex 15 with level 0 flags every other
    // recruitable province, while complex 5 with level 14 flags only Corsica and Dacia. In the
    // last case, flags at indices 5 and 6 lie beyond the five government bytes and are reported.
    const struct {
        const char* what;
        int complex;
        int level;
        std::vector<uint8_t> flags;
        std::vector<int> problems;
    } cases[] = {
        {"complex 15: a problem outside the homeland, expansion too", 15, 0, everywhere, {1, 2, 3, 4}},
        {"complex 13 starts the problem range", 13, 0, everywhere, {1, 2, 3, 4}},
        {"complex 27 ends it", 27, 0, everywhere, {1, 2, 3, 4}},
        {"complex 12, level 3: allowed anywhere", 12, 3, everywhere, {}},
        {"complex 5, level 14 (condition 4): allowed in expansion only", 5, 14, everywhere, {2, 3}},
        {"complex 28, level 4: allowed in expansion only", 28, 4, everywhere, {2, 3}},
        {"complex 5, level 5: a problem in expansion too", 5, 5, everywhere, {1, 2, 3, 4}},
        {"level 10 counts as 10, not 0", 5, 10, everywhere, {1, 2, 3, 4}},
        {"level 11 counts as 1", 5, 11, everywhere, {}},
        {"complex 20: allowed anywhere", 20, 9, everywhere, {}},
        {"complex 22: allowed anywhere", 22, 15, everywhere, {}},
        {"complex 26: allowed anywhere", 26, 0, everywhere, {}},
        {"a negative complex counts as above 27", -1, 4, everywhere, {2, 3}},
        {"a negative complex with level 5", -1, 5, everywhere, {1, 2, 3, 4}},
        {"a negative level counts as high", 5, -1, everywhere, {1, 2, 3, 4}},
        {"only recruitable provinces are judged", 15, 0, {0, 1, 0, 1, 0}, {1, 3}},
        {"provinces beyond the government's bytes are neither", 15, 0,
         {1, 0, 0, 0, 0, 1, 1}, {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh catalog with one unit, while the fixture's governments are
        // shared.
        UnitCatalog catalog;
        catalog.SetProvinces(&provinces_);
        auto& rome = catalog.AppendList(std::make_unique<FactionUnitList>(T("Rome"), "rome"));
        UnitRecord& unit = rome.Append(MakeUnit("Unit", c.complex, c.level, c.flags));
        const ConditionProblems problems = catalog.CheckConditions(&governments_);
        std::vector<int> found;
        // The problems are held through pointers, and each carries the unit, the faction name, the
        // province index and the province name.
        for (const auto& problem : problems) {
            found.push_back(problem->provinceIndex);
            EXPECT_EQ(&unit, problem->unit);
            EXPECT_EQ(T("Rome"), problem->factionName);
            EXPECT_EQ(provinces_.NameAt(static_cast<unsigned>(problem->provinceIndex)),
                      problem->provinceName);
        }
        EXPECT_EQ(c.problems, found);
    }
}

// For a complex-15 unit under an all-"other" government, exactly 199 recruitable provinces give no
// problems whatever the province count. Recruiting in 198 or 200 provinces gives one problem for
// each recruitable province.
TEST_F(ConditionTest, ExactlyOneHundredNinetyNineProvincesExemptAUnit)
{
    const struct {
        const char* what;
        unsigned provinces;
        unsigned recruitable;
        size_t problems;
    } cases[] = {
        {"all 199 of 199", 199, 199, 0},
        {"198 of 199", 199, 198, 198},
        {"199 of 255", 255, 199, 0},
        {"all 200 of 200", 200, 200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProvinceList provinces;
        for (unsigned p = 0; p < c.provinces; ++p)
            provinces.Add(T("P") + wxString::FromAscii(std::to_string(p).c_str()), Colour(1, 1, 1));
        UnitCatalog catalog;
        catalog.SetProvinces(&provinces);
        auto& rome = catalog.AppendList(std::make_unique<FactionUnitList>(T("Rome"), "rome"));
        std::vector<uint8_t> flags(c.provinces, 0);
        // Sets the first `recruitable` flags and leaves the rest 0.
        std::fill(flags.begin(), flags.begin() + c.recruitable, 1);
        rome.Append(MakeUnit("Unit", 15, 0, flags));
        // A government of only "other" bytes.
        GovernmentList governments(provinces, factions_);
        Government government(T("rome"));
        government.SetBytes(std::vector<uint8_t>(c.provinces, 0));
        governments.Add(government);
        EXPECT_EQ(c.problems, catalog.CheckConditions(&governments).size());
    }
}

TEST_F(ConditionTest, ProblemsComeInFactionUnitProvinceOrderAndSkipFactionsWithoutGovernment)
{
    // Gaul's all-zero government makes both of Warband's provinces, Alba and Epirus, problems.
    // Egypt has no government, so Chariots is skipped.
    AddGovernment("gaul", {0, 0, 0, 0, 0});
    auto& rome = catalog_.AppendList(std::make_unique<FactionUnitList>(T("Rome"), "rome"));
    auto& egypt = catalog_.AppendList(std::make_unique<FactionUnitList>(T("Egypt"), "egypt"));
    auto& gaul = catalog_.AppendList(std::make_unique<FactionUnitList>(T("Gaul"), "gaul"));
    UnitRecord& legion = rome.Append(MakeUnit("Legion", 15, 0, {0, 0, 1, 1, 0}));
    rome.Append(MakeUnit("Allowed", 22, 0, {1, 1, 1, 1, 1}));
    UnitRecord& auxilia = rome.Append(MakeUnit("Auxilia", 5, 6, {0, 1, 0, 0, 0}));
    egypt.Append(MakeUnit("Chariots", 15, 9, {1, 1, 1, 1, 1}));
    UnitRecord& warband = gaul.Append(MakeUnit("Warband", 14, 0, {1, 0, 0, 0, 1}));

    // LiveCount counts the live ConditionProblem objects; the block checks that all five are freed
    // when the container goes out of scope.
    const long before = ConditionProblem::LiveCount();
    {
        const ConditionProblems problems = catalog_.CheckConditions(&governments_);
        const struct {
            const UnitRecord* unit;
            const char* faction;
            const char* province;
            int index;
        } expected[] = {
            {&legion, "Rome", "Corsica", 2},   {&legion, "Rome", "Dacia", 3},
            {&auxilia, "Rome", "Britannia", 1}, {&warband, "Gaul", "Alba", 0},
            {&warband, "Gaul", "Epirus", 4},
        };
        // The order runs by faction, then by unit within it, then by province index: Legion at 2
        // and 3, Auxilia at 1, then Warband at 0 and 4.
        ASSERT_EQ(std::size(expected), problems.size());
        for (size_t i = 0; i < problems.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(expected[i].unit, problems[i]->unit);
            EXPECT_EQ(T(expected[i].faction), problems[i]->factionName);
            EXPECT_EQ(T(expected[i].province), problems[i]->provinceName);
            EXPECT_EQ(expected[i].index, problems[i]->provinceIndex);
        }
        EXPECT_EQ(before + 5, ConditionProblem::LiveCount());
    }
    EXPECT_EQ(before, ConditionProblem::LiveCount());
    // A null government list gives no problems.
    EXPECT_TRUE(catalog_.CheckConditions(nullptr).empty());
}

// ---- What the windows ask ----

TEST_F(CatalogTest, NamesComplexesAndUnitsForTheWindows)
{
    // Faction names come in the order the lists were appended.
    EXPECT_EQ((std::vector<std::string>{"Rome", "Gaul", "Egypt"}), Strings(catalog_->FactionNames()));
    // Nothing without a current faction.
    EXPECT_TRUE(catalog_->MicComplexes().empty());
    EXPECT_TRUE(catalog_->FilteredNames(T("ALL"), T("ALL"), false).empty());
    // UnitsInProvince has no value when there is no current faction, and an empty value for an
    // unknown province.
    EXPECT_FALSE(catalog_->UnitsInProvince(T("Alba"), T("ALL"), T("ALL"), false).has_value());

    // An unknown faction leaves CurrentFaction at -1.
    catalog_->SelectFaction(T("Numidia"));
    EXPECT_EQ(-1, catalog_->CurrentFaction());
    catalog_->SelectFaction(T("Rome"));
    EXPECT_EQ(0, catalog_->CurrentFaction());
    // Complexes are listed once each in first-seen order (5, 22, 1, 3), and Odd's -1 is shown as
    // its unsigned 32-bit value.
    List("Rome").Append(MakeUnit("Odd", -1, 0, {0, 0, 0, 0, 0}));
    EXPECT_EQ((std::vector<std::string>{"5", "22", "1", "3", "4294967295"}),
              Strings(catalog_->MicComplexes()));
    // Under "Native" only Equites, complex 22, is left out in this data.
    EXPECT_EQ((std::vector<std::string>{"Hastati", "Velites", "all", "Spear", "Odd"}),
              Strings(catalog_->FilteredNames(T("Native"), T("ALL"), false)));

    // Rome recruits Hastati and Spear in Corsica, and both pass the level "3" filter; the returned
    // records share flags with the catalog's units.
    const auto inCorsica = catalog_->UnitsInProvince(T("Corsica"), T("ALL"), T("3"), false);
    ASSERT_TRUE(inCorsica.has_value());
    ASSERT_EQ(2u, inCorsica->size());
    EXPECT_EQ(T("Hastati"), (*inCorsica)[0].Name());
    EXPECT_EQ(T("Spear"), (*inCorsica)[1].Name());
    EXPECT_TRUE((*inCorsica)[0].SharesFlagsWith(Unit("Rome", "Hastati")));
    const auto nowhere = catalog_->UnitsInProvince(T("Atlantis"), T("ALL"), T("ALL"), false);
    ASSERT_TRUE(nowhere.has_value());
    EXPECT_TRUE(nowhere->empty());

    EXPECT_EQ((std::vector<std::string>{"Archers", "Scouts"}),
              Strings(catalog_->UnitNamesOfFaction(T("Egypt"))));
    EXPECT_TRUE(catalog_->UnitNamesOfFaction(T("Numidia")).empty());
    EXPECT_EQ(&List("Gaul").At(1), catalog_->FindUnit(T("Gaul"), T("Warband")));
    // FindUnit matches names case-sensitively and returns null for an unknown faction.
    EXPECT_EQ(nullptr, catalog_->FindUnit(T("Gaul"), T("warband")));
    EXPECT_EQ(nullptr, catalog_->FindUnit(T("Numidia"), T("Warband")));
}

// Two thousand additions, a propagation and twenty more lists must not move the existing lists or
// records, since callers hold references to them.
TEST_F(CatalogTest, RecordsStayInPlaceWhileTheCatalogGrows)
{
    UnitRecord* hastati = &Unit("Gaul", "Hastati");
    FactionUnitList* gaul = &List("Gaul");
    catalog_->Regenerate(T("Gaul"), T("Warband"), T("ALL"), T("ALL"), false);
    for (int i = 0; i < 2000; ++i)
        catalog_->AddUnit(T("New"));
    catalog_->Regenerate(T("Rome"), T("Velites"), T("ALL"), T("ALL"), false);
    catalog_->Propagate(Names({"Gaul"}));
    for (int i = 0; i < 20; ++i)
        Add("More", "more");
    EXPECT_EQ(gaul, &List("Gaul"));
    EXPECT_EQ(hastati, &gaul->At(0));
    EXPECT_EQ(T("Hastati"), hastati->Name());
    // Three units, plus 2000 added, plus Velites appended by the propagation, makes 2004.
    EXPECT_EQ(2004u, gaul->Count());
}

TEST_F(CatalogTest, FileRoundTripKeepsTheListsLoaded)
{
    TempDir dir;
    const wxString path = wxString::FromUTF8(dir / "unit.ud");
    // The saved file is read into a separate catalog, and its lists are compared list by list,
    // unit names and loaded state included.
    ASSERT_TRUE(catalog_->SaveToFile(path));
    UnitCatalog loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    ASSERT_EQ(3u, loaded.Count());
    EXPECT_EQ((std::vector<std::string>{"Rome", "Gaul", "Egypt"}), Strings(loaded.FactionNames()));
    for (size_t i = 0; i < loaded.Count(); ++i) {
        EXPECT_TRUE(loaded.List(i).IsLoaded());
        EXPECT_EQ(catalog_->List(i).UnitNames(), loaded.List(i).UnitNames());
    }
    // Rome's Spear flags survive the round trip unchanged.
    EXPECT_EQ((std::vector<uint8_t>{0, 1, 1, 0, 0}), FlagsOf(*loaded.FindUnit(T("Rome"), T("Spear"))));
    // Loading a file that does not exist fails and returns false.
    EXPECT_FALSE(loaded.LoadFromFile(wxString::FromUTF8(dir / "missing.ud")));
}

} // namespace
