// Table `governments` as database mode reads it (two results: DESCRIBE
// governments, then SELECT * FROM governments), against eight provinces
// "P0" to "P7". Every row becomes a government, and what loads writes to
// "Data/gov.gd" (as the dump does) and reads back the same.
#include "levyscope/data/government.h"
#include "levyscope/db/text.h"
#include "levyscope_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<fuzz::Result> results = fuzz::DecodeResults(data, size);
    if (results.size() < 2)
        return 0;
    const FactionTable factions;
    GovernmentList governments(fuzz::SmallProvinceList(), factions);
    const std::vector<int> columnMap = governments.MapColumns(results[0].rows);
    if (!governments.AddFromRows(results[1].rows, results[1].columns, columnMap))
        return 0;
    fuzz::Check(governments.Count() == results[1].rows.size(), "one government per row");

    const std::string path = fuzz::ScratchPath("gov.gd");
    if (!governments.SaveToFile(path))
        return 0;
    GovernmentList reloaded(fuzz::SmallProvinceList(), factions);
    fuzz::Check(reloaded.LoadFromFile(path), "a saved government file loads");
    fuzz::Check(reloaded.Count() == governments.Count(), "every government comes back");
    for (size_t g = 0; g < governments.Count(); ++g) {
        const std::string name = TextToBytes(governments.At(g).Name()).substr(0, Government::kNameWidth);
        fuzz::Check(TextToBytes(reloaded.At(g).Name()) == name.substr(0, name.find('\0')),
                    "a name comes back as its first 32 bytes");
        fuzz::Check(reloaded.At(g).Bytes() == governments.At(g).Bytes(),
                    "the province bytes come back");
    }
    return 0;
}
