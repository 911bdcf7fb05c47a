/*
 * Builds the column-to-province map for a DESCRIBE result. Each column from rules.firstLookedUp on
 * whose name is not in rules.otherNames is looked up by its bytes in the province list. Unmatched
 * names are reported to the user as errors, and matches are stored only from rules.firstMapped on.
 */
#include "levyscope/data/province_columns.h"

#include <algorithm>

#include "levyscope/data/province_list.h"
#include "levyscope/data/user_interface.h"
#include "levyscope/db/text.h"

std::vector<int> MapProvinceColumns(const StringTable& described, const ProvinceList& provinces,
                                    const ProvinceColumnRules& rules)
{
    std::vector<int> map(described.size(), -1);
    for (size_t column = rules.firstLookedUp; column < described.size(); ++column) {
        // A described row without cells names nothing, so its entry stays -1.
        if (described[column].empty())
            continue;
        const std::string& name = described[column][0];
        if (std::find(rules.otherNames.begin(), rules.otherNames.end(), name) != rules.otherNames.end())
            continue;
        const int province = provinces.IndexOfBytes(name);
        if (province < 0) {
            CurrentUi().ShowMessage(wxS("ERROR: Cant Match Province:") + BytesToText(name),
                                    wxS("Data ERROR!"), MessageKind::Error);
            continue;
        }
        if (column >= rules.firstMapped)
            map[column] = province;
    }
    return map;
}
