#pragma once
// One faction's units and the name of the database table that holds them,
// plus the whole unit data file "Data/unit.ud" (a count byte, then one list
// record per faction).
//
// The list owns its records and never moves them (a deque keeps elements in
// place as it grows): dialogs keep pointers to records (the condition check's
// rows, the province data list) while units are added, propagated or
// appended by a table load.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "levyscope/data/province_highlight.h"
#include "levyscope/data/unit_record.h"
#include "levyscope/db/database.h"

class AtomicFileWriter;
class BinaryReader;
class ProvinceList;

class FactionUnitList {
public:
    FactionUnitList(const wxString& factionName, const std::string& tableName);
    FactionUnitList(const FactionUnitList&) = delete;
    FactionUnitList& operator=(const FactionUnitList&) = delete;

    const wxString& FactionName() const { return factionName_; }
    const std::string& TableName() const { return tableName_; }
    bool IsLoaded() const { return loaded_; }
    // For lists built in code: no table stands behind them, so none is read.
    void MarkLoaded() { loaded_ = true; }
    int SelectedIndex() const { return selected_; }

    size_t Count() const { return units_.size(); }
    // The record at a position in list order (index < Count()).
    UnitRecord& At(size_t index) { return units_[index]; }
    const UnitRecord& At(size_t index) const { return units_[index]; }

    // The first record with exactly that name, or nullptr.
    UnitRecord* FindUnit(const wxString& name);
    const UnitRecord* FindUnit(const wxString& name) const;

    // Selects the first record of that name and answers it (its flags and
    // flag count are the caller's answer); nullptr, selection unchanged, when
    // there is none.
    UnitRecord* SelectUnit(const wxString& name);
    // No record selected.
    void ClearSelection() { selected_ = -1; }
    // The selected record, or nullptr without a valid selection.
    UnitRecord* SelectedUnit();
    wxString SelectedUnitName() const;
    uint8_t ToggleSelectedFlag(unsigned province);
    // Copies every field of the selected record into out (flags shared).
    bool CopySelected(UnitRecord& out) const;

    // Overwrites the first record of the same name (flags shared, then marked
    // modified) or appends a copy of it (modified mark kept).
    void AddOrReplace(const UnitRecord& record);
    // Appends a new unit of flagCount zero flags, marked modified, selects it.
    UnitRecord& AddUnit(const wxString& name, unsigned flagCount);
    // Appends a record as it is (for building data in code).
    UnitRecord& Append(const UnitRecord& record);

    wxArrayString UnitNames() const;

    // Filter choices: MIC complex "ALL", "Native" (complex <= 12 or >= 30),
    // "Regional" (20 to 26) or a number; MIC level "ALL" or a number, matched
    // exactly or as an upper bound on the filter level. An empty choice
    // passes nothing. The answers are copies sharing the flags.
    std::vector<UnitRecord> Filter(const wxString& micComplex, const wxString& micLevel,
                                   bool exact) const;
    wxArrayString FilteredNames(const wxString& micComplex, const wxString& micLevel,
                                bool exact) const;
    std::vector<UnitRecord> UnitsInProvince(int province, const wxString& micComplex,
                                            const wxString& micLevel, bool exact) const;
    // Distinct MIC complexes in order of first occurrence.
    std::vector<int> MicComplexes() const;
    // Every province where filtered units can be recruited, coloured by how
    // many can (red through yellow to green).
    HighlightList CountColours(const wxString& micComplex, const wxString& micLevel,
                               bool exact) const;
    static Colour CountColour(unsigned count);

    // Loads the faction's unit table the first time (DESCRIBE, then SELECT),
    // behind a progress display; province columns are matched by name, and
    // each one that matches no province is reported. A failure of either
    // statement leaves the list not loaded, so its next use tries again.
    // Answers whether the list is loaded afterwards.
    bool LoadFromDatabase(const ProvinceList& provinces);
    // The steps of LoadFromDatabase over fetched results: the province of
    // each described column (the four unit columns map to nothing; every
    // other column that matches no province is reported), then one record
    // per row (every row holds `columns` cells), appended.
    static std::vector<int> MapColumns(const StringTable& described, const ProvinceList& provinces);
    void AppendRows(const StringTable& rows, unsigned columns, const std::vector<int>& columnMap);
    // The record of one row, appended (LoadFromDatabase builds each one so
    // while the rows are read in place).
    void AppendRow(const CellRow& row, unsigned columns, const std::vector<int>& columnMap);

    // "table TAB export line LF" for each modified record.
    wxString ExportText() const;

    // One list record of the unit data file. Writing refuses (false) a list
    // of more units than the 16-bit count can say, or a unit that cannot be
    // written; reading sets the loaded flag.
    bool WriteToFile(AtomicFileWriter& out) const;
    bool ReadFromFile(BinaryReader& in);

    static constexpr size_t kNameWidth = 32;
    static constexpr size_t kMaxFileUnits = 65535;

private:
    bool ValidSelection() const { return selected_ >= 0 && static_cast<size_t>(selected_) < units_.size(); }

    std::string tableName_;
    wxString factionName_;
    bool loaded_ = false;
    int selected_ = -1;
    std::deque<UnitRecord> units_;
};

using FactionUnitLists = std::vector<std::unique_ptr<FactionUnitList>>;

// The whole unit data file. Saving refuses (false, the old file kept) more
// lists than the count byte can say, or any list that cannot be written; a
// failed write of any byte also answers false and keeps the old file.
bool SaveUnitFile(const wxString& path, const FactionUnitLists& lists);
// Appends one list per list record; lists read before a failure stay.
bool LoadUnitFile(const wxString& path, FactionUnitLists& lists);

constexpr unsigned kMaxUnitFileLists = 255;
