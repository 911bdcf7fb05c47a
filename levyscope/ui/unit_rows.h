#pragma once
// The window-free rules behind the unit lists of the province data and unit
// details dialogs: how rows are ordered when a column is clicked, the text a
// copy puts on the clipboard, and which picture file shows a unit's card.
// The dialogs only apply these to their list controls.

#include <vector>
#include <wx/string.h>

class UnitRecord;

// How a unit list is sorted: by which column (-1 before the first click, and
// then every pair of rows compares equal) and in which direction. It belongs
// to the dialog and outlives refills of its rows.
struct UnitSortState {
    bool ascending = true;
    int column = -1;

    // A click on the sorted column flips the direction; a click on another
    // column sorts that one ascending.
    void Click(int clickedColumn);
};

// The columns the comparison knows, by index.
enum UnitSortColumn { kSortByName = 0, kSortByComplex = 1, kSortByLevel = 2, kSortByProvinces = 3 };

// The level as the lists order it: levels up to 10 as they are, higher ones
// 9.5 less, so 11 falls between 1 and 2 and 20 after 10 (the level is read
// unsigned, so a negative one is very high).
float UnitSortLevel(int micLevel);

// -1, 0 or 1: the order of the rows of a and b under the sort state. Names
// compare case-insensitively, character by character (a prefix first);
// complexes as unsigned numbers; levels by UnitSortLevel; the last column by
// the number of provinces where the unit can be recruited. Any other column
// answers 0. Descending negates the answer.
int CompareUnitRows(const UnitRecord& a, const UnitRecord& b, const UnitSortState& state);

// One selected row as the copy sees it: the text of its first column (a unit
// or faction name) and the record it shows.
struct CopiedRow {
    wxString firstColumn;
    const UnitRecord* record;
};

// "name Complex:c Level:l" per row, joined by line feeds, without a trailing
// one; the level is the stored number, not the sort level. Empty for no rows.
wxString UnitRowsCopyText(const std::vector<CopiedRow>& rows);

// The card picture of a unit, relative to the working folder: "UnitCards/"
// and the EDU number (read unsigned) padded with zeros to three digits, then
// ".jpg" ("UnitCards/005.jpg", "UnitCards/1234.jpg").
wxString UnitCardPath(int edu);
// Shown for a unit whose own card is missing or unreadable.
wxString MissingUnitCardPath();
