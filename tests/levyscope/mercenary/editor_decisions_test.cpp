// The mercenary editor's decisions that need no window:
// the rows and cells shown, the arithmetic of a cell edit, sorting, the copy
// and paste of cells, the pool names that "Add" and "Rename" accept, and the
// store of copied pool entries.
#include <cfloat>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "levyscope/data/province_list.h"
#include "levyscope/mercenary/editor_grid.h"
#include "levyscope/mercenary/editor_sort.h"
#include "levyscope/mercenary/entry_clipboard.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/number_text.h"
#include "levyscope/mercenary/pool_list.h"

namespace {

// Bounds of the 32-bit stored integers; the clamping cases below expect these exact values after
// an overflow.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Turns a wxString into UTF-8 bytes, so that gtest compares and prints plain std::string values.
std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// The texts of a row, left to right.
std::vector<std::string> Texts(const EditorRow& row)
{
    // Collects the cell texts in column order, so a whole row can be compared against one vector
    // literal, including the blank id and name cells of a sums row.
    std::vector<std::string> texts;
    for (const EditorCell& cell : row.cells)
        texts.push_back(Utf8(cell.text));
    return texts;
}

// Fixture with a pool list owned by a mercenary list and three pools. The entry clipboard is a
// single shared instance, so it is cleared in both SetUp and TearDown; otherwise slots copied in
// one test would still be there in the next.
class EditorModelTest : public ::testing::Test {
protected:
    // Declared before model, and members are destroyed in reverse order, so the provinces outlive
    // the pool list built from them.
    ProvinceList provinces;
    std::unique_ptr<MercenaryList> model;
    // Not owning: points into the pool list that model owns, so it is valid only while model
    // lives.
    PoolList* pools = nullptr;

    void SetUp() override
    {
        EntryClipboard::Instance().Clear();
        // The raw pointer is taken before the move, because after the move owned is empty.
        auto owned = std::make_unique<PoolList>(provinces);
        pools = owned.get();
        model = std::make_unique<MercenaryList>(std::move(owned));
        // "Empty" gets no region. Later tests rely on this for the NoRegions shade and for a pool
        // that has no entries.
        for (const char* name : {"North", "South", "Empty"})
            ASSERT_TRUE(pools->Add(name));
        pools->Find("North")->AddRegion(1);
        pools->Find("South")->AddRegion(2);
    }

    // The model is destroyed first, while the clipboard may still hold copies of its entries. The
    // clipboard is then cleared, so the next test starts with no slots.
    void TearDown() override
    {
        model.reset();
        EntryClipboard::Instance().Clear();
    }

    // Returns a raw pointer taken before the model receives the mercenary. EXPECT_TRUE is used
    // rather than ASSERT_TRUE because gtest's ASSERT macros can only be used in functions that
    // return void.
    Mercenary* AddMercenary(const char* name, int32_t id, const MercValues& base)
    {
        auto m = std::make_unique<Mercenary>();
        m->SetName(wxString::FromUTF8(name));
        m->SetId(id);
        m->SetUniversalValues(base);
        Mercenary* raw = m.get();
        EXPECT_TRUE(model->Add(m));
        return raw;
    }

    // A new entry of the mercenary in the pool with these relative values.
    PoolEntry* Offer(Mercenary* mercenary, const char* pool, const MercValues& relative)
    {
        // AddEntry returns the new entry's id. The entry itself is found by scanning the
        // mercenary's entries for that id, and the result is null if no entry has it.
        const int32_t id = mercenary->AddEntry(pools->Find(pool));
        mercenary->SetEntryValues(id, relative);
        for (PoolEntry* entry : mercenary->Entries()) {
            if (entry->Id() == id)
                return entry;
        }
        return nullptr;
    }

    // A row is named the way the grid names it: by its mercenary in Pools mode and by its pool in
    // Mercenary mode.
    static std::vector<std::string> Names(const EntryList& entries, EditorMode mode)
    {
        std::vector<std::string> names;
        for (const PoolEntry* entry : entries)
            names.push_back(Utf8(mode == EditorMode::Pools ? entry->MercenaryName() : entry->PoolName()));
        return names;
    }
};

// --- Rows shown ---------------------------------------------------------------------

TEST_F(EditorModelTest, PoolWithoutEntriesShowsNoRowsOrOnlyTheSumsRow)
{
    // PoolRows takes the pool, whether real values are shown, and whether the grid is read-only.
    // With relative values, a pool with no entries has no rows at all.
    const Pool& empty = *pools->Find("Empty");
    EXPECT_TRUE(PoolRows(empty, false, false).empty());

    // With real values shown, a sums row is added even when there are no entries. Its id, name,
    // experience and cost cells stay blank, and the four summed columns start at zero.
    const std::vector<EditorRow> rows = PoolRows(empty, true, false);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(RowKind::Sums, rows[0].kind);
    EXPECT_EQ((std::vector<std::string>{"", "", "", "", "0.000000", "0.000000", "0", "0"}), Texts(rows[0]));
    for (const EditorCell& cell : rows[0].cells) {
        EXPECT_EQ(CellShade::Sums, cell.shade);
        EXPECT_TRUE(cell.readOnly);
        EXPECT_EQ(CellEditorKind::None, cell.editor);
    }
    const Colour cyan = ShadeColour(CellShade::Sums);
    EXPECT_EQ(Colour(0, 255, 255), cyan);
}

TEST_F(EditorModelTest, PoolRowsShowRelativeOrRealValuesAndSumTheRealOnes)
{
    // Worked numbers: base {2,100,1.5,2.0,10,3} plus relative {1,-20,-0.5,0.25,2,0} gives real
    // {3,80,1.0,2.25,12,3}. For Pikes, 0.25+0.0, 0.5+1.0, 4-1 and 1+2 give 0.25, 1.5, 3 and 3.
    Mercenary* archers = AddMercenary("Archers", 41, {2, 100, 1.5f, 2.0f, 10, 3});
    Mercenary* pikes = AddMercenary("Pikes", 42, {0, 50, 0.25f, 0.5f, 4, 1});
    PoolEntry* a = Offer(archers, "North", {1, -20, -0.5f, 0.25f, 2, 0});
    PoolEntry* p = Offer(pikes, "North", {-1, 5, 0.0f, 1.0f, -1, 2});

    const std::vector<EditorRow> relative = PoolRows(*pools->Find("North"), false, false);
    ASSERT_EQ(2u, relative.size());
    EXPECT_EQ((std::vector<std::string>{std::to_string(a->Id()), "Archers", "1", "-20", "-0.500000", "0.250000",
                                        "2", "0"}),
              Texts(relative[0]));
    EXPECT_EQ((std::vector<std::string>{std::to_string(p->Id()), "Pikes", "-1", "5", "0.000000", "1.000000",
                                        "-1", "2"}),
              Texts(relative[1]));

    // The sums row adds the real values: 1.0+0.25=1.25, 2.25+1.5=3.75, 12+3=15 and 3+3=6.
    const std::vector<EditorRow> real = PoolRows(*pools->Find("North"), true, false);
    ASSERT_EQ(3u, real.size());
    EXPECT_EQ((std::vector<std::string>{std::to_string(a->Id()), "Archers", "3", "80", "1.000000", "2.250000",
                                        "12", "3"}),
              Texts(real[0]));
    // Sums of the real values; experience and cost are not summed.
    EXPECT_EQ((std::vector<std::string>{"", "", "", "", "1.250000", "3.750000", "15", "6"}), Texts(real[2]));
    EXPECT_EQ(RowKind::Sums, real[2].kind);

    // Pools mode colours no value cell; ids and names are read-only; value
    // cells carry their editors and are editable unless read-only.
    for (const EditorRow& row : {relative[0], real[1]}) {
        EXPECT_EQ(RowKind::Entry, row.kind);
        EXPECT_TRUE(row.cells[kIdColumn].readOnly);
        EXPECT_TRUE(row.cells[kNameColumn].readOnly);
        for (int column = 2; column <= 7; ++column) {
            EXPECT_EQ(CellShade::Default, row.cells[column].shade) << column;
            EXPECT_FALSE(row.cells[column].readOnly) << column;
            EXPECT_EQ(column == 4 || column == 5 ? CellEditorKind::Float : CellEditorKind::Integer,
                      row.cells[column].editor)
                << column;
        }
    }
    // A true third argument makes every cell read-only, the sums row included.
    for (const EditorRow& row : PoolRows(*pools->Find("North"), true, true)) {
        for (const EditorCell& cell : row.cells)
            EXPECT_TRUE(cell.readOnly);
    }
}

TEST_F(EditorModelTest, SumsRowNeverOverflows)
{
    // Each of the two entries has a real value of FLT_MAX in column 4 and of the int32 maximum in
    // columns 6 and 7. Added together they would leave their types, so the sums row must saturate
    // at the largest value instead.
    Mercenary* big = AddMercenary("Big", 1, {0, 0, FLT_MAX, 0.0f, kMax, kMax});
    Offer(big, "North", {});
    Offer(big, "North", {});
    const std::vector<EditorRow> rows = PoolRows(*pools->Find("North"), true, false);
    ASSERT_EQ(3u, rows.size());
    // Two FLT_MAX added in float would give infinity; the cell shows FLT_MAX in its formatted
    // form.
    EXPECT_EQ(FormatFloat(FLT_MAX), Utf8(rows[2].cells[4].text));
    EXPECT_EQ("2147483647", Utf8(rows[2].cells[6].text));
    EXPECT_EQ("2147483647", Utf8(rows[2].cells[7].text));
}

TEST_F(EditorModelTest, MercenaryWithoutEntriesShowsOnlyTheBaseRow)
{
    // The base row shows the mercenary's own values under the name "Base Data". The read-only flag
    // changes only the value columns: id and name are read-only either way, and no base cell is
    // shaded.
    Mercenary* archers = AddMercenary("Archers", 41, {2, 100, 1.5f, 2.0f, 10, 3});
    for (bool readOnly : {false, true}) {
        const std::vector<EditorRow> rows = MercenaryRows(*archers, false, readOnly);
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ(RowKind::Base, rows[0].kind);
        EXPECT_EQ((std::vector<std::string>{"", "Base Data", "2", "100", "1.500000", "2.000000", "10", "3"}),
                  Texts(rows[0]));
        EXPECT_TRUE(rows[0].cells[0].readOnly);
        EXPECT_TRUE(rows[0].cells[1].readOnly);
        for (int column = 2; column <= 7; ++column) {
            EXPECT_EQ(readOnly, rows[0].cells[column].readOnly) << column;
            EXPECT_EQ(CellShade::Default, rows[0].cells[column].shade);
        }
    }
}

// In Mercenary mode, each value cell is shaded by the sign of its relative value: positive is
// Above, negative is Below and zero is Default. The shading is the same whether relative or real
// numbers are shown; only the text changes, as with the cost of 10 against 110.
TEST_F(EditorModelTest, MercenaryRowsColourRealAgainstBaseWhateverIsShown)
{
    Mercenary* archers = AddMercenary("Archers", 41, {2, 100, 1.5f, 2.0f, 10, 3});
    PoolEntry* north = Offer(archers, "North", {0, 10, -0.5f, 0.0f, -1, 0});
    PoolEntry* empty = Offer(archers, "Empty", {1, -10, 0.0f, 0.5f, 0, -3});
    for (bool showReal : {false, true}) {
        const std::vector<EditorRow> rows = MercenaryRows(*archers, showReal, false);
        ASSERT_EQ(3u, rows.size());
        EXPECT_EQ(std::to_string(north->Id()), Utf8(rows[1].cells[0].text));
        EXPECT_EQ("North", Utf8(rows[1].cells[1].text));
        EXPECT_EQ(CellShade::Default, rows[1].cells[1].shade);
        EXPECT_EQ(std::to_string(empty->Id()), Utf8(rows[2].cells[0].text));
        EXPECT_EQ("Empty", Utf8(rows[2].cells[1].text));
        // The name cell of an entry is shaded when its pool has no regions; North has one, so its
        // name cell stays Default.
        EXPECT_EQ(CellShade::NoRegions, rows[2].cells[1].shade); // a pool without regions
        const std::vector<CellShade> northShades = {CellShade::Default, CellShade::Above, CellShade::Below,
                                                    CellShade::Default, CellShade::Below, CellShade::Default};
        const std::vector<CellShade> emptyShades = {CellShade::Above, CellShade::Below, CellShade::Default,
                                                    CellShade::Above, CellShade::Default, CellShade::Below};
        for (int column = 2; column <= 7; ++column) {
            EXPECT_EQ(northShades[column - 2], rows[1].cells[column].shade) << column;
            EXPECT_EQ(emptyShades[column - 2], rows[2].cells[column].shade) << column;
        }
        EXPECT_EQ(showReal ? "110" : "10", Utf8(rows[1].cells[3].text));
    }
    // NoRegions and Below share the same colour.
    EXPECT_EQ(Colour(148, 204, 206), ShadeColour(CellShade::Above));
    EXPECT_EQ(Colour(255, 51, 83), ShadeColour(CellShade::Below));
    EXPECT_EQ(Colour(255, 51, 83), ShadeColour(CellShade::NoRegions));
}

// An id cell is read as an unsigned 32-bit number and stored in int32, so 4294967295 comes back as
// -1. A sign, a leading blank, trailing letters, an empty text or a value above 4294967295 gives
// no id.
TEST(EditorGridTest, EntryIdsAreShownAndReadAsUnsigned)
{
    EXPECT_EQ(std::optional<int32_t>(12), EntryIdOfText(wxS("12")));
    EXPECT_EQ(std::optional<int32_t>(0), EntryIdOfText(wxS("0")));
    EXPECT_EQ(std::optional<int32_t>(-1), EntryIdOfText(wxS("4294967295")));
    for (const char* text : {"", "Base Data", "-1", "+3", "12a", " 12", "4294967296", "99999999999"})
        EXPECT_FALSE(EntryIdOfText(wxString::FromUTF8(text))) << text;
}

// --- A cell edit -----------------------------------------------------------------------

struct EditCase {
    // Label printed by SCOPED_TRACE when a case fails.
    const char* name;
    EditorMode mode;
    RowKind kind;
    // Grid column: 2 to 7 hold values, 3 is cost and 4 and 5 hold floats.
    int column;
    const char* text;
    // True when the typed number is a real value (base plus relative) rather than a relative one.
    bool showReal;
    // The row's values before the edit; entry cases start from all zeros.
    MercValues current;
    MercValues base;
    // The values ApplyCellEdit must return.
    MercValues stored;
    const char* rewritten; // nullptr: the typed text stays
    // Expected shade after the edit; nullopt means the result carries no shade.
    std::optional<CellShade> shade;
};

// Shared base: cost 100 and replenish-low 1.5. The cost and low helpers build values in which only
// that column is set.
TEST(ApplyCellEditTest, EditsAndTheirLimits)
{
    const MercValues base{0, 100, 1.5f, 2.0f, 10, 3};
    const auto cost = [](int32_t value) { return MercValues{0, value, 0.0f, 0.0f, 0, 0}; };
    const auto low = [](float value) { return MercValues{0, 0, value, 0.0f, 0, 0}; };
    // Worked numbers: relative -150 would give a real cost of -50, so it is limited to -100 (real
    // 0) and the cell text is rewritten. Real 130 stores 130-100=30, and real -5 is limited to
    // real 0, which stores -100. For replenish, relative -2 gives real -0.5 and is limited to
    // -1.5, shown with "%g". A comma is read as a decimal point, and real 2.5 stores 2.5-1.5=1.0.
    const EditCase cases[] = {
        // "ShowRealData" off: relative numbers; the real value never goes below 0.
        {"relative -150 is limited", EditorMode::Mercenary, RowKind::Entry, 3, "-150", false, {}, base, cost(-100),
         "-100", CellShade::Below},
        {"relative -50", EditorMode::Mercenary, RowKind::Entry, 3, "-50", false, {}, base, cost(-50), nullptr,
         CellShade::Below},
        {"relative 30", EditorMode::Mercenary, RowKind::Entry, 3, "30", false, {}, base, cost(30), nullptr,
         CellShade::Above},
        {"relative 0 turns the cell red", EditorMode::Mercenary, RowKind::Entry, 3, "0", false, {}, base, cost(0),
         nullptr, CellShade::Below},
        {"pools mode colours nothing", EditorMode::Pools, RowKind::Entry, 3, "-150", false, {}, base, cost(-100),
         "-100", std::nullopt},
        // "ShowRealData" on: the number is a real value.
        {"real 130", EditorMode::Mercenary, RowKind::Entry, 3, "130", true, {}, base, cost(30), nullptr,
         CellShade::Above},
        {"real -5 gives real 0", EditorMode::Mercenary, RowKind::Entry, 3, "-5", true, {}, base, cost(-100),
         nullptr, CellShade::Below},
        // Replenish values: "%g" when limited.
        {"replenish limited", EditorMode::Pools, RowKind::Entry, 4, "-2", false, {}, base, low(-1.5f), "-1.5",
         std::nullopt},
        {"replenish with a comma", EditorMode::Pools, RowKind::Entry, 4, "0,25", false, {}, base, low(0.25f),
         nullptr, std::nullopt},
        {"replenish real", EditorMode::Mercenary, RowKind::Entry, 4, "2.5", true, {}, base, low(1.0f), nullptr,
         CellShade::Above},
        // The base row stores the typed number, negative ones included.
        {"base row", EditorMode::Mercenary, RowKind::Base, 3, "-7", true, base, base,
         {0, -7, 1.5f, 2.0f, 10, 3}, nullptr, std::nullopt},
        {"base row relative", EditorMode::Mercenary, RowKind::Base, 5, "-0.5", false, base, base,
         {0, 100, 1.5f, -0.5f, 10, 3}, nullptr, std::nullopt},
        // Other members stay; a text without a number is 0.
        {"only the column changes", EditorMode::Pools, RowKind::Entry, 6, "4", false, {1, 2, 0.5f, 0.5f, 9, 8},
         base, {1, 2, 0.5f, 0.5f, 4, 8}, nullptr, std::nullopt},
        {"no number", EditorMode::Pools, RowKind::Entry, 7, "abc", false, {1, 2, 0.5f, 0.5f, 9, 8}, base,
         {1, 2, 0.5f, 0.5f, 9, 0}, nullptr, std::nullopt},
        // 64-bit arithmetic, clamped to the stored type; typed numbers beyond
        // the range are clamped, not wrapped. After a clamp the cell shows
        // what is stored, as a refresh would (the real value while real
        // values are shown).
        {"typed beyond the range", EditorMode::Pools, RowKind::Entry, 3, "99999999999", false, {}, base,
         cost(kMax), "2147483647", std::nullopt},
        {"real minus a negative base", EditorMode::Pools, RowKind::Entry, 3, "2147483647", true, {},
         cost(-100), cost(kMax), "2147483547", std::nullopt},
        {"real minus the lowest base", EditorMode::Mercenary, RowKind::Entry, 3, "5", true, {}, cost(-kMax),
         cost(kMax), "0", CellShade::Above},
        {"below 0 beyond the range, real shown", EditorMode::Pools, RowKind::Entry, 3, "-99999999999", true, {},
         base, cost(-100), nullptr, std::nullopt},
        {"limit of a base no edit leaves", EditorMode::Pools, RowKind::Entry, 3, "-1", false, {}, cost(kMin),
         cost(kMax), "2147483647", std::nullopt},
        {"sum beyond the range", EditorMode::Pools, RowKind::Entry, 3, "2147483647", false, {}, cost(kMax),
         cost(kMax), nullptr, std::nullopt},
        {"replenish beyond the float range", EditorMode::Pools, RowKind::Entry, 4, "1e39", true, {},
         low(-3e38f), low(FLT_MAX), "40282346088753284033900189203371655168.000000", std::nullopt},
        {"replenish typed beyond double", EditorMode::Pools, RowKind::Entry, 4, "1e400", false, {}, base,
         low(FLT_MAX), "340282346638528859811704183484516925440.000000", std::nullopt},
        {"replenish 1e40", EditorMode::Mercenary, RowKind::Entry, 5, "1e40", false, {}, base,
         {0, 0, 0.0f, FLT_MAX, 0, 0}, "340282346638528859811704183484516925440.000000", CellShade::Above},
        // The base row: beyond the range it is clamped too, and it never goes
        // below -2147483647, so that every offer can still be limited to a
        // real value of 0.
        {"base row beyond the range", EditorMode::Mercenary, RowKind::Base, 2, "99999999999", false, base, base,
         {kMax, 100, 1.5f, 2.0f, 10, 3}, "2147483647", std::nullopt},
        {"base row at the lowest", EditorMode::Mercenary, RowKind::Base, 3, "-2147483648", true, base, base,
         {0, -kMax, 1.5f, 2.0f, 10, 3}, "-2147483647", std::nullopt},
        {"base row -2147483647", EditorMode::Mercenary, RowKind::Base, 3, "-2147483647", false, base, base,
         {0, -kMax, 1.5f, 2.0f, 10, 3}, nullptr, std::nullopt},
        {"base row replenish", EditorMode::Mercenary, RowKind::Base, 4, "-1e40", false, base, base,
         {0, 100, -FLT_MAX, 2.0f, 10, 3}, "-340282346638528859811704183484516925440.000000", std::nullopt},
    };
    // In the clamping cases, base cost -100 with real 2147483647 needs relative 2147483747, which
    // is clamped to the maximum and shown as max-100. Base -2147483647 with real 5 also clamps,
    // and the real value shown becomes 0. Base INT32_MIN with relative -1 must be lifted to
    // 2147483648, which clamps to 2147483647.
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CellEditResult result =
            ApplyCellEdit(c.mode, c.kind, c.column, wxString::FromUTF8(c.text), c.current, c.base, c.showReal);
        // Every case edits a value column of an entry or base row, so each one must report a
        // change.
        EXPECT_TRUE(result.changesValue);
        EXPECT_EQ(c.stored, result.values);
        // A rewritten text must be present exactly when the case expects one; otherwise the cell
        // keeps what was typed.
        EXPECT_EQ(c.rewritten != nullptr, result.rewrittenText.has_value());
        if (c.rewritten && result.rewrittenText) {
            EXPECT_EQ(c.rewritten, Utf8(*result.rewrittenText));
        }
        EXPECT_EQ(c.shade, result.shade);
    }
}

TEST(ApplyCellEditTest, ColumnsAndRowsWithoutValuesChangeNothing)
{
    // Columns below 2 or above 7 hold no values: the result reports no change and returns the
    // current values unchanged.
    const MercValues current{1, 2, 3.0f, 4.0f, 5, 6};
    for (int column : {-1, 0, 1, 8}) {
        const CellEditResult result =
            ApplyCellEdit(EditorMode::Pools, RowKind::Entry, column, wxS("5"), current, MercValues(), false);
        EXPECT_FALSE(result.changesValue) << column;
        EXPECT_EQ(current, result.values);
    }
    // A sums row is never edited, even in a value column with real values shown.
    EXPECT_FALSE(ApplyCellEdit(EditorMode::Pools, RowKind::Sums, 4, wxS("5"), current, current, true).changesValue);
}

TEST(NumberTextTest, GeneralFormatIsPercentG)
{
    // Each value is formatted by printf "%g" here and compared with FormatGeneral. 0.1f+0.0 gives
    // the float's double value, not 0.1.
    for (double value : {-1.5, 0.0, 0.1f + 0.0, 1e6, 1234567.0, 1e-5, -3.4028234663852886e38, 0.0001, 100.0}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%g", value);
        EXPECT_EQ(expected, FormatGeneral(value)) << value;
    }
    // Reading accepts a comma as the decimal point and stops at the first character that is not
    // part of the number. An overflow saturates to DBL_MAX, and a text with no number gives 0.
    EXPECT_DOUBLE_EQ(0.5, ReadLeadingDouble("0,5x"));
    EXPECT_EQ(DBL_MAX, ReadLeadingDouble("1e999"));
    EXPECT_EQ(0.0, ReadLeadingDouble("x"));
}

// --- Sorting ------------------------------------------------------------------------------

TEST(EditorSortStateTest, LabelClicks)
{
    // A new state sorts column 1 ascending.
    EditorSortState state;
    EXPECT_EQ(1, state.Column());
    EXPECT_TRUE(state.Ascending());
    // The first click on "Cost" sorts descending, the second ascending.
    state.ClickColumn(3);
    EXPECT_EQ(3, state.Column());
    EXPECT_FALSE(state.Ascending());
    state.ClickColumn(3);
    EXPECT_TRUE(state.Ascending());
    // Another column keeps its own direction.
    state.ClickColumn(2);
    EXPECT_EQ(2, state.Column());
    EXPECT_FALSE(state.Ascending());
    state.ClickColumn(3);
    EXPECT_TRUE(state.Ascending());
    // A column beyond the grid is ignored, so the sort stays on column 3.
    state.ClickColumn(9);
    EXPECT_EQ(3, state.Column());

    // A click on column 1 of a new editor sorts names descending.
    EditorSortState fresh;
    // Column 1 is already the current column, so the click flips its direction: a click on the
    // current column flips it, while a click on another column brings back that column's last
    // direction, descending the first time.
    fresh.ClickColumn(1);
    EXPECT_EQ(1, fresh.Column());
    EXPECT_FALSE(fresh.Ascending());
}

// SortEntries reorders the pool's entry list itself, and entries with equal keys keep their
// previous order. Each expectation below therefore depends on the order left by the sort before
// it.
TEST_F(EditorModelTest, SortingReordersTheEntryListStablyByRelativeKeys)
{
    Mercenary* b = AddMercenary("b", 1, {0, 1000, 0.0f, 0.0f, 0, 0});
    Mercenary* a = AddMercenary("a", 2, {});
    Mercenary* upper = AddMercenary("B", 3, {});
    Mercenary* prefix = AddMercenary("a2", 4, {});
    Mercenary* accented = AddMercenary("\xc3\xa9", 5, {}); // U+00E9, byte 0xE9
    // Costs (relative): b 5 (real 1005), a 5, B 7, a2 -1, e 5.
    Offer(b, "North", {0, 5, 0.5f, 0.0f, 0, 0});
    Offer(a, "North", {0, 5, 0.25f, 0.0f, 0, 0});
    Offer(upper, "North", {0, 7, 0.75f, 0.0f, 0, 0});
    Offer(prefix, "North", {0, -1, 0.5f, 0.0f, 0, 0});
    Offer(accented, "North", {0, 5, -1.0f, 0.0f, 0, 0});
    EntryList& entries = pools->Find("North")->Entries();

    // Column 0 sorts by entry id, which here is the order in which the entries were added.
    SortEntries(entries, EditorMode::Pools, 0, true);
    EXPECT_EQ((std::vector<std::string>{"b", "a", "B", "a2", "\xc3\xa9"}), Names(entries, EditorMode::Pools));

    // Descending by relative cost, equal keys in their order (real values
    // would put b first on its own).
    SortEntries(entries, EditorMode::Pools, 3, false);
    // The relative costs are B 7; b, a and é 5; a2 -1. The three entries at 5 keep their previous
    // order b, a, é, both descending and ascending.
    EXPECT_EQ((std::vector<std::string>{"B", "b", "a", "\xc3\xa9", "a2"}), Names(entries, EditorMode::Pools));
    SortEntries(entries, EditorMode::Pools, 3, true);
    EXPECT_EQ((std::vector<std::string>{"a2", "b", "a", "\xc3\xa9", "B"}), Names(entries, EditorMode::Pools));

    // Names byte-wise and case-sensitively, a proper prefix first.
    SortEntries(entries, EditorMode::Pools, 1, true);
    // The bytes 'B' (0x42) come before 'a' and 'b', "a" comes before "a2", and é's leading byte
    // comes last. The descending order is the exact reverse.
    EXPECT_EQ((std::vector<std::string>{"B", "a", "a2", "b", "\xc3\xa9"}), Names(entries, EditorMode::Pools));
    SortEntries(entries, EditorMode::Pools, 1, false);
    EXPECT_EQ((std::vector<std::string>{"\xc3\xa9", "b", "a2", "a", "B"}), Names(entries, EditorMode::Pools));

    // Replenish low as single-precision numbers.
    SortEntries(entries, EditorMode::Pools, 4, true);
    // The low values are é -1.0, a 0.25, b and a2 0.5, and B 0.75. b and a2 are tied, and b comes
    // first because it did in the previous order.
    EXPECT_EQ((std::vector<std::string>{"\xc3\xa9", "a", "b", "a2", "B"}), Names(entries, EditorMode::Pools));

    // The mercenary file reads the same list.
    const std::vector<std::string> order = Names(pools->Find("North")->Entries(), EditorMode::Pools);
    // The order persists because the pool's own list was reordered, not a copy of it.
    EXPECT_EQ("\xc3\xa9", order.front());
}

TEST_F(EditorModelTest, MercenaryModeSortsByPoolName)
{
    Mercenary* archers = AddMercenary("Archers", 41, {});
    Offer(archers, "South", {1, 0, 0.0f, 0.0f, 0, 0});
    Offer(archers, "Empty", {1, 0, 0.0f, 0.0f, 0, 0});
    Offer(archers, "North", {2, 0, 0.0f, 0.0f, 0, 0});
    // Column 1 in Mercenary mode sorts by pool name, because there the name column shows pools.
    SortEntries(archers->Entries(), EditorMode::Mercenary, 1, true);
    EXPECT_EQ((std::vector<std::string>{"Empty", "North", "South"}),
              Names(archers->Entries(), EditorMode::Mercenary));
    // Descending by column 2: North has 2, while South and Empty tie at 1 and keep their previous
    // order, Empty before South.
    SortEntries(archers->Entries(), EditorMode::Mercenary, 2, false);
    EXPECT_EQ((std::vector<std::string>{"North", "Empty", "South"}),
              Names(archers->Entries(), EditorMode::Mercenary));
}

// --- Copy Cells and Paste Cells ----------------------------------------------------------

TEST(CellCopyTest, CopyDecisions)
{
    // Positions are {row, column}. An empty selection clears the copy. In these cases, a cell in
    // column 1 (names) or column 0 (ids) makes it invalid.
    EXPECT_EQ(CopyCellsOutcome::Cleared, DecideCopyCells({}));
    EXPECT_EQ(CopyCellsOutcome::Invalid, DecideCopyCells({{1, 2}, {1, 1}}));
    EXPECT_EQ(CopyCellsOutcome::Invalid, DecideCopyCells({{3, 0}}));
    EXPECT_EQ(CopyCellsOutcome::Copied, DecideCopyCells({{1, 2}, {2, 7}}));
}

TEST(CellCopyTest, PasteWritesTheFirstRowsCellsIntoEachSelectedRow)
{
    // Only the copied cells in the first copied row (row 1, columns 2 and 4) are pasted; the cell
    // in row 2 is dropped. Each selected cell stands for its whole row.
    const std::vector<GridCellPos> copied = {{1, 2}, {1, 4}, {2, 3}};
    const std::vector<wxString> texts = {wxS("5"), wxS("0.5"), wxS("9")};
    std::vector<CellWrite> writes = PasteCellWrites({{5, 6}}, copied, texts);
    ASSERT_EQ(2u, writes.size());
    EXPECT_EQ((GridCellPos{5, 2}), writes[0].cell);
    EXPECT_EQ("5", Utf8(writes[0].text));
    EXPECT_EQ((GridCellPos{5, 4}), writes[1].cell);
    EXPECT_EQ("0.5", Utf8(writes[1].text));

    // Two selected rows, 3 and 0, give two writes each, in selection order, so the last write is
    // row 0, column 4.
    writes = PasteCellWrites({{3, 2}, {0, 7}}, copied, texts);
    ASSERT_EQ(4u, writes.size());
    EXPECT_EQ((GridCellPos{0, 4}), writes[3].cell);
    EXPECT_TRUE(PasteCellWrites({}, copied, texts).empty());
    EXPECT_TRUE(PasteCellWrites({{1, 2}}, {}, {}).empty());
}

TEST(PoolNameInputTest, BlanksAndTabsBecomeUnderscores)
{
    // Each blank and each tab becomes one underscore. Nothing is trimmed or merged, and an empty
    // input stays empty.
    EXPECT_EQ("my_pool", Utf8(PoolNameFromInput(wxS("my pool"))));
    EXPECT_EQ("_a__b_", Utf8(PoolNameFromInput(wxS(" a\t b\t"))));
    EXPECT_EQ("", Utf8(PoolNameFromInput(wxString())));
}

// --- Pool names that table `Pools` can hold -------------------------------------------

TEST_F(EditorModelTest, AddAndRenameRefuseNamesTablePoolsCannotHold)
{
    // The rules covered are: 1 to 64 characters, no name equal to another pool's ignoring case,
    // none of the fixed column names of `mercenaries`, no trailing blank, and only characters the
    // table can hold.
    const struct {
        wxString name;
        bool accepted;
    } cases[] = {
        {wxS("West"), true},
        {wxString('p', 64), true},
        {wxString(), false},
        {wxString('p', 65), false},
        {wxS("north"), false}, // another pool's name without regard to case
        {wxS("North"), false},
        {wxS("Data"), false},  // fixed columns of `mercenaries`
        {wxS("edu"), false},
        {wxS("MERCENARY"), false},
        {wxS("West "), false}, // trailing blank
        {wxString::FromUTF8("\xe2\x82\xac"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.name));
        // NameProblem returns an empty text when the name is accepted, and the reason otherwise.
        const wxString why = pools->NameProblem(c.name);
        EXPECT_EQ(c.accepted, why.empty());
        // A refusal says why, in the words of the name check.
        wxString problem;
        // Add must take the same decision and give the same reason through its out-parameter.
        EXPECT_EQ(c.accepted, pools->Add(c.name, &problem));
        EXPECT_EQ(Utf8(why), Utf8(problem));
        // Accepted names are deleted again, so the next case is checked against the original three
        // pools.
        if (c.accepted) {
            ASSERT_TRUE(pools->Select(c.name));
            ASSERT_TRUE(pools->DeleteSelected());
        }
    }
    // After all the refusals, the pool list still has no name problem.
    EXPECT_TRUE(PoolColumnProblem(*pools).empty());

    // A pool may change the case of its own name, not take another's.
    ASSERT_TRUE(pools->Select("North"));
    // Another pool's name in another case, an empty name, a column name and the pool's own
    // unchanged name are all refused, each with a reason.
    for (const char* refused : {"south", "", "data", "North"}) {
        wxString problem;
        EXPECT_FALSE(pools->RenameSelected(refused, &problem)) << refused;
        EXPECT_FALSE(problem.empty()) << refused;
    }
    // A rename that succeeds leaves the problem text as it was.
    wxString problem = wxS("untouched");
    EXPECT_TRUE(pools->RenameSelected("NORTH", &problem));
    EXPECT_EQ("untouched", Utf8(problem));
    EXPECT_TRUE(PoolColumnProblem(*pools).empty());
}

// Selecting by pointer needs an object that is in the list. A refused selection keeps the previous
// one.
TEST_F(EditorModelTest, SelectingByObjectNeedsAListedObject)
{
    Pool* south = pools->Find("South");
    ASSERT_TRUE(pools->Select("North"));
    EXPECT_TRUE(pools->SelectPool(south));
    EXPECT_EQ(south, pools->Selected());
    Pool stranger("Stranger");
    EXPECT_FALSE(pools->SelectPool(&stranger));
    EXPECT_EQ(south, pools->Selected());

    Mercenary* archers = AddMercenary("Archers", 41, {});
    Mercenary outside;
    EXPECT_TRUE(model->SelectMercenary(archers));
    EXPECT_FALSE(model->SelectMercenary(&outside));
    EXPECT_EQ(archers, model->Selected());
}

// --- EntryClipboard -------------------------------------------------------------------------

TEST_F(EditorModelTest, CopyPoolsKeepsOneSlotPerRowAndPastesTheCopies)
{
    // Each entry is offered with distinct values, so the copies can be told apart after pasting.
    Mercenary* archers = AddMercenary("Archers", 41, {});
    Mercenary* pikes = AddMercenary("Pikes", 42, {});
    PoolEntry* a = Offer(archers, "North", {1, 2, 0.5f, 0.5f, 3, 4});
    PoolEntry* p = Offer(pikes, "North", {5, 6, 0.0f, 0.0f, 7, 8});

    EntryClipboard& clipboard = EntryClipboard::Instance();
    // Three selected rows, one of them without an entry id.
    clipboard.Fill(pools->Find("North")->Entries(), {a->Id(), std::nullopt, p->Id()});
    ASSERT_EQ(3, clipboard.Count());
    ASSERT_NE(nullptr, clipboard.Slot(0));
    EXPECT_EQ(nullptr, clipboard.Slot(1));
    EXPECT_EQ(a->Id(), clipboard.Slot(0)->Id());
    // The slot holds the entry's values at the time it was copied.
    EXPECT_EQ(MercValues({1, 2, 0.5f, 0.5f, 3, 4}), clipboard.Slot(0)->Values());

    // Paste adds two entries; pasting again gives each mercenary a second one.
    Pool* south = pools->Find("South");
    // Each slot that is not empty adds one entry, and the number added is returned. The slots
    // stay, so a second paste adds the same two again, and each pasted entry gets a new id.
    EXPECT_EQ(2u, clipboard.PasteIntoPool(*south));
    EXPECT_EQ(2u, south->Entries().size());
    EXPECT_EQ(2u, clipboard.PasteIntoPool(*south));
    ASSERT_EQ(4u, south->Entries().size());
    EXPECT_EQ("Archers", Utf8(south->Entries()[2]->MercenaryName()));
    EXPECT_EQ(MercValues({1, 2, 0.5f, 0.5f, 3, 4}), south->Entries()[2]->Values());
    EXPECT_NE(a->Id(), south->Entries()[0]->Id()); // new ids
    EXPECT_EQ(3, clipboard.Count());

    // Into a mercenary: new entries of that mercenary in the copies' pools.
    Mercenary* third = AddMercenary("Third", 43, {});
    // Pasting into a mercenary creates, for that mercenary, one entry in each copied entry's pool,
    // with the copied values.
    EXPECT_EQ(2u, clipboard.PasteIntoMercenary(*third));
    ASSERT_EQ(2u, third->Entries().size());
    EXPECT_EQ("North", Utf8(third->Entries()[0]->PoolName()));
    EXPECT_EQ(MercValues({5, 6, 0.0f, 0.0f, 7, 8}), third->Entries()[1]->Values());

    // Copying rows of an object that is gone gives that many empty slots.
    clipboard.FillEmpty(2);
    EXPECT_EQ(2, clipboard.Count());
    EXPECT_EQ(0u, clipboard.PasteIntoPool(*south));
    clipboard.Clear();
    EXPECT_EQ(0, clipboard.Count());
}

TEST_F(EditorModelTest, DeletingRemovesOnlyTheCopiesOfThatObject)
{
    Mercenary* archers = AddMercenary("Archers", 41, {});
    Mercenary* pikes = AddMercenary("Pikes", 42, {});
    PoolEntry* n = Offer(archers, "North", {});
    PoolEntry* s = Offer(pikes, "South", {});
    PoolEntry* s2 = Offer(archers, "South", {});

    EntryClipboard& clipboard = EntryClipboard::Instance();
    // Slot order follows the id list: Pikes in South, an empty slot, then Archers in South.
    clipboard.Fill(pools->Find("South")->Entries(), {s->Id(), std::nullopt, s2->Id()});
    ASSERT_EQ(3, clipboard.Count());
    // Copies of other pools only: nothing goes.
    EXPECT_EQ(0u, clipboard.RemoveCopiesOf(pools->Find("North")));
    EXPECT_EQ(3, clipboard.Count());
    // The copies of the archers go; the empty slot and the other copy keep
    // their order.
    EXPECT_EQ(1u, clipboard.RemoveCopiesOf(archers));
    ASSERT_EQ(2, clipboard.Count());
    EXPECT_EQ(s->Id(), clipboard.Slot(0)->Id());
    EXPECT_EQ(nullptr, clipboard.Slot(1));

    // Refilling replaces the earlier slots. Removing copies of North then empties the clipboard.
    clipboard.Fill(pools->Find("North")->Entries(), {n->Id()});
    EXPECT_EQ(1u, clipboard.RemoveCopiesOf(pools->Find("North")));
    EXPECT_EQ(0, clipboard.Count());
}

// Each way of destroying a pool or a mercenary must remove the slots that refer to it; otherwise
// the clipboard would keep copies of entries that no longer exist.
TEST_F(EditorModelTest, EveryPathThatDestroysAnObjectDropsItsCopies)
{
    Mercenary* archers = AddMercenary("Archers", 41, {});
    Mercenary* pikes = AddMercenary("Pikes", 42, {});
    const PoolEntry* north = Offer(archers, "North", {});
    const PoolEntry* south = Offer(pikes, "South", {});
    const PoolEntry* southArchers = Offer(archers, "South", {});
    EntryClipboard& clipboard = EntryClipboard::Instance();

    // The pool list's deletion of a pool.
    clipboard.Fill(archers->Entries(), {north->Id(), southArchers->Id()});
    ASSERT_TRUE(pools->Select("North"));
    ASSERT_TRUE(pools->DeleteSelected());
    ASSERT_EQ(1, clipboard.Count());
    EXPECT_EQ("South", Utf8(clipboard.Slot(0)->PoolName()));

    // The mercenary list's deletion of a mercenary.
    clipboard.Fill(pools->Find("South")->Entries(), {south->Id(), southArchers->Id()});
    // Deleting Archers removes its South slot and keeps the Pikes slot.
    ASSERT_TRUE(model->Select("Archers"));
    ASSERT_TRUE(model->DeleteSelected());
    ASSERT_EQ(1, clipboard.Count());
    EXPECT_EQ("Pikes", Utf8(clipboard.Slot(0)->MercenaryName()));

    // The whole model going (a rebuild without Clear).
    model.reset();
    EXPECT_EQ(0, clipboard.Count());
}

} // namespace
