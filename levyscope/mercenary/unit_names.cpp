/*
 * Fills the unit list from table `unitnames` and answers lookups by id. Rows are appended in order
 * to a vector. A map from id to the index of the first row with that id serves Lookup and
 * FindById.
 */
#include "levyscope/mercenary/unit_names.h"

#include "levyscope/db/cell.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"

bool UnitNameList::LoadFromDatabase()
{
    Database& db = Database::Instance();
    if (!db.Query("SELECT * FROM unitnames"))
        return false;
    unsigned rows = 0, columns = 0;
    const auto table = db.FetchStrings(0, rows, columns);
    return table && LoadFromRows(*table, columns);
}

bool UnitNameList::LoadFromRows(const StringTable& rows, unsigned columns)
{
    // Every row needs its first three cells.
    if (rows.empty() || columns < 3)
        return false;
    // Reserves room on top of the units already held, because a second load appends rather than
    // replaces.
    units_.reserve(units_.size() + rows.size());
    for (const auto& row : rows)
        Add(UnitName{CellToInt(row[0]), BytesToText(row[1]), BytesToText(row[2])});
    return true;
}

void UnitNameList::Add(const UnitName& unit)
{
    units_.push_back(unit);
    // The map holds indices rather than pointers, since push_back may move the units; emplace
    // leaves an earlier unit's index for a repeated id in place.
    firstById_.emplace(unit.id, units_.size() - 1); // keeps the first
}

const UnitName* UnitNameList::Lookup(int32_t id) const
{
    const auto it = firstById_.find(id);
    return it == firstById_.end() ? nullptr : &units_[it->second];
}

UnitName UnitNameList::FindById(int32_t id) const
{
    const UnitName* unit = Lookup(id);
    return unit ? *unit : UnitName();
}
