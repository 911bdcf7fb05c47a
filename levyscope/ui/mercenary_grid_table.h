#pragma once
// The mercenary editor's grid contents as a table model: the rows that
// PoolRows/MercenaryRows (levyscope/mercenary/editor_grid.h) decided, served
// to the grid cell by cell, with each cell's read-only flag, background and
// cell editor given as one of a few shared attributes. Showing a pool or a
// mercenary therefore writes no cell through the grid and creates no
// attribute per cell.

#include <array>
#include <vector>
#include <wx/grid.h>

#include "levyscope/mercenary/editor_grid.h"

class MercenaryGridTable : public wxGridTableBase {
public:
    MercenaryGridTable();
    ~MercenaryGridTable() override;

    // Replaces every row; the grid hears of the rows removed and added.
    void SetRows(std::vector<EditorRow> rows);
    void RemoveAllRows() { SetRows({}); }
    // Takes every row out (the grid hears of their removal), for giving them
    // back with SetRows.
    std::vector<EditorRow> TakeRows();
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const EditorRow& Row(int row) const { return rows_[static_cast<size_t>(row)]; }
    // A cell's background after an edit (the caller refreshes the cell).
    void SetShade(int row, int column, CellShade shade);

    int GetNumberRows() override { return RowCount(); }
    int GetNumberCols() override { return kEditorColumns; }
    bool IsEmptyCell(int row, int column) override;
    wxString GetValue(int row, int column) override;
    void SetValue(int row, int column, const wxString& value) override;
    wxString GetColLabelValue(int column) override;
    void SetColLabelValue(int column, const wxString& label) override;
    bool InsertRows(size_t position, size_t count) override;
    bool AppendRows(size_t count) override;
    bool DeleteRows(size_t position, size_t count) override;
    void Clear() override;
    bool CanHaveAttributes() override { return true; }
    wxGridCellAttr* GetAttr(int row, int column, wxGridCellAttr::wxAttrKind kind) override;

private:
    bool Valid(int row, int column) const;
    void Notify(int message, size_t position, size_t count);

    std::vector<EditorRow> rows_;
    std::array<wxString, kEditorColumns> labels_;
    // One attribute per combination of read-only flag, shade and editor,
    // made when first needed.
    static constexpr int kShades = 5;
    static constexpr int kEditors = 3;
    wxGridCellAttr* attrs_[2][kShades][kEditors] = {};
    wxGridCellEditor* integerEditor_ = nullptr;
    wxGridCellEditor* floatEditor_ = nullptr;
};
