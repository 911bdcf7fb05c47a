#pragma once
// What every fuzz target shares: a scratch folder of the process's own for
// the files that readers open by name, the check that turns a broken
// invariant into a crash libFuzzer keeps, and the decoding of the fuzzer's
// bytes into tables of strings for the row walkers.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <wx/string.h>

namespace fuzz {

// Starts wxBase once (strings, files, the configuration file class).
void StartToolkitBase();

// A folder made for this process on first use and removed at its exit.
const std::string& ScratchFolder();
// Writes the bytes to the named file in the scratch folder; answers its path.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size);
std::string ScratchPath(const std::string& name);
std::string ReadWholeFile(const std::string& path);

// Aborts with the message when the invariant does not hold.
void Check(bool holds, const char* what);

// The round trip of a data file: the fuzzer's bytes, written to the named
// scratch file, go through `load`; when they load, `save` writes them to
// another file, which must hold `expected` of the bytes (what the loader
// read, in the form a save writes it). Answers whether they loaded.
using FileStep = std::function<bool(const wxString& path)>;
bool CheckSavedAsRead(const std::string& name, const uint8_t* data, size_t size, const FileStep& load,
                      const FileStep& save,
                      const std::function<std::string(const std::string&)>& expected);

// One fetched result as the database layer delivers it: every row holds
// exactly `columns` cells, each cut at its first zero byte.
struct Result {
    std::vector<std::vector<std::string>> rows;
    unsigned columns = 0;
};

// The fuzzer's bytes as a text of results, one after the other, separated
// by a line holding only "%%". A result's first line is its column count
// (leading decimal digits; 0 without; at most kMaxColumns), each further
// line one row of TAB-separated cells, padded with empty cells or cut to
// the column count. Results that the bytes do not reach are missing, as
// after a statement that failed.
constexpr unsigned kMaxColumns = 1024;
std::vector<Result> DecodeResults(const uint8_t* data, size_t size);

} // namespace fuzz
