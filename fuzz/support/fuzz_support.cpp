/*
 * Implements the shared fuzz helpers: a scratch folder made on first use with mkdtemp and removed
 * by an exit handler, helpers that write and read whole files in it, the aborting check, the
 * load-then-save round trip built on those, and the decoder that turns the fuzzer's text into
 * tables with a fixed column count. The folder's string is deliberately never freed, so the exit
 * handler can still reach it. CheckSavedAsRead writes the input, loads it, saves it beside it, and
 * compares the saved bytes with `expected` applied to the input.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <wx/init.h>
#include <wx/log.h>

namespace fuzz {

void StartToolkitBase()
{
    // Made on the first call and never deleted, so the toolkit stays started for the rest of the
    // process.
    static wxInitializer* initializer = new wxInitializer;
    if (!initializer->IsOk()) {
        std::fprintf(stderr, "The toolkit could not be started.\n");
        std::abort();
    }
    // What the readers log (lines a configuration file ignores, say) would
    // only slow the runs down.
    wxLog::EnableLogging(false);
}

namespace {

// Declared ahead because MakeScratchFolder registers it with atexit before its definition.
void RemoveScratchFolder();

std::string MakeScratchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/levyscope-fuzz.XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so pattern ends up holding the new folder's path.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    std::atexit(RemoveScratchFolder);
    return pattern;
}

void RemoveScratchFolder()
{
    std::error_code ignored;
    // The error-code overload keeps a failed removal from throwing while the process exits.
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

} // namespace

const std::string& ScratchFolder()
{
    // Never destroyed: the exit handler above still needs it.
    static const std::string* folder = new std::string(MakeScratchFolder());
    return *folder;
}

std::string ScratchPath(const std::string& name)
{
    return ScratchFolder() + "/" + name;
}

std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = ScratchPath(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    // Closing first makes a failed flush show in the stream's state before it is checked.
    Check(static_cast<bool>(out), "the scratch file could be written");
    return path;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Check(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "Invariant broken: %s\n", what);
    std::abort();
}

bool CheckSavedAsRead(const std::string& name, const uint8_t* data, size_t size, const FileStep& load,
                      const FileStep& save,
                      const std::function<std::string(const std::string&)>& expected)
{
    if (!load(wxString::FromUTF8(WriteScratchFile(name, data, size))))
        return false;
    // The saved copy gets a "saved-" prefix so it does not overwrite the input file it is compared
    // against.
    const std::string saved = ScratchPath("saved-" + name);
    Check(save(wxString::FromUTF8(saved)), "what loads can be saved");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(ReadWholeFile(saved) == expected(bytes), "the saved file is the file read");
    return true;
}

std::vector<Result> DecodeResults(const uint8_t* data, size_t size)
{
    std::vector<Result> results;
    const char* text = reinterpret_cast<const char*>(data);
    size_t pos = 0;
    bool header = true;
    while (pos < size) {
        const char* end = static_cast<const char*>(std::memchr(text + pos, '\n', size - pos));
        const size_t length = end ? static_cast<size_t>(end - (text + pos)) : size - pos;
        const std::string line(text + pos, length);
        // Adding one steps over the newline; for a last line without one, pos passes size and the
        // loop ends.
        pos += length + 1;
        if (line == "%%") {
            header = true;
            continue;
        }
        if (header) {
            Result result;
            unsigned long columns = 0;
            // Digits are read up to the first non-digit, and clamping inside the loop stops a long
            // digit run from overflowing: 99999 reaches 9999, becomes 1024, and stays 1024.
            for (size_t i = 0; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
                columns = columns * 10 + static_cast<unsigned long>(line[i] - '0');
                if (columns > kMaxColumns)
                    columns = kMaxColumns;
            }
            result.columns = static_cast<unsigned>(columns);
            results.push_back(std::move(result));
            header = false;
            continue;
        }
        // header starts true, so the first line is always a header and results is never empty
        // here.
        Result& result = results.back();
        std::vector<std::string> row;
        row.reserve(result.columns);
        size_t start = 0;
        // Allowing start to equal the line's size lets a trailing tab give one last empty cell:
        // "a\t" with 3 columns gives "a" and "", then the resize adds a third "".
        while (row.size() < result.columns && start <= line.size()) {
            size_t tab = line.find('\t', start);
            if (tab == std::string::npos)
                tab = line.size();
            std::string cell = line.substr(start, tab - start);
            const size_t zero = cell.find('\0');
            if (zero != std::string::npos)
                cell.resize(zero);
            row.push_back(std::move(cell));
            start = tab + 1;
        }
        row.resize(result.columns);
        result.rows.push_back(std::move(row));
    }
    return results;
}

} // namespace fuzz
