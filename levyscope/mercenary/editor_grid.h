#pragma once
// What the mercenary editor's grid shows and what an edit in it does, without
// a window: the rows and cells shown for a pool or a
// mercenary in either mode, the arithmetic of a cell edit, and which cells
// "Copy Cells" and "Paste Cells" take and write. The editor window
// (levyscope/ui/mercenary_editor.*) only moves these decisions into its grid.
//
// The grid has eight columns: 0 the entry id, 1 the mercenary name (pools
// mode) or pool name (mercenary mode), 2 to 7 the six MercValues in their
// order (experience, cost, replenish low, replenish high, maximum, initial).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>
#include <wx/string.h>

#include "levyscope/data/colour.h"
#include "levyscope/mercenary/merc_values.h"

class Mercenary;
class Pool;

constexpr int kEditorColumns = 8;
constexpr int kIdColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kFirstValueColumn = 2;
constexpr int kLastValueColumn = 7;

enum class EditorMode { Pools = 0, Mercenary = 1 };

// The cell editor a value cell gets: an integer editor without range on the
// integer columns, a floating-point editor on the two replenish columns.
enum class CellEditorKind : uint8_t { None, Integer, Float };

// The backgrounds a cell can have.
enum class CellShade : uint8_t {
    Default,
    Above,     // (148,204,206): a real value above the mercenary's base value
    Below,     // (255,51,83): a real value below it
    Sums,      // (0,255,255): the sums row
    NoRegions, // (255,51,83): the pool name of an entry whose pool has no regions
};
Colour ShadeColour(CellShade shade);

struct EditorCell {
    wxString text;
    bool readOnly = true;
    CellShade shade = CellShade::Default;
    CellEditorKind editor = CellEditorKind::None;
};

enum class RowKind : uint8_t {
    Entry, // one pool entry; column 0 holds its id
    Base,  // mercenary mode, row 0: the mercenary's base ("universal") values
    Sums,  // pools mode with "ShowRealData": the sums of the shown values
};

struct EditorRow {
    RowKind kind = RowKind::Entry;
    std::array<EditorCell, kEditorColumns> cells;
};

// Whether a value column holds an integer (2, 3, 6, 7) or a replenish value
// (4, 5); false for the other columns.
bool IsIntegerColumn(int column);
bool IsFloatColumn(int column);

// The rows of a pool in pools mode: one per entry in entry order, then the
// sums row while "ShowRealData" is on. Entry rows show the real values with
// showReal, else the relative ones.
std::vector<EditorRow> PoolRows(const Pool& pool, bool showReal, bool readOnly);
// The rows of a mercenary in mercenary mode: the "Base Data" row, then one
// per entry. Value cells are shaded by the real value against the base value,
// whatever is shown.
std::vector<EditorRow> MercenaryRows(const Mercenary& mercenary, bool showReal, bool readOnly);

// The entry id that column 0 holds ("%u" of the id), or none when the text is
// not such a number (the base and sums rows, an empty row).
std::optional<int32_t> EntryIdOfText(const wxString& text);

// --- A cell edit (MercenaryEditor::ApplyCell) --------------------------------

struct CellEditResult {
    // Whether the column holds a value at all (columns 2 to 7); when false,
    // nothing is stored.
    bool changesValue = false;
    // The values to store: `current` with the edited member replaced.
    MercValues values;
    // The text the cell shows afterwards, when it is not the typed one.
    std::optional<wxString> rewrittenText;
    // The cell's new background, when it changes.
    std::optional<CellShade> shade;
};

// The edit of one value cell. `current` are the values that the edit changes
// (an entry's relative values, or a mercenary's base values on the base row),
// `base` the mercenary's base values. Integers are computed in 64 bits and the
// replenish values in double precision, each clamped to the stored type's
// range; a relative edit never makes the real value negative, and a base
// stays at -2147483647 or above, so that each offer can reach a real value
// of 0. A value clamped to another one than typed is shown as it is stored.
CellEditResult ApplyCellEdit(EditorMode mode, RowKind kind, int column, const wxString& text,
                             const MercValues& current, const MercValues& base, bool showReal);

// --- Copy Cells / Paste Cells -------------------------------------------------

struct GridCellPos {
    int row = 0;
    int column = 0;
    bool operator==(const GridCellPos& other) const { return row == other.row && column == other.column; }
};

enum class CopyCellsOutcome {
    Cleared,  // no selected cell: the remembered cells are forgotten, their texts kept
    Invalid,  // a selected cell in column 0 or 1: "Invalid Selection.", nothing changes
    Copied,   // the selected cells and their texts are remembered
};
CopyCellsOutcome DecideCopyCells(const std::vector<GridCellPos>& selected);

struct CellWrite {
    GridCellPos cell;
    wxString text;
};
// The writes of "Paste Cells": for each selected cell in order, the
// remembered cells of the first remembered cell's row (up to the first
// remembered cell in another row), written into the selected cell's row at
// their own columns.
std::vector<CellWrite> PasteCellWrites(const std::vector<GridCellPos>& selected,
                                       const std::vector<GridCellPos>& copied,
                                       const std::vector<wxString>& copiedTexts);

// "Add" and "Rename" in pools mode: every blank and tab becomes "_".
wxString PoolNameFromInput(const wxString& input);
