// The rows of table `unitnames` as start-up reads them in database mode
// (one result: SELECT * FROM unitnames). Every row becomes one unit, and a
// lookup by id answers the first row with that id.
#include "levyscope/db/cell.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<fuzz::Result> results = fuzz::DecodeResults(data, size);
    if (results.empty())
        return 0;
    const fuzz::Result& table = results[0];
    UnitNameList names;
    if (!names.LoadFromRows(table.rows, table.columns))
        return 0;
    fuzz::Check(names.Units().size() == table.rows.size(), "one unit per row");
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const int32_t id = CellToInt(table.rows[r][0]);
        const UnitName* first = names.Lookup(id);
        fuzz::Check(first != nullptr && first->id == id, "every id read is found");
        fuzz::Check(first <= &names.Units()[r], "a lookup answers the first row of an id");
    }
    return 0;
}
