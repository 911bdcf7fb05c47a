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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartLevyscopeModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WriteScratchFile("province.pd", data, size);
    ProvinceList provinces;
    if (!provinces.LoadFromFile(path))
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    fuzz::Check(provinces.Count() == fuzz::ByteAt(input, 0),
                "a loaded file holds as many provinces as its count says");

    const std::string saved = fuzz::ScratchPath("saved.pd");
    fuzz::Check(provinces.SaveToFile(saved), "a loaded province list can be saved");
    fuzz::Check(fuzz::ReadWholeFile(saved) == Canonical(input), "the saved file is the file read");
    return 0;
}
