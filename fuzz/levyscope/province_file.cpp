// "Data/province.pd" as local mode reads it. A file that loads saves back
// (as the dump writes it) to the bytes the loader read, with every name
// field zero after its first zero byte.
#include "levyscope/data/province_list.h"
#include "field.h"
#include "levyscope_fuzz.h"

namespace {

// The read part of the file with each name field cut at its first zero.
std::string Canonical(const std::string& bytes)
{
    const size_t count = fuzz::ByteAt(bytes, 0);
    std::string out = bytes.substr(0, 1 + 67 * count);
    for (size_t i = 0; i < count; ++i)
        fuzz::CanonicalField(out, 1 + 67 * i, 64);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ProvinceList provinces;
    if (fuzz::CheckSavedAsRead(
            "province.pd", data, size, [&](const wxString& path) { return provinces.LoadFromFile(path); },
            [&](const wxString& path) { return provinces.SaveToFile(path); }, Canonical))
        fuzz::Check(provinces.Count() == data[0], "a loaded file holds as many provinces as its count says");
    return 0;
}
