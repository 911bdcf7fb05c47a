// "Data/factions.fd" as local mode reads it. A file that loads saves back
// (as the dump writes it) to the bytes the loader read, with every key and
// name field zero after its first zero byte.
#include "levyscope/data/faction_table.h"
#include "field.h"
#include "levyscope_fuzz.h"

namespace {

std::string Canonical(const std::string& bytes)
{
    const size_t count = fuzz::ByteAt(bytes, 0);
    std::string out = bytes.substr(0, 1 + 64 * count);
    for (size_t field = 1; field < out.size(); field += 32)
        fuzz::CanonicalField(out, field, 32);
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
    const std::string path = fuzz::WriteScratchFile("factions.fd", data, size);
    FactionTable factions;
    if (!factions.LoadFromFile(path))
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string saved = fuzz::ScratchPath("saved.fd");
    fuzz::Check(factions.SaveToFile(saved), "a loaded faction table can be saved");
    fuzz::Check(fuzz::ReadWholeFile(saved) == Canonical(input), "the saved file is the file read");
    return 0;
}
