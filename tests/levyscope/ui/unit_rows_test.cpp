// The window-free rules of the unit lists and the legend: row order by
// column, sort state clicks, copy text, card file names, legend boxes.
#include <algorithm>
#include <gtest/gtest.h>

#include "dialog_fixtures.h"
#include "levyscope/data/faction_unit_list.h"
#include "levyscope/ui/legend_strip.h"
#include "levyscope/ui/unit_rows.h"

using dialogtest::Unit;

namespace {

std::vector<std::string> Names(const std::vector<UnitRecord>& units)
{
    std::vector<std::string> names;
    for (const UnitRecord& unit : units)
        names.push_back(unit.Name().utf8_string());
    return names;
}

std::vector<UnitRecord> Sorted(std::vector<UnitRecord> units, const UnitSortState& state)
{
    std::stable_sort(units.begin(), units.end(), [&](const UnitRecord& a, const UnitRecord& b) {
        return CompareUnitRows(a, b, state) < 0;
    });
    return units;
}

TEST(UnitSortLevel, HighLevelsFallBetweenTheLowOnes)
{
    const struct {
        int level;
        float expected;
    } cases[] = {
        {0, 0.0f},   {1, 1.0f},   {9, 9.0f},    {10, 10.0f},
        {11, 1.5f},  {12, 2.5f},  {20, 10.5f},  {-1, 4294967295.0f - 9.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.expected, UnitSortLevel(c.level)) << "level " << c.level;
}

TEST(CompareUnitRows, EachColumnHasItsOwnKey)
{
    const struct {
        UnitRecord a;
        UnitRecord b;
        int column;
        bool ascending;
        int expected;
    } cases[] = {
        // Names: lower-cased character by character, a prefix first.
        {Unit("abc"), Unit("ABD"), 0, true, -1},
        {Unit("ABD"), Unit("abc"), 0, true, 1},
        {Unit("ab"), Unit("abc"), 0, true, -1},
        {Unit("abc"), Unit("ab"), 0, true, 1},
        {Unit("Abc"), Unit("aBC"), 0, true, 0},
        {Unit(""), Unit("a"), 0, true, -1},
        // Lower-casing, not upper-casing: '_' lies between the capitals and
        // the small letters.
        {Unit("a_"), Unit("aB"), 0, true, -1},
        // Names are ISO-8859-1: accented capitals match their small letters
        // and come after ASCII.
        {UnitRecord(wxString(wxS("\u00C9lite"))), UnitRecord(wxString(wxS("\u00E9LITE"))), 0, true, 0},
        {Unit("Zulu"), UnitRecord(wxString(wxS("\u00C9a"))), 0, true, -1},
        {Unit("abc"), Unit("ABD"), 0, false, 1},
        // Complexes as unsigned numbers.
        {Unit("x", 3), Unit("x", 21), 1, true, -1},
        {Unit("x", -1), Unit("x", 5), 1, true, 1},
        {Unit("x", 7), Unit("x", 7), 1, true, 0},
        {Unit("x", 3), Unit("x", 21), 1, false, 1},
        // Levels by their sort level.
        {Unit("x", 0, 11), Unit("x", 0, 2), 2, true, -1},
        {Unit("x", 0, 10), Unit("x", 0, 11), 2, true, 1},
        {Unit("x", 0, 20), Unit("x", 0, 10), 2, true, 1},
        {Unit("x", 0, 12), Unit("x", 0, 2), 2, true, 1},
        {Unit("x", 0, -1), Unit("x", 0, 20), 2, true, 1},
        // Provinces where the unit can be recruited.
        {Unit("x", 0, 0, 0, {1, 1, 0}), Unit("x", 0, 0, 0, {0, 0, 1}), 3, true, 1},
        {Unit("x", 0, 0, 0, {0, 1}), Unit("x", 0, 0, 0, {1, 0, 0}), 3, true, 0},
        {Unit("x"), Unit("x", 0, 0, 0, {1}), 3, false, 1},
        // No sort column yet, or one the comparison does not know.
        {Unit("a", 1, 1), Unit("b", 2, 2), -1, true, 0},
        {Unit("a", 1, 1), Unit("b", 2, 2), 4, true, 0},
        {Unit("a", 1, 1), Unit("b", 2, 2), 4, false, 0},
    };
    for (const auto& c : cases) {
        UnitSortState state;
        state.column = c.column;
        state.ascending = c.ascending;
        EXPECT_EQ(c.expected, CompareUnitRows(c.a, c.b, state))
            << c.a.Name().utf8_string() << " vs " << c.b.Name().utf8_string() << ", column " << c.column
            << (c.ascending ? " ascending" : " descending");
    }
}

TEST(CompareUnitRows, LevelsSortOneElevenTwoTwelveTen)
{
    const std::vector<UnitRecord> units = {Unit("l10", 0, 10), Unit("l2", 0, 2), Unit("l12", 0, 12),
                                           Unit("l1", 0, 1), Unit("l11", 0, 11)};
    UnitSortState state;
    state.column = kSortByLevel;
    EXPECT_EQ((std::vector<std::string>{"l1", "l11", "l2", "l12", "l10"}), Names(Sorted(units, state)));
    state.ascending = false;
    EXPECT_EQ((std::vector<std::string>{"l10", "l12", "l2", "l11", "l1"}), Names(Sorted(units, state)));
}

TEST(UnitSortState, ClicksFlipTheSameColumnAndStartOthersAscending)
{
    const struct {
        std::vector<int> clicks;
        int column;
        bool ascending;
    } cases[] = {
        {{}, -1, true},
        {{2}, 2, true},
        {{2, 2}, 2, false},
        {{2, 2, 2}, 2, true},
        {{2, 2, 0}, 0, true},
        {{0, 1, 1, 0}, 0, true},
    };
    for (const auto& c : cases) {
        UnitSortState state;
        for (int column : c.clicks)
            state.Click(column);
        EXPECT_EQ(c.column, state.column) << c.clicks.size() << " clicks";
        EXPECT_EQ(c.ascending, state.ascending) << c.clicks.size() << " clicks";
    }
}

TEST(UnitRowsCopyText, OneLinePerRowJoinedByLineFeeds)
{
    const UnitRecord spearmen = Unit("Spearmen", 3, 2);
    const UnitRecord archers = Unit("Archers", 21, 11);
    const UnitRecord odd = Unit("Odd", -1, -2);
    const struct {
        std::vector<CopiedRow> rows;
        std::string expected;
    } cases[] = {
        {{}, ""},
        {{{wxS("Spearmen"), &spearmen}}, "Spearmen Complex:3 Level:2"},
        // The stored level, not the sort level; no trailing line feed.
        {{{wxS("Spearmen"), &spearmen}, {wxS("Archers"), &archers}},
         "Spearmen Complex:3 Level:2\nArchers Complex:21 Level:11"},
        // The first column's text leads the line (a faction name in the unit
        // details list), the numbers come from the record, read unsigned.
        {{{wxS("Rome"), &odd}}, "Rome Complex:4294967295 Level:4294967294"},
        {{{wxString(), &spearmen}}, " Complex:3 Level:2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, UnitRowsCopyText(c.rows).utf8_string());
}

TEST(UnitCardPath, NumbersArePaddedToThreeDigits)
{
    const struct {
        int edu;
        const char* expected;
    } cases[] = {
        {0, "UnitCards/000.jpg"},    {5, "UnitCards/005.jpg"},   {9, "UnitCards/009.jpg"},
        {10, "UnitCards/010.jpg"},   {42, "UnitCards/042.jpg"},  {99, "UnitCards/099.jpg"},
        {100, "UnitCards/100.jpg"},  {1234, "UnitCards/1234.jpg"},
        {-1, "UnitCards/4294967295.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, UnitCardPath(c.edu).utf8_string()) << c.edu;
    EXPECT_EQ("UnitCards/Not Available.jpg", MissingUnitCardPath().utf8_string());
}

TEST(LegendStrip, BoxesAreANinthPlusOneWideAndReachTheEdge)
{
    const struct {
        int width;
        int boxWidth;
    } cases[] = {{345, 39}, {347, 39}, {351, 40}, {9, 2}, {8, 1}, {0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.boxWidth, LegendBoxWidth(c.width)) << c.width;
        for (int k = 1; k <= kLegendBoxCount; ++k) {
            const LegendBox box = LegendBoxAt(k, c.width, 57);
            EXPECT_EQ((k - 1) * c.boxWidth, box.x) << "box " << k << " of " << c.width;
            EXPECT_EQ(0, box.y);
            EXPECT_EQ(c.boxWidth, box.width);
            EXPECT_EQ(57, box.height);
        }
        const LegendBox last = LegendBoxAt(kLegendBoxCount, c.width, 57);
        EXPECT_GE(last.x + last.width, c.width) << "the boxes cover the strip " << c.width;
    }
}

// Each box shows the colour the map gives a province where that many units
// can be recruited (so box 5 is not one step ahead of the map), and box 9
// the colour for nine.
TEST(LegendStrip, BoxColoursAreTheMapsColoursForThatManyUnits)
{
    const Colour expected[kLegendBoxCount] = {
        {255, 60, 0},  {255, 120, 0}, {255, 180, 0}, {255, 240, 0}, {175, 255, 0},
        {135, 255, 0}, {95, 255, 0},  {55, 255, 0},  {15, 255, 0},
    };
    for (int k = 1; k <= kLegendBoxCount; ++k) {
        // The map's colouring of one province where k units can be recruited.
        FactionUnitList list(wxS("Rome"), "rome");
        for (int unit = 0; unit < k; ++unit)
            list.Append(Unit("u", 1, 1, 0, {1}));
        const HighlightList map = list.CountColours(wxS("ALL"), wxS("ALL"), false);
        ASSERT_EQ(1u, map.size());

        const Colour box = LegendBoxColour(k);
        EXPECT_EQ(expected[k - 1], box) << "box " << k;
        EXPECT_EQ(map.front().colour, box) << "box " << k << " against the map";
    }
}

} // namespace
