// "Data/unit.ud" as local mode reads it (the unit catalog's load). A file
// that loads saves back (as the dump writes it) to the bytes the loader
// read, with every name field zero after its first zero byte.
#include "levyscope/data/unit_catalog.h"
#include "field.h"
#include "levyscope_fuzz.h"

namespace {

std::string Canonical(const std::string& bytes)
{
    std::string out = bytes;
    size_t at = 1;
    for (unsigned list = 0, lists = fuzz::ByteAt(bytes, 0); list < lists; ++list) {
        fuzz::CanonicalField(out, at, FactionUnitList::kNameWidth);
        at += FactionUnitList::kNameWidth;
        const unsigned units = fuzz::ByteAt(bytes, at) | (fuzz::ByteAt(bytes, at + 1) << 8);
        at += 2;
        for (unsigned unit = 0; unit < units; ++unit) {
            fuzz::CanonicalField(out, at, UnitRecord::kNameWidth);
            at += UnitRecord::kNameWidth + 4;
            at += 1 + fuzz::ByteAt(bytes, at);
        }
    }
    out.resize(at);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UnitCatalog catalog;
    if (fuzz::CheckSavedAsRead(
            "unit.ud", data, size, [&](const wxString& path) { return catalog.LoadFromFile(path); },
            [&](const wxString& path) { return catalog.SaveToFile(path); }, Canonical))
        fuzz::Check(catalog.Count() == data[0], "a loaded file holds as many lists as its count says");
    return 0;
}
