// "Data/gov.gd" as local mode reads it. A file that loads saves back (as the
// dump writes it) to the bytes the loader read, with every name field zero
// after its first zero byte; the homeland and expansion answers agree with
// the bytes read.
#include "levyscope/data/government.h"
#include "field.h"
#include "levyscope_fuzz.h"

namespace {

std::string Canonical(const std::string& bytes)
{
    std::string out = bytes;
    size_t at = 1;
    for (unsigned i = 0, count = fuzz::ByteAt(bytes, 0); i < count; ++i) {
        fuzz::CanonicalField(out, at, Government::kNameWidth);
        at += Government::kNameWidth;
        at += 1 + fuzz::ByteAt(bytes, at);
    }
    out.resize(at);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FactionTable factions;
    GovernmentList governments(fuzz::SmallProvinceList(), factions);
    if (!fuzz::CheckSavedAsRead(
            "gov.gd", data, size, [&](const wxString& path) { return governments.LoadFromFile(path); },
            [&](const wxString& path) { return governments.SaveToFile(path); }, Canonical))
        return 0;
    fuzz::Check(governments.Count() == data[0], "a loaded file holds as many governments as its count says");
    for (size_t g = 0; g < governments.Count(); ++g) {
        const Government& government = governments.At(g);
        const std::vector<uint8_t>& bytes = government.Bytes();
        for (unsigned p = 0; p <= bytes.size(); ++p) {
            const bool homeland = p < bytes.size() && bytes[p] == 'H';
            const bool expansion = p < bytes.size() && bytes[p] == 'E';
            fuzz::Check(government.IsHomelandAt(p) == homeland, "homeland answers the byte read");
            fuzz::Check(government.IsExpansionAt(p) == expansion, "expansion answers the byte read");
        }
        fuzz::Check(government.Homelands().size() == government.HomelandCount() &&
                        government.Expansions().size() == government.ExpansionCount() &&
                        government.Homelands().size() + government.Expansions().size() +
                                government.Others().size() ==
                            bytes.size(),
                    "every province byte is homeland, expansion or other, once");
    }
    return 0;
}
