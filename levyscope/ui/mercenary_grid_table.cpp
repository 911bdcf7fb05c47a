/*
 * Serves the mercenary editor's rows to a wxGrid as a table model, each row holding a fixed set of
 * kEditorColumns cells with text, shade, editor kind and read-only flag. Row-changing calls edit
 * rows_ first and then report the change to the attached grid through Notify, so the grid's row
 * count always follows rows_. GetAttr hands out attributes from a cache keyed on read-only flag,
 * shade and editor kind. Every cached attribute holds its own reference to one of the two shared
 * editors. The destructor drops the table's references to both.
 */
#include "levyscope/ui/mercenary_grid_table.h"

#include <algorithm>

MercenaryGridTable::MercenaryGridTable()
    // An integer editor without range, a floating-point editor with default
    // width and precision; every value cell shares one of the two.
    : integerEditor_(new wxGridCellNumberEditor), floatEditor_(new wxGridCellFloatEditor)
{
}

MercenaryGridTable::~MercenaryGridTable()
{
    // Only slots GetAttr has filled hold an attribute; this releases the cache's own reference,
    // while grids holding one keep theirs.
    for (auto& byShade : attrs_) {
        for (auto& byEditor : byShade) {
            for (wxGridCellAttr*& attr : byEditor) {
                if (attr)
                    attr->DecRef();
            }
        }
    }
    // Each attribute took its own reference in GetAttr, so this releases only the one taken in the
    // constructor.
    integerEditor_->DecRef();
    floatEditor_->DecRef();
}

bool MercenaryGridTable::Valid(int row, int column) const
{
    // Out-of-range cells read as empty and ignore writes instead of indexing past rows_ or a row's
    // cells.
    return row >= 0 && row < RowCount() && column >= 0 && column < kEditorColumns;
}

void MercenaryGridTable::Notify(int message, size_t position, size_t count)
{
    // Before the table is attached to a grid there is no view to tell; a zero count is no change
    // and is not sent.
    if (!GetView() || count == 0)
        return;
    wxGridTableMessage change(this, message, static_cast<int>(position), static_cast<int>(count));
    GetView()->ProcessTableMessage(change);
}

void MercenaryGridTable::SetRows(std::vector<EditorRow> rows)
{
    const size_t before = rows_.size();
    rows_.clear();
    // Sent after the clear, so a grid asking for the row count while handling the message already
    // sees zero.
    Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, 0, before);
    rows_ = std::move(rows);
    // For an appended message the grid reads the first number as the count of new rows.
    Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, rows_.size(), rows_.size());
}

std::vector<EditorRow> MercenaryGridTable::TakeRows()
{
    std::vector<EditorRow> rows;
    rows.swap(rows_);
    // The rows are already out of rows_ here, so the grid redraws with none left.
    Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, 0, rows.size());
    return rows;
}

void MercenaryGridTable::SetShade(int row, int column, CellShade shade)
{
    // The shade only takes effect through the next GetAttr, which picks the cached attribute for
    // the new shade.
    if (Valid(row, column))
        rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)].shade = shade;
}

bool MercenaryGridTable::IsEmptyCell(int row, int column)
{
    return !Valid(row, column) || Row(row).cells[static_cast<size_t>(column)].text.empty();
}

wxString MercenaryGridTable::GetValue(int row, int column)
{
    return Valid(row, column) ? Row(row).cells[static_cast<size_t>(column)].text : wxString();
}

void MercenaryGridTable::SetValue(int row, int column, const wxString& value)
{
    if (Valid(row, column))
        rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)].text = value;
}

wxString MercenaryGridTable::GetColLabelValue(int column)
{
    return column >= 0 && column < kEditorColumns ? labels_[static_cast<size_t>(column)] : wxString();
}

void MercenaryGridTable::SetColLabelValue(int column, const wxString& label)
{
    if (column >= 0 && column < kEditorColumns)
        labels_[static_cast<size_t>(column)] = label;
}

bool MercenaryGridTable::InsertRows(size_t position, size_t count)
{
    // A position past the end becomes an append: with 3 rows, InsertRows(10, 2) inserts at 3.
    position = std::min(position, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(position), count, EditorRow());
    Notify(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, position, count);
    return true;
}

bool MercenaryGridTable::AppendRows(size_t count)
{
    rows_.resize(rows_.size() + count);
    // New rows are default EditorRows, like those InsertRows adds.
    Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, count, count);
    return true;
}

bool MercenaryGridTable::DeleteRows(size_t position, size_t count)
{
    // Nothing is deleted from an empty table or past the last row, and the grid is not told.
    if (position >= rows_.size())
        return false;
    // The count is clipped to the rows that exist: with 5 rows, DeleteRows(3, 10) removes rows 3
    // and 4.
    count = std::min(count, rows_.size() - position);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position),
                rows_.begin() + static_cast<std::ptrdiff_t>(position + count));
    Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, position, count);
    return true;
}

void MercenaryGridTable::Clear()
{
    // Only the text goes; rows, shades, editors and read-only flags stay, and the row count is
    // unchanged.
    for (EditorRow& row : rows_) {
        for (EditorCell& cell : row.cells)
            cell.text.clear();
    }
}

wxGridCellAttr* MercenaryGridTable::GetAttr(int row, int column, wxGridCellAttr::wxAttrKind kind)
{
    // Only cell-level attributes come from the table; row and column kinds get none.
    if ((kind != wxGridCellAttr::Any && kind != wxGridCellAttr::Cell) || !Valid(row, column))
        return nullptr;
    const EditorCell& cell = Row(row).cells[static_cast<size_t>(column)];
    const int shade = static_cast<int>(cell.shade);
    const int editor = static_cast<int>(cell.editor);
    // Cells with the same read-only flag, shade and editor share this one object, so shade and
    // editor values must stay below kShades and kEditors.
    wxGridCellAttr*& attr = attrs_[cell.readOnly ? 1 : 0][shade][editor];
    if (!attr) {
        attr = new wxGridCellAttr;
        attr->SetReadOnly(cell.readOnly);
        if (cell.shade != CellShade::Default) {
            const Colour colour = ShadeColour(cell.shade);
            attr->SetBackgroundColour(wxColour(colour.red, colour.green, colour.blue));
        }
        if (cell.editor == CellEditorKind::Integer) {
            // The attribute takes over one reference to the shared editor, so the editor needs one
            // more for it.
            integerEditor_->IncRef();
            attr->SetEditor(integerEditor_);
        } else if (cell.editor == CellEditorKind::Float) {
            floatEditor_->IncRef();
            attr->SetEditor(floatEditor_);
        }
    }
    // The cache keeps its own reference; the caller gets a new one and releases it when done.
    attr->IncRef();
    return attr;
}
