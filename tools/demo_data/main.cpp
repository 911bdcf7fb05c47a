// levyscope-demo-data: writes a complete, consistent set of Levyscope data
// made from one seed, for the demo and the benchmarks: the map pictures, unit
// cards, the four local data files and an SQL script with the same data.
//
// It needs no display: the toolkit is started without its GUI (wxInitializer
// makes a console application object), and images are only encoded.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include "data_files.h"
#include "images.h"
#include "levyscope/data/binary_file.h"
#include "world.h"

namespace {

// Printed alone for --help and after the reason for any argument error.
const char kUsage[] =
    "Usage: levyscope-demo-data [--seed N] [--provinces N] [--factions N] [--units N]\n"
    "                           [--width W] [--height H] [--overlay-percent P] --out DIR\n"
    "  --seed N             random seed (default 1); the same seed gives the same bytes\n"
    "  --provinces N        provinces on the map, 1-255 (default 60)\n"
    "  --factions N         factions, 1-255 (default 8)\n"
    "  --units N            units per faction, 1-65535 (default 40)\n"
    "  --width W --height H size of showmap.png (default 1200 x 740); datamap.png is half\n"
    "  --overlay-percent P  share of opaque label pixels in maptext.png (default 3)\n"
    "  --out DIR            folder to write into (made when missing)\n";

// from_chars reads numbers the same whatever the user's locale says.
template <class T>
bool ParseNumber(const char* text, T& value)
{
    // from_chars must consume the whole argument, so "12x", an empty value or a number outside T's
    // range all count as not a number.
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseArguments(int argc, char** argv, DemoOptions& options, std::string& error)
{
    // Every option takes the next argument as its value, so names and values come in pairs; --help
    // or -h is the only exception and ends parsing at once.
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            // "help" is a marker that main tells apart from a real error.
            error = "help";
            return false;
        }
        if (i + 1 >= argc) {
            error = "Missing value after " + name + ".";
            return false;
        }
        // The pre-increment consumes the value, so the loop resumes at the next option name.
        const char* value = argv[++i];
        bool ok = true;
        if (name == "--seed")
            ok = ParseNumber(value, options.seed);
        else if (name == "--provinces")
            ok = ParseNumber(value, options.provinces);
        else if (name == "--factions")
            ok = ParseNumber(value, options.factions);
        else if (name == "--units")
            ok = ParseNumber(value, options.units);
        else if (name == "--width")
            ok = ParseNumber(value, options.width);
        else if (name == "--height")
            ok = ParseNumber(value, options.height);
        else if (name == "--overlay-percent")
            ok = ParseNumber(value, options.overlayPercent);
        else if (name == "--out")
            options.out = value;
        else {
            error = "Unknown option " + name + ".";
            return false;
        }
        if (!ok) {
            error = "Not a number for " + name + ": " + value;
            return false;
        }
    }
    // Ranges are checked by CheckOptions only after all arguments are read, so a repeated option
    // simply keeps its last value; an empty result means the options pass.
    error = CheckOptions(options);
    return error.empty();
}

bool MakeFolder(const std::string& path)
{
    // wxPATH_MKDIR_FULL also creates missing parents, so making out/Data makes the output folder
    // itself as well.
    return wxFileName::Mkdir(wxString::FromUTF8(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

} // namespace

int main(int argc, char** argv)
{
    DemoOptions options;
    std::string error;
    // Arguments are checked before the toolkit starts, so --help and usage errors need no toolkit
    // at all.
    if (!ParseArguments(argc, argv, options, error)) {
        if (error == "help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        std::fprintf(stderr, "levyscope-demo-data: %s\n%s", error.c_str(), kUsage);
        // Exit status 2 for bad arguments, 1 for any failure while building or writing, 0 for help
        // and success.
        return 2;
    }

    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk()) {
        std::fprintf(stderr, "levyscope-demo-data: could not initialise the toolkit.\n");
        return 1;
    }
    // Handlers must be registered before WriteImages, which encodes PNG, BMP and JPEG.
    wxInitAllImageHandlers();

    DemoWorld world;
    if (!BuildWorld(options, world, error)) {
        std::fprintf(stderr, "levyscope-demo-data: %s\n", error.c_str());
        return 1;
    }
    // Both subfolders must exist before the writes below: the data files go into Data/, the cards
    // into UnitCards/.
    if (!MakeFolder(options.out + "/Data") || !MakeFolder(options.out + "/UnitCards")) {
        std::fprintf(stderr, "levyscope-demo-data: cannot create folders in %s\n", options.out.c_str());
        return 1;
    }
    // The or short-circuits, so no images are written when the data files fail, and error holds
    // the first failure.
    if (!WriteLocalFiles(world, options.out, error) || !WriteImages(world, options.out, error)) {
        std::fprintf(stderr, "levyscope-demo-data: %s\n", error.c_str());
        return 1;
    }
    // The script is built whole in memory and written last, after every other file is in place.
    std::string sql;
    if (!SqlScript(world, sql, error)) {
        std::fprintf(stderr, "levyscope-demo-data: %s\n", error.c_str());
        return 1;
    }
    if (!WriteFileAtomically(wxString::FromUTF8(options.out + "/levyscope.sql"), sql)) {
        std::fprintf(stderr, "levyscope-demo-data: could not write %s/levyscope.sql\n", options.out.c_str());
        return 1;
    }
    // Province and faction counts come from the built world, the units and picture size from the
    // options.
    std::printf("Wrote demo data to %s: %zu provinces, %zu factions, %d units each, %dx%d map.\n",
                options.out.c_str(), world.provinces.size(), world.factions.size(), options.units,
                options.width, options.height);
    return 0;
}
