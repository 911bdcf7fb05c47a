#pragma once
// The demo world: a campaign map of provinces, factions with governments and
// units, all made from one seed. Every text is ISO-8859-1 bytes, as the data
// files and tables hold them.

#include <cstdint>
#include <string>
#include <vector>

#include "levyscope/data/colour.h"

struct DemoOptions {
    uint64_t seed = 1;
    int provinces = 60;
    int factions = 8;
    int units = 40;       // per faction
    int width = 1200;     // of showmap.png; the data map is half as wide and high
    int height = 740;
    double overlayPercent = 3;
    std::string out;
};

enum class Terrain { Grassland, Forest, Farmland, Steppe, Desert, Hills, Mountains };

struct DemoProvince {
    std::string name;
    Colour colour;               // identifying colour in datamap.png
    double seedX = 0, seedY = 0; // in data map pixels
    double centreX = 0, centreY = 0;
    Terrain terrain = Terrain::Grassland;
};

struct DemoUnitType {
    std::string name;
    std::string typeName;  // the game's type name, for table `unitnames`
    int edu = 0;
    int complex = 0;
    int level = 0;
};

struct DemoUnit {
    size_t type = 0;
    std::vector<uint8_t> flags;  // one per province
};

struct DemoFaction {
    std::string key;   // unit table and government name
    std::string name;  // as shown
    Colour colour;
    size_t capital = 0;
    std::vector<uint8_t> government;  // 'H', 'E' or 0 per province
    std::vector<DemoUnit> units;
};

// Owner of each data map pixel.
constexpr int kSea = -1;
constexpr int kBorder = -2;

struct DemoWorld {
    DemoOptions options;
    int mapWidth = 0;   // data map
    int mapHeight = 0;
    std::vector<int> owner;   // province index, kSea or kBorder per data map pixel
    std::vector<int> region;  // the same without borders: province index or kSea
    std::vector<DemoProvince> provinces;
    std::vector<DemoFaction> factions;
    std::vector<DemoUnitType> types;

    const DemoUnitType& TypeOf(const DemoUnit& unit) const { return types[unit.type]; }
};

// The sea's colour in the data map: no province has it.
constexpr Colour kDataMapSea(40, 90, 160);

// Empty text when the options can be honoured, else why not.
std::string CheckOptions(const DemoOptions& options);

// False (with the reason) when the map cannot hold the provinces.
bool BuildWorld(const DemoOptions& options, DemoWorld& world, std::string& error);

// A name in lower case (ISO-8859-1 letters included).
std::string Lower(std::string text);
// The people of a place: "Ardena" gives "Ardenan".
std::string Demonym(const std::string& base);
// Every province, nearest to the given one first.
std::vector<size_t> ByDistance(const DemoWorld& world, size_t from);

// "UnitCards/" file name of an EDU number: at least three digits.
std::string CardFileName(unsigned edu);
