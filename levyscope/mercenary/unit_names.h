#pragma once
// The rows of table `unitnames`: each unit's id (what mercenaries store), its
// readable name and its type name (what the game's mercenary file needs).
// Loaded once at start-up in database mode and kept for the whole run.

#include <cstdint>
#include <unordered_map>
#include <vector>
#include <wx/string.h>

#include "levyscope/db/database.h"

struct UnitName {
    int32_t id = 0;
    wxString name;
    wxString eduType;
};

class UnitNameList {
public:
    // Reads "SELECT * FROM unitnames" by position: id, name, type name.
    // False, nothing added, when the query fails, the table has no rows or
    // fewer than three columns.
    bool LoadFromDatabase();
    // The same walk over a fetched result: every row holds `columns` cells.
    bool LoadFromRows(const StringTable& rows, unsigned columns);

    // A copy of the first unit with that id; empty texts and id 0 without one.
    UnitName FindById(int32_t id) const;
    // The first unit with that id, or none.
    const UnitName* Lookup(int32_t id) const;

    void Add(const UnitName& unit);
    const std::vector<UnitName>& Units() const { return units_; }

private:
    std::vector<UnitName> units_;
    std::unordered_map<int32_t, size_t> firstById_;
};
