#pragma once
// All mercenaries of the model, with one selected mercenary, and the pool
// list, which this list owns: destroying it destroys the whole model, the
// mercenaries first (their entries leave pools that still exist), then the
// pools.
//
// Names compare exactly; searches take the first match in list order. A
// failed selection leaves no mercenary selected (choosing "All" in the main
// window deselects), unlike the pool list.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "levyscope/data/province_highlight.h"
#include "levyscope/mercenary/mercenary_model.h"
#include "levyscope/mercenary/pool_list.h"

class ProvinceList;
class TableSwap;
struct TableContent;
class UnitNameList;

// An offer that table `mercenaries` cannot hold: a pool column holds one
// offer per mercenary, the first in the mercenary's entry order, so each
// further offer of that mercenary in that pool is left out of the table (and
// gone once the table is loaded again).
struct LeftOutOffer {
    wxString mercenary;
    wxString pool;
    int32_t entryId = 0;
};

class MercenaryList {
public:
    explicit MercenaryList(std::unique_ptr<PoolList> pools);
    ~MercenaryList();
    MercenaryList(const MercenaryList&) = delete;
    MercenaryList& operator=(const MercenaryList&) = delete;

    void SetUnitNames(const UnitNameList& unitNames) { unitNames_ = &unitNames; }

    bool Select(const wxString& name);
    // Makes the given mercenary the selected one; false, the selection kept,
    // when it is not listed here.
    bool SelectMercenary(const Mercenary* mercenary);
    Mercenary* Find(const wxString& name) const;
    bool SelectedName(wxString& name) const;
    Mercenary* Selected() const { return selected_; }
    // Every mercenary's name; callers sort the list.
    wxArrayString Names() const;
    // Appends and takes the mercenary (the pointer is then empty), unless one
    // with the same id is listed: then false, and the caller keeps it.
    bool Add(std::unique_ptr<Mercenary>& mercenary);
    bool RenameSelected(const wxString& name);
    bool DeleteSelected();

    // A new entry of the selected mercenary in the named pool; -1 without a
    // selected mercenary or such a pool.
    int32_t AddSelectedToPool(const wxString& poolName);
    bool DeleteEntryOfSelected(int32_t id);
    bool SelectEntryOfSelected(int32_t id);
    MercValues SelectedEntryValues() const;
    bool SetSelectedEntryValues(const MercValues& values);
    MercValues SelectedUniversalValues() const;
    bool SetSelectedUniversalValues(const MercValues& values);

    HighlightList SelectedHighlights() const;
    HighlightList HighlightsOf(const wxString& name) const;

    // Table `mercenaries`. Without a TableSwap the table is swapped in at
    // once; with one it is only staged there (see ExportMercenaryTables).
    // On failure `problem`, when given, says why in words for the user.
    bool ExportToDatabase(TableSwap* swap = nullptr, wxString* problem = nullptr) const;
    // The table's columns and rows as the export writes them (values escaped
    // for the open connection, or for the server's default mode without
    // one); false, with the reason, when the table cannot hold the data.
    bool MakeTableContent(TableContent& content, wxString* problem = nullptr) const;
    // The offers the export leaves out of the table, by mercenary in list
    // order, each mercenary's in entry order.
    std::vector<LeftOutOffer> OffersLeftOutOfTable() const;
    // Builds the mercenaries and their entries from table `mercenaries`; the
    // pools must be loaded first. True when the table was read and had rows.
    bool LoadFromDatabase();
    // The same import, telling a table without rows (no mercenaries, as an
    // export of an empty list leaves it) and a missing table from one that
    // could not be read.
    using TableRead = ::TableRead;
    TableRead ReadFromDatabase();
    // Its walk over fetched results (every row holds `columns` cells): the
    // pool columns named by the DESCRIBE result (none: the table lacks its
    // three fixed columns), then the blocks of rows of the SELECT.
    static std::optional<std::vector<wxString>> PoolColumnNames(const StringTable& described,
                                                                unsigned columns);
    bool LoadFromRows(const std::vector<wxString>& poolNames, const StringTable& rows,
                      unsigned columns);

    PoolList& Pools() { return *pools_; }
    const PoolList& Pools() const { return *pools_; }
    const std::vector<std::unique_ptr<Mercenary>>& Mercenaries() const { return mercenaries_; }
    const UnitNameList* UnitNames() const { return unitNames_; }

    // Appends without the id check (as the table import does).
    Mercenary* Append(std::unique_ptr<Mercenary> mercenary);

private:
    std::unique_ptr<PoolList> pools_;
    const UnitNameList* unitNames_ = nullptr;
    std::vector<std::unique_ptr<Mercenary>> mercenaries_;
    Mercenary* selected_ = nullptr;
};

enum class MercenaryExportResult {
    Exported,
    MercenaryTableFailed, // "Error Exporting Mercenary Data"
    PoolTableFailed,      // "Error Exporting Pools Data"
};

// "Export To Database": both tables change together or not at all. Stages
// `mercenaries` (MercenaryList::ExportToDatabase), reports progress, stages
// `Pools` (PoolList::ExportToDatabase), then swaps both in with one
// statement. A failed swap counts as a failure of the second table, the step
// that completes the export. On any failure both live tables are unchanged,
// and `problem`, when given, says why.
MercenaryExportResult ExportMercenaryTables(const MercenaryList& list,
                                            const std::function<void()>& afterMercenaries = {},
                                            wxString* problem = nullptr);

// The model as the tables hold it, for the rebuild after a newer data
// version: the pools from `Pools`, given the unit names, then the mercenaries
// from `mercenaries` over them. None when either table could not be read. A
// table that does not exist reads as an empty one (mercenary data never
// exported yet: the first export creates the tables), and a `mercenaries`
// table without rows gives a model without mercenaries.
std::unique_ptr<MercenaryList> LoadMercenaryModel(const ProvinceList& provinces, const UnitNameList* unitNames);
