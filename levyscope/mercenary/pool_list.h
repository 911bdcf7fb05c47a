#pragma once
// All pools of the mercenary model, with one selected pool that the main
// window, the map and the pool editor set and act on. Turns province indices
// into names and back (through the province list) for table `Pools` and the
// game's mercenary file.
//
// Names compare exactly (case-sensitive); searches take the first match in
// list order. A failed selection keeps the pool selected before (unlike the
// mercenary list, where it clears the selection).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "levyscope/data/province_highlight.h"
#include "levyscope/db/database.h"
#include "levyscope/mercenary/mercenary_model.h"

class ProvinceList;
class TableSwap;
struct TableContent;
class UnitNameList;

// How reading one of the mercenary tables went. A table that does not exist
// is told apart from one that could not be read: a database whose mercenary
// data were never exported has neither table yet, and reads as holding no
// pools and no mercenaries (the first export creates both).
enum class TableRead { Rows, NoRows, Missing, Failed };

class PoolList {
public:
    explicit PoolList(const ProvinceList& provinces);
    // Destroys every pool in list order (their entries leave their mercenaries).
    ~PoolList();
    PoolList(const PoolList&) = delete;
    PoolList& operator=(const PoolList&) = delete;

    void SetUnitNames(const UnitNameList& unitNames) { unitNames_ = &unitNames; }

    // Appends a new empty pool; false when table `Pools` could not hold the
    // name as a column next to the other pools' (NameProblem), an exact
    // match of a listed name included. The selection does not change.
    bool Add(const wxString& name);
    bool Select(const wxString& name);
    Pool* Find(const wxString& name) const;
    bool SelectedPoolName(wxString& name) const;
    Pool* Selected() const { return selected_; }
    // In list order: the order of the pool columns of both tables.
    wxArrayString Names() const;
    // False without a selection, when any pool (the selected one included)
    // already has exactly that name, or when table `Pools` could not hold the
    // name as a column next to the other pools' (NameProblem).
    bool RenameSelected(const wxString& name);
    // Why table `Pools` could not hold this name as a column next to the
    // names of the listed pools other than `renamed`: the rule of
    // PoolColumnProblem for one name (not empty, at most 64 bytes,
    // single-byte text, no zero byte or trailing blank, none of the fixed
    // columns, no other pool's name without regard to case). Empty text when
    // it could.
    wxString NameProblem(const wxString& name, const Pool* renamed = nullptr) const;
    // Makes the given pool the selected one; false, the selection kept, when
    // it is not listed here.
    bool SelectPool(const Pool* pool);
    bool DeleteSelected();

    // The map's clicks in the pool and mercenary views.
    bool SelectedHasRegion(int32_t province) const;
    bool RemoveRegionFromSelected(int32_t province);
    // Adds the province to the selected pool and takes it out of every other
    // pool; false, nothing changed, when the selected pool holds it already.
    bool AddRegionExclusive(int32_t province);
    // Selects the first pool holding the province; false keeps the selection.
    bool SelectPoolOfRegion(int32_t province);

    // The selected pool's entries, for the pool editor.
    bool RemoveEntryFromSelected(int32_t id);
    bool SelectEntryOfSelected(int32_t id);
    bool SelectedEntryValues(MercValues& values) const;
    bool SelectedEntryUniversalValues(MercValues& values) const;
    bool SetSelectedEntryValues(const MercValues& values);

    // Map highlights.
    HighlightList SelectedEntryHighlights() const;
    // Every pool in a colour from its position, the selected pool in white.
    HighlightList PoolHighlights() const;
    // Pools by total real maximum on a 20-colour red-to-green scale.
    HighlightList MaxDistribution() const;
    // Pools by number of different mercenaries on a 15-colour scale.
    HighlightList TypeDistribution() const;

    // The game's "descr_mercenaries.txt" (CR LF lines, single-byte text).
    std::string MercenaryFileBytes() const;
    // Writes MercenaryFileBytes through a temporary file renamed over the
    // target; false, the old file untouched, when any step fails.
    bool WriteMercenaryFile(const wxString& path) const;

    // Table `Pools`. Without a TableSwap the table is swapped in at once;
    // with one it is only staged there and changes when the caller commits.
    // On failure `problem`, when given, says why in words for the user.
    bool ExportToDatabase(TableSwap* swap = nullptr, wxString* problem = nullptr) const;
    // The table's columns and rows as the export writes them (values escaped
    // for the open connection, or for the server's default mode without
    // one); false, with the reason, when the table cannot hold the data.
    bool MakeTableContent(TableContent& content, wxString* problem = nullptr) const;
    // Appends the pools and regions read from table `Pools`. False when the
    // table could not be read or does not exist (the pools read so far
    // stay); a table without rows is read: its pools have no regions.
    bool LoadFromDatabase();
    // The same import, telling a missing table from a failed read.
    TableRead ReadFromDatabase();
    // Its two steps over fetched results (every row holds `columns` cells):
    // one pool per described column, named by the row's first cell; then
    // each row's province names as regions of the pools in column order.
    // The first answers false, adding nothing, for a result without columns.
    bool AppendPoolsFromColumns(const StringTable& described, unsigned columns);
    void AddRegionsFromRows(const StringTable& rows);

    const std::vector<std::unique_ptr<Pool>>& Pools() const { return pools_; }
    const ProvinceList& Provinces() const { return provinces_; }
    const UnitNameList* UnitNames() const { return unitNames_; }

    // Appends a pool without the name check (as the table import does).
    Pool* AppendPool(const wxString& name);

private:
    // Appends the file's text to `out`.
    void BuildMercenaryFile(class MercenaryFileText& out) const;

    const ProvinceList& provinces_;
    const UnitNameList* unitNames_ = nullptr;
    std::vector<std::unique_ptr<Pool>> pools_;
    Pool* selected_ = nullptr;
};

// Why the pool names cannot be the columns of both tables (not empty, at most
// 64 bytes, single-byte text, no zero byte or trailing blank, distinct
// without regard to case and none of "EDU", "mercenary", "data"); empty text
// when they can.
wxString PoolColumnProblem(const PoolList& pools);
