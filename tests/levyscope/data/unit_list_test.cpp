// Unit records and faction unit lists in memory: filters, the three level
// readings, shared flags, selection, propagation, count colours and export lines.
#include <gtest/gtest.h>

#include "levyscope/data/faction_unit_list.h"

namespace {

// Unlike the file tests' helper, this one takes complex before level. The default is one set flag,
// so the unit counts in province 0.
UnitRecord MakeUnit(const char* name, int complex, int level, std::vector<uint8_t> flags = {1})
{
    UnitRecord unit{wxString::FromAscii(name)};
    unit.SetMicComplex(complex);
    unit.SetMicLevel(level);
    unit.SetFlags(std::move(flags));
    return unit;
}

// Two overloads turn records and name arrays into plain strings, so Filter and FilteredNames can
// be checked against one expectation.
std::vector<std::string> Names(const std::vector<UnitRecord>& units)
{
    std::vector<std::string> names;
    for (const UnitRecord& unit : units)
        names.push_back(unit.Name().ToStdString());
    return names;
}

std::vector<std::string> Names(const wxArrayString& array)
{
    std::vector<std::string> names;
    for (const wxString& name : array)
        names.push_back(name.ToStdString());
    return names;
}

// complex and level are the texts of the two choices; exact picks an exact level match over an
// upper bound.
struct FilterCase {
    const char* complex;
    const char* level;
    bool exact;
    std::vector<std::string> expected;
};

TEST(FactionUnitListFilter, ChoicesSelectTheRightUnits)
{
    FactionUnitList list(wxS("Rome"), "rome");
    // name, complex, level
    const struct { const char* name; int complex; int level; } units[] = {
        {"l0", 1, 0},   {"l5", 1, 5},     {"l10", 1, 10}, {"l15", 1, 15}, {"l16", 1, 16},
        {"c12", 12, 3}, {"c13", 13, 3},   {"c19", 19, 3}, {"c20", 20, 3}, {"c26", 26, 3},
        {"c27", 27, 3}, {"c29", 29, 3},   {"c30", 30, 3}, {"neg", -4, -2},
    };
    for (const auto& u : units)
        list.Append(MakeUnit(u.name, u.complex, u.level));

    // Complex: Native keeps 1, 12, 30 and -4 but not 13 to 29 here. Regional keeps 20 and 26 but
    // not 19 or 27. A number keeps that complex only, negatives included.
    const FilterCase cases[] = {
        // Level 5, not exact: 15 counts as 5, 10 as 0, 16 as 6; a negative
        // level is above every bound when compared unsigned.
        {"1", "5", false, {"l0", "l5", "l10", "l15"}},
        {"1", "5", true, {"l5", "l15"}},
        {"1", "0", true, {"l0", "l10"}},
        {"1", "ALL", false, {"l0", "l5", "l10", "l15", "l16"}},
        {"Native", "13", false, {"l0", "l5", "l10", "l15", "l16", "c12", "c30"}},
        {"Regional", "ALL", false, {"c20", "c26"}},
        {"Native", "ALL", false, {"l0", "l5", "l10", "l15", "l16", "c12", "c30", "neg"}},
        {"ALL", "ALL", true, {"l0", "l5", "l10", "l15", "l16", "c12", "c13", "c19", "c20", "c26",
                              "c27", "c29", "c30", "neg"}},
        {"ALL", "-1", true, {"l0", "l5", "l10", "l15", "l16", "c12", "c13", "c19", "c20", "c26",
                             "c27", "c29", "c30", "neg"}},
        {"27", "3", true, {"c27"}},
        {"-4", "ALL", false, {"neg"}},
        // Text without digits reads as 0; the names are exact and case-sensitive.
        {"native", "ALL", false, {}},
        {"1", "all", false, {"l0", "l10"}},
        {"", "ALL", false, {}},
        {"ALL", "", false, {}},
    };
    // An empty complex or level selects nothing, while "all" reads as 0 and keeps l0 and l10. A
    // level of -1 with exact set selects every unit, as ALL does.
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(std::string("complex '") + c.complex + "' level '" + c.level + "' exact " +
                     (c.exact ? "yes" : "no"));
        const wxString complex = wxString::FromAscii(c.complex);
        const wxString level = wxString::FromAscii(c.level);
        // Both lookups must give the same units, in list order.
        EXPECT_EQ(c.expected, Names(list.Filter(complex, level, c.exact)));
        EXPECT_EQ(c.expected, Names(list.FilteredNames(complex, level, c.exact)));
    }
}

TEST(UnitRecordLevels, FilterAndConditionReadingsDifferAtTen)
{
    // A stored 10 reads 0 for filtering but 10 for conditions. From 11 both readings drop 10, so
    // 13 gives 3.
    const struct { int stored; unsigned filter; int condition; } cases[] = {
        {0, 0, 0}, {9, 9, 9}, {10, 0, 10}, {11, 1, 1}, {13, 3, 3}, {14, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        UnitRecord unit = MakeUnit("u", 0, c.stored);
        EXPECT_EQ(c.filter, unit.FilterLevel());
        EXPECT_EQ(c.condition, unit.ConditionLevel());
    }
}

TEST(UnitRecordText, LevelAndComplexAreUnsignedDecimal)
{
    // Complex -1 prints as its unsigned 32-bit value, 2^32 - 1 = 4294967295.
    UnitRecord unit = MakeUnit("u", -1, 13);
    EXPECT_EQ(wxS("13"), unit.MicLevelText());
    EXPECT_EQ(wxS("4294967295"), unit.MicComplexText());
}

TEST(UnitRecordFlags, OutOfRangeIndicesAnswerZeroAndChangeNothing)
{
    UnitRecord unit = MakeUnit("u", 0, 0, {0, 1, 0});
    EXPECT_EQ(0, unit.ToggleFlag(3));
    // Casting -1 gives the largest unsigned index, which, like index 3, lies past the three flags.
    EXPECT_EQ(0, unit.ToggleFlag(static_cast<unsigned>(-1)));
    EXPECT_FALSE(unit.IsModified());
    EXPECT_EQ(0, unit.FlagAt(3));
    EXPECT_EQ(1u, unit.RecruitableCount());

    // A valid toggle returns the new value, marks the record modified and changes the count: flags
    // 0, 1, 1 give 2.
    EXPECT_EQ(1, unit.ToggleFlag(2));
    EXPECT_TRUE(unit.IsModified());
    EXPECT_EQ(2u, unit.RecruitableCount());
    EXPECT_EQ(0, unit.ToggleFlag(1));

    // A record built from a name alone has no flags, and every flag query on it answers 0.
    UnitRecord bare(wxS("bare"));
    EXPECT_EQ(0u, bare.FlagCount());
    EXPECT_EQ(0, bare.FlagAt(0));
    EXPECT_EQ(0, bare.ToggleFlag(0));
    EXPECT_EQ(0u, bare.RecruitableCount());
}

TEST(UnitRecordFlags, CopiesFromEveryPathShareOneArray)
{
    FactionUnitList rome(wxS("Rome"), "rome");
    FactionUnitList gaul(wxS("Gaul"), "gaul");
    rome.Append(MakeUnit("Hastati", 1, 1, {0, 0, 0}));
    gaul.Append(MakeUnit("Hastati", 9, 9, {1, 1, 1, 1}));
    ASSERT_NE(nullptr, rome.SelectUnit(wxS("Hastati")));

    UnitRecord copied;
    ASSERT_TRUE(rome.CopySelected(copied));
    // gaul already holds a Hastati, so it is replaced in place; carthage has none, so the copy is
    // appended.
    gaul.AddOrReplace(copied);
    FactionUnitList carthage(wxS("Carthage"), "carthage");
    carthage.AddOrReplace(copied);
    // Filter returns records by value, yet these too share the flag array.
    std::vector<UnitRecord> filtered = rome.Filter(wxS("ALL"), wxS("ALL"), false);
    ASSERT_EQ(1u, filtered.size());

    // A map click on the source shows in the propagated and filtered copies.
    EXPECT_EQ(1, rome.ToggleSelectedFlag(2));
    EXPECT_EQ(1, gaul.At(0).FlagAt(2));
    EXPECT_EQ(1, carthage.At(0).FlagAt(2));
    EXPECT_EQ(1, filtered[0].FlagAt(2));
    // And the other way round.
    gaul.At(0).ToggleFlag(0);
    EXPECT_EQ(1, rome.At(0).FlagAt(0));
    // Gaul's Hastati took the source's array, so it now has three flags, not its own four.
    EXPECT_EQ(3u, gaul.At(0).FlagCount());
}

TEST(FactionUnitListAddOrReplace, ReplacesInPlaceAndMarksOrAppendsAsIs)
{
    FactionUnitList list(wxS("Gaul"), "gaul");
    list.Append(MakeUnit("A", 1, 1));
    list.Append(MakeUnit("B", 2, 2));
    list.Append(MakeUnit("B", 3, 3));
    const UnitRecord* firstB = &list.At(1);

    UnitRecord incoming = MakeUnit("B", 22, 12, {1, 0});
    // The first record named B is replaced without moving: it takes the complex and level and
    // becomes modified. The second B is untouched.
    list.AddOrReplace(incoming);
    ASSERT_EQ(3u, list.Count());
    EXPECT_EQ(firstB, &list.At(1));
    EXPECT_EQ(22, list.At(1).MicComplex());
    EXPECT_EQ(12, list.At(1).MicLevel());
    EXPECT_TRUE(list.At(1).IsModified());
    EXPECT_EQ(3, list.At(2).MicComplex());

    // A new name is appended with its modified state as given: false for C, true for D.
    list.AddOrReplace(MakeUnit("C", 4, 4));
    ASSERT_EQ(4u, list.Count());
    EXPECT_FALSE(list.At(3).IsModified());
    UnitRecord modified = MakeUnit("D", 4, 4);
    modified.SetModified(true);
    list.AddOrReplace(modified);
    EXPECT_TRUE(list.At(4).IsModified());
}

TEST(FactionUnitListRecords, StayInPlaceWhileTheListGrows)
{
    FactionUnitList list(wxS("Rome"), "rome");
    UnitRecord* first = &list.AddUnit(wxS("first"), 3);
    // Pointers returned by AddUnit and FindUnit stay valid after 2000 further additions, so
    // callers may keep them.
    for (int i = 0; i < 2000; ++i)
        list.AddUnit(wxString::Format(wxS("u%d"), i), 3);
    EXPECT_EQ(first, &list.At(0));
    EXPECT_EQ(first, list.FindUnit(wxS("first")));
    EXPECT_EQ(wxS("first"), first->Name());
}

TEST(FactionUnitListSelection, FollowsNamesAndIgnoresUnknownOnes)
{
    FactionUnitList list(wxS("Rome"), "rome");
    // With nothing selected, the name is empty, toggling answers 0, and CopySelected fails without
    // touching its output.
    EXPECT_EQ(wxString(), list.SelectedUnitName());
    EXPECT_EQ(0, list.ToggleSelectedFlag(0));
    UnitRecord out(wxS("untouched"));
    EXPECT_FALSE(list.CopySelected(out));
    EXPECT_EQ(wxS("untouched"), out.Name());

    list.Append(MakeUnit("A", 1, 1, {0, 1}));
    list.Append(MakeUnit("B", 2, 2, {1}));
    list.Append(MakeUnit("A", 3, 3, {1}));
    // With two units named A, the first is selected: index 0, with two flags.
    UnitRecord* a = list.SelectUnit(wxS("A"));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(&list.At(0), a);
    EXPECT_EQ(2u, a->FlagCount());
    EXPECT_EQ(0, list.SelectedIndex());

    // Names match case-sensitively; an unknown name returns null and leaves the selection as it
    // was.
    EXPECT_EQ(nullptr, list.SelectUnit(wxS("a")));
    EXPECT_EQ(0, list.SelectedIndex());
    EXPECT_EQ(wxS("A"), list.SelectedUnitName());

    // UnitNames keeps duplicates, in list order.
    EXPECT_EQ(std::vector<std::string>({"A", "B", "A"}), Names(list.UnitNames()));
}

TEST(FactionUnitListAddUnit, NewUnitIsBlankModifiedSelectedAndExported)
{
    FactionUnitList list(wxS("Rome"), "rome");
    list.Append(MakeUnit("Old", 5, 5, {1, 1, 1}));
    // The new record has zero numbers and three clear flags, is modified, and becomes the
    // selection at index 1.
    UnitRecord& unit = list.AddUnit(wxS("New"), 3);
    EXPECT_EQ(0, unit.Edu());
    EXPECT_EQ(0, unit.MicLevel());
    EXPECT_EQ(0, unit.MicComplex());
    EXPECT_EQ(3u, unit.FlagCount());
    EXPECT_EQ(0u, unit.RecruitableCount());
    EXPECT_TRUE(unit.IsModified());
    EXPECT_EQ(1, list.SelectedIndex());
    // Each export line is the table name, a tab, the unit name and a tab, then Yes or No and a tab
    // per flag, then a newline.
    EXPECT_EQ(wxS("rome\tNew\tNo\tNo\tNo\t\n"), list.ExportText());
}

TEST(FactionUnitListExport, OnlyModifiedUnitsGiveLines)
{
    FactionUnitList list(wxS("Rome"), "rome_units");
    list.Append(MakeUnit("Quiet", 1, 1, {1, 1, 1}));
    UnitRecord changed = MakeUnit("Changed Unit", 1, 1, {1, 0, 1});
    changed.SetModified(true);
    list.Append(changed);
    UnitRecord noFlags(wxS("Empty"));
    noFlags.SetModified(true);
    list.Append(noFlags);

    // An unmodified record gives an empty line and adds nothing to ExportText. A modified one
    // without flags still gives its name and a tab.
    EXPECT_EQ(wxString(), list.At(0).ExportLine());
    EXPECT_EQ(wxS("Changed Unit\tYes\tNo\tYes\t"), list.At(1).ExportLine());
    EXPECT_EQ(wxS("rome_units\tChanged Unit\tYes\tNo\tYes\t\nrome_units\tEmpty\t\n"),
              list.ExportText());
}

TEST(FactionUnitListProvinces, UnitsInProvinceFiltersAndNeedsTheFlag)
{
    FactionUnitList list(wxS("Rome"), "rome");
    list.Append(MakeUnit("here", 1, 1, {0, 1}));
    list.Append(MakeUnit("elsewhere", 1, 1, {1, 0}));
    list.Append(MakeUnit("short", 1, 1, {1}));
    list.Append(MakeUnit("regional", 22, 1, {0, 1}));
    // Province 1 needs flag index 1 set: elsewhere has it clear, and short has only index 0.
    // Native then drops regional, whose complex is 22.
    EXPECT_EQ(std::vector<std::string>({"here", "regional"}),
              Names(list.UnitsInProvince(1, wxS("ALL"), wxS("ALL"), false)));
    EXPECT_EQ(std::vector<std::string>({"here"}),
              Names(list.UnitsInProvince(1, wxS("Native"), wxS("ALL"), false)));
    // A negative province or an empty level gives nothing.
    EXPECT_TRUE(list.UnitsInProvince(-1, wxS("ALL"), wxS("ALL"), false).empty());
    EXPECT_TRUE(list.UnitsInProvince(1, wxS("ALL"), wxString(), false).empty());
}

TEST(FactionUnitListComplexes, DistinctInOrderOfFirstOccurrence)
{
    FactionUnitList list(wxS("Rome"), "rome");
    for (int complex : {22, 5, 22, 31, 5, 0})
        list.Append(MakeUnit("u", complex, 0));
    // Each complex appears once, in the order it was first seen.
    EXPECT_EQ(std::vector<int>({22, 5, 31, 0}), list.MicComplexes());
}

TEST(FactionUnitListCountColours, ColourFollowsTheNumberOfUnits)
{
    // For counts 1 to 4, red stays 255 while green climbs by 60 from 60. From 5 to 9, green is 255
    // and red falls by 40 from 175. Counts of 10 and more give pure green.
    const struct { unsigned count; Colour colour; } palette[] = {
        {1, {255, 60, 0}},  {2, {255, 120, 0}}, {3, {255, 180, 0}}, {4, {255, 240, 0}},
        {5, {175, 255, 0}}, {6, {135, 255, 0}}, {7, {95, 255, 0}},  {8, {55, 255, 0}},
        {9, {15, 255, 0}},  {10, {0, 255, 0}},  {12, {0, 255, 0}},
    };
    for (const auto& entry : palette) {
        SCOPED_TRACE(entry.count);
        FactionUnitList list(wxS("Rome"), "rome");
        // Every unit has only flag 1 set, so province 1 is the single highlight.
        for (unsigned i = 0; i < entry.count; ++i)
            list.Append(MakeUnit("u", 1, 1, {0, 1}));
        const HighlightList highlights = list.CountColours(wxS("ALL"), wxS("ALL"), false);
        ASSERT_EQ(1u, highlights.size());
        EXPECT_EQ(1, highlights[0].province);
        EXPECT_EQ(entry.colour, highlights[0].colour);
    }
}

TEST(FactionUnitListCountColours, FirstFilteredUnitDecidesTheProvincesCounted)
{
    FactionUnitList list(wxS("Rome"), "rome");
    list.Append(MakeUnit("filtered out", 22, 1, {1, 1, 1, 1, 1}));
    list.Append(MakeUnit("first", 1, 1, {1, 0, 1}));
    list.Append(MakeUnit("longer", 1, 1, {1, 1, 0, 1}));
    list.Append(MakeUnit("shorter", 1, 1, {1}));
    // The unit named filtered out has complex 22 and is skipped by Native. So first sets the span
    // to its three flags, and province 3 of longer is not counted. Province 0 is set in three
    // units, giving (255, 180, 0); provinces 1 and 2 are set once each. Entries list colour, then
    // province.
    const HighlightList expected = {
        {Colour(255, 180, 0), 0},
        {Colour(255, 60, 0), 1},
        {Colour(255, 60, 0), 2},
    };
    EXPECT_EQ(expected, list.CountColours(wxS("Native"), wxS("ALL"), false));

    // Complex 7 matches no unit and an empty level matches none, so there is nothing to count.
    EXPECT_TRUE(list.CountColours(wxS("7"), wxS("ALL"), false).empty());
    EXPECT_TRUE(list.CountColours(wxS("ALL"), wxString(), false).empty());

    FactionUnitList noFlags(wxS("Gaul"), "gaul");
    noFlags.Append(UnitRecord(wxS("bare")));
    noFlags.Append(MakeUnit("flagged", 1, 1, {1}));
    // The first unit has no flags, so no province is counted even though the second unit has one.
    EXPECT_TRUE(noFlags.CountColours(wxS("ALL"), wxS("ALL"), false).empty());
}

} // namespace
