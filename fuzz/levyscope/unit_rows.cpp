// A faction's unit table as database mode reads it (two results: DESCRIBE
// of the table, then SELECT * of it), against eight provinces "P0" to "P7".
// Every row becomes a unit, the map's colourings can be made from them,
// and what loads writes to "Data/unit.ud" (as the dump does) and reads back
// the same.
#include "levyscope/data/faction_unit_list.h"
#include "levyscope/db/text.h"
#include "levyscope_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<fuzz::Result> results = fuzz::DecodeResults(data, size);
    if (results.size() < 2)
        return 0;
    const ProvinceList& provinces = fuzz::SmallProvinceList();
    FactionUnitLists lists;
    lists.push_back(std::make_unique<FactionUnitList>(wxS("Rome"), "romans"));
    FactionUnitList& units = *lists.back();
    units.AppendRows(results[1].rows, results[1].columns,
                     FactionUnitList::MapColumns(results[0].rows, provinces));
    fuzz::Check(units.Count() == results[1].rows.size(), "one unit per row");
    for (size_t u = 0; u < units.Count(); ++u) {
        const UnitRecord& unit = units.At(u);
        for (unsigned p = 0; p < unit.FlagCount(); ++p)
            fuzz::Check(unit.FlagAt(p) <= 1, "a flag is 0 or 1");
    }
    units.CountColours(wxS("ALL"), wxS("ALL"), false);
    units.UnitsInProvince(3, wxS("Native"), wxS("2"), false);

    const std::string path = fuzz::ScratchPath("unit.ud");
    if (!SaveUnitFile(path, lists))
        return 0;
    FactionUnitLists reloaded;
    fuzz::Check(LoadUnitFile(path, reloaded) && reloaded.size() == 1, "a saved unit file loads");
    fuzz::Check(reloaded[0]->Count() == units.Count(), "every unit comes back");
    for (size_t u = 0; u < units.Count(); ++u) {
        const UnitRecord& before = units.At(u);
        const UnitRecord& after = reloaded[0]->At(u);
        const std::string name = TextToBytes(before.Name()).substr(0, UnitRecord::kNameWidth);
        fuzz::Check(TextToBytes(after.Name()) == name.substr(0, name.find('\0')),
                    "a name comes back as its first 64 bytes");
        fuzz::Check(after.Edu() == (before.Edu() & 0xFFFF) &&
                        after.MicLevel() == (before.MicLevel() & 0xFF) &&
                        after.MicComplex() == (before.MicComplex() & 0xFF),
                    "the numbers come back as the file's widths hold them");
        fuzz::Check(after.FlagCount() == before.FlagCount() &&
                        std::equal(before.Flags(), before.Flags() + before.FlagCount(), after.Flags()),
                    "the flags come back");
    }
    return 0;
}
