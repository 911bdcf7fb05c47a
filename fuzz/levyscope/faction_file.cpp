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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FactionTable factions;
    if (fuzz::CheckSavedAsRead(
            "factions.fd", data, size, [&](const wxString& path) { return factions.LoadFromFile(path); },
            [&](const wxString& path) { return factions.SaveToFile(path); }, Canonical))
        fuzz::Check(factions.Entries().size() == data[0], "a loaded file holds as many entries as its count says");
    return 0;
}
