#pragma once
// Unit tables and the governments table name one column per province. This
// turns a DESCRIBE result into a map from column position to province index,
// reporting every column that should name a province but matches none.

#include <string>
#include <vector>

#include "levyscope/db/database.h"

class ProvinceList;

struct ProvinceColumnRules {
    // Columns before this position are never looked up.
    size_t firstLookedUp = 0;
    // Columns before this position map to nothing even when they match.
    size_t firstMapped = 0;
    // Column names that are not provinces (neither looked up nor reported).
    std::vector<std::string> otherNames;
};

// One entry per described column: its province index, or -1.
std::vector<int> MapProvinceColumns(const StringTable& described, const ProvinceList& provinces,
                                    const ProvinceColumnRules& rules);
