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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartLevyscopeModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WriteScratchFile("unit.ud", data, size);
    UnitCatalog catalog;
    if (!catalog.LoadFromFile(path))
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string saved = fuzz::ScratchPath("saved.ud");
    fuzz::Check(catalog.SaveToFile(saved), "a loaded unit catalog can be saved");
    fuzz::Check(fuzz::ReadWholeFile(saved) == Canonical(input), "the saved file is the file read");
    return 0;
}
