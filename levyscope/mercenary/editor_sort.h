#pragma once
// The mercenary editor's sorting: which column the shown pool's
// or mercenary's entries are sorted by and in which direction, how a click on
// a column label changes that, and the stable reordering of the entry list
// itself (not a copy: the game file, the map and the table exports read the
// same list afterwards).

#include <array>
#include <cstdint>

#include "levyscope/mercenary/editor_grid.h"
#include "levyscope/mercenary/mercenary_model.h"

class EditorSortState {
public:
    int Column() const { return column_; }
    bool Ascending() const { return ascending_[static_cast<size_t>(column_)]; }
    bool Ascending(int column) const { return ascending_[static_cast<size_t>(column)]; }

    // A click on a column label: the sort column's direction is inverted;
    // another column becomes the sort column with the direction it had.
    // Columns outside 0 to 7 change nothing.
    void ClickColumn(int column);

private:
    int column_ = 1;
    std::array<bool, kEditorColumns> ascending_{false, true, false, false, false, false, false, false};
};

// Reorders the entries by the column's key, stably (equal keys keep their
// order). Column 0 has no key: the order stays. Column 1 is the mercenary
// name (pools mode) or pool name (mercenary mode), compared byte-wise and
// case-sensitively with a proper prefix first; columns 2 to 7 the entry's
// relative value (signed 32-bit integers, single-precision replenish values),
// also while real values are shown.
void SortEntries(EntryList& entries, EditorMode mode, int column, bool ascending);
