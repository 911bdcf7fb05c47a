#pragma once
// Governments: for each faction, which provinces are its homeland ('H'),
// its expansion ('E') or neither. Named by faction key; the list turns a
// faction's shown name into its key through the faction table. Filled once
// from "Data/gov.gd" or table `governments` and read-only afterwards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <wx/string.h>

#include "levyscope/data/colour.h"
#include "levyscope/data/map_view.h"
#include "levyscope/data/province_highlight.h"
#include "levyscope/db/database.h"

class AtomicFileWriter;
class BinaryReader;
class FactionTable;
class ProvinceList;

class Government {
public:
    static constexpr uint8_t kHomeland = 'H';
    static constexpr uint8_t kExpansion = 'E';
    // A province without a column in the table.
    static constexpr uint8_t kNoColumn = ' ';
    // A province column holding neither "H" nor "E".
    static constexpr uint8_t kOther = 0;

    explicit Government(const wxString& name = wxString());

    const wxString& Name() const { return name_; }
    unsigned ProvinceCount() const { return static_cast<unsigned>(provinces_.size()); }
    unsigned HomelandCount() const { return homelandCount_; }
    unsigned ExpansionCount() const { return expansionCount_; }
    const std::vector<uint8_t>& Bytes() const { return provinces_; }
    // Sets the province bytes and counts them (for building data in code).
    void SetBytes(std::vector<uint8_t> bytes);

    bool IsHomelandAt(unsigned province) const;
    bool IsExpansionAt(unsigned province) const;
    std::vector<int> Homelands() const;
    std::vector<int> Expansions() const;
    std::vector<int> Others() const;

    // Builds the government from a row of table `governments`: column 0 is
    // its name, each later column i that columnMap[i] maps to a province sets
    // that province's byte from "H", "E" or anything else. Provinces without a
    // column keep a blank. Never reads beyond the row's own cells or the
    // column count; cells beyond the map are unmapped.
    bool FromRow(const std::vector<std::string>& row, unsigned columnCount,
                 const std::vector<int>& columnMap);

    // One record of the governments file. Writing refuses (false, nothing
    // written) more province bytes than its count byte can say.
    bool WriteToFile(AtomicFileWriter& out) const;
    bool ReadFromFile(BinaryReader& in);

    static constexpr size_t kNameWidth = 32;
    static constexpr unsigned kMaxFileProvinces = 255;

private:
    std::vector<int> IndicesWhere(bool (*test)(uint8_t)) const;

    wxString name_;
    std::vector<uint8_t> provinces_;
    unsigned homelandCount_ = 0;
    unsigned expansionCount_ = 0;
};

class GovernmentList {
public:
    static constexpr Colour kHomelandColour{225, 223, 49};
    static constexpr Colour kExpansionColour{79, 255, 0};
    static constexpr Colour kOtherColour{179, 157, 156};

    GovernmentList(const ProvinceList& provinces, const FactionTable& factions);
    GovernmentList(const GovernmentList&) = delete;
    GovernmentList& operator=(const GovernmentList&) = delete;

    bool LoadFromFile(const wxString& path);
    bool LoadFromDatabase();
    // The steps of LoadFromDatabase over fetched results: the province of
    // each described column (reporting every column after the first that
    // matches none), then one government per row (every row holds `columns`
    // cells); false, nothing added, without rows.
    std::vector<int> MapColumns(const StringTable& described) const;
    bool AddFromRows(const StringTable& rows, unsigned columns, const std::vector<int>& columnMap);
    // False when the file cannot be written completely (the old file is
    // kept), or holds more governments than its count byte can say.
    bool SaveToFile(const wxString& path) const;

    size_t Count() const { return governments_.size(); }
    const Government& At(size_t index) const { return *governments_[index]; }
    void Add(const Government& government);

    // The faction's government (by its key), or nullptr.
    const Government* Find(const wxString& factionName) const;
    bool HasGovernment(const wxString& factionName) const { return Find(factionName) != nullptr; }
    bool IsHomeland(unsigned province, const wxString& factionName) const;
    bool IsExpansion(unsigned province, const wxString& factionName) const;

    // The map is set once it is loaded; until then there is nothing to show
    // on and Highlights answers an empty list.
    void SetMap(MapView* map) { map_ = map; }
    bool HasMap() const { return map_ != nullptr; }

    // The asked-for blocks, in this order: homeland provinces, expansion
    // provinces, the others, each ascending and in its own colour.
    HighlightList Highlights(const wxString& factionName, bool homeland, bool expansion,
                             bool other) const;
    // Hands Highlights to the map.
    void ShowOnMap(const wxString& factionName, bool homeland, bool expansion, bool other) const;

    static constexpr unsigned kMaxFileCount = 255;

private:
    const ProvinceList& provinces_;
    const FactionTable& factions_;
    MapView* map_ = nullptr;
    std::vector<std::unique_ptr<Government>> governments_;
};
