#pragma once
// The unit data of every faction: one FactionUnitList per faction, the
// faction selected in the main window, the MIC filter texts of the last map
// colouring and the colour in which one unit's provinces are shown.
//
// Everything that reads or changes unit data goes through the catalog: the
// main window's handlers, the map's right click in the unit view, the
// propagation, unit details and condition check dialogs. It colours the map
// and writes the count text through the MapView and StatusLine interfaces,
// so it has no window of its own and tests record what it draws.
//
// Records never move: each list keeps its records in place as it grows, and
// the lists themselves are held by pointer and never removed or reordered,
// so dialogs may keep pointers to records (a ConditionProblem's unit, a row
// of the unit details list) while units are added, propagated or loaded.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "levyscope/data/colour.h"
#include "levyscope/data/faction_unit_list.h"
#include "levyscope/data/map_view.h"

class GovernmentList;
class ProvinceList;

// One place where the data let a unit be recruited against the rules. The
// unit is the record inside its faction's list, not a copy, so flipping its
// flag changes the catalog's data. Whoever holds a problem owns it; the
// condition check dialog frees the ones it shows.
struct ConditionProblem {
    UnitRecord* unit = nullptr;
    wxString factionName;
    wxString provinceName;
    int provinceIndex = -1;

    ConditionProblem(UnitRecord* unitRecord, wxString faction, wxString province, int index);
    ConditionProblem(const ConditionProblem& other);
    ConditionProblem& operator=(const ConditionProblem&) = default;
    ~ConditionProblem();

    // How many problems exist right now: lets tests see that a dialog frees
    // the records it took over exactly once, whichever way it goes.
    static long LiveCount();
};

using ConditionProblems = std::vector<std::unique_ptr<ConditionProblem>>;

// Frees the problems from the last to the first, the reverse of the order in
// which the check made them. The allocator then gets its memory back the way
// it handed it out and keeps it in one piece; freed first to last, the tens
// of thousands of small records of a large check leave it fragmented, and
// every allocation of the next check becomes several times slower.
void ReleaseProblems(ConditionProblems& problems);

class UnitCatalog {
public:
    // The count text of every unit colouring ends with this (blank first).
    static const wxString& MarkedSuffix();
    // Coverage colours: every named faction can recruit the unit there, or
    // only some of them can.
    static constexpr Colour kCoveredByAll{31, 255, 0};
    static constexpr Colour kCoveredBySome{255, 12, 0};
    // A unit recruitable in exactly this many provinces is exempt from the
    // condition check, whatever the number of provinces.
    static constexpr unsigned kExemptProvinceCount = 199;

    UnitCatalog();
    UnitCatalog(const UnitCatalog&) = delete;
    UnitCatalog& operator=(const UnitCatalog&) = delete;

    // Wiring by the main window, once the lists are loaded: the provinces
    // (names, colours, their count for new units and table columns), the map
    // every colouring is drawn on, and the status line whose field 0 takes
    // the count text. None of them is owned; any may be left unset.
    void SetProvinces(const ProvinceList* provinces) { provinces_ = provinces; }
    void SetMap(MapView* map) { map_ = map; }
    void SetStatusLine(StatusLine* status) { status_ = status; }
    void SetHighlightColour(uint8_t red, uint8_t green, uint8_t blue);
    const Colour& HighlightColour() const { return highlightColour_; }

    // One empty, not loaded list per row of table `factions` (key in column
    // 0, shown name in column 1), in the server's order. No unit table is
    // read here: each is read when its faction is first used. False, and no
    // list added, when the query fails or its result lacks those columns.
    bool LoadFromDatabase();
    // The unit data file: every list, loaded, so no table is ever read.
    bool LoadFromFile(const wxString& path);
    bool SaveToFile(const wxString& path) const;
    // Adds a list as it is (for building data in code: tests, benchmarks).
    FactionUnitList& AppendList(std::unique_ptr<FactionUnitList> list);
    // Loads every faction's table that is not loaded yet, in list order.
    void LoadAllFactions();

    size_t Count() const { return lists_.size(); }
    FactionUnitList& List(size_t index) { return *lists_[index]; }
    const FactionUnitList& List(size_t index) const { return *lists_[index]; }
    // The first list of that exact faction name, or nullptr.
    FactionUnitList* FindFaction(const wxString& factionName);
    const FactionUnitList* FindFaction(const wxString& factionName) const;

    int CurrentFaction() const { return currentFaction_; }
    // The current faction's list, or nullptr while none is selected.
    FactionUnitList* CurrentList();
    const FactionUnitList* CurrentList() const;
    wxString CurrentFactionName() const;
    const wxString& LastMicComplex() const { return lastMicComplex_; }
    const wxString& LastMicLevel() const { return lastMicLevel_; }

    wxArrayString FactionNames() const;
    // Makes the faction current and loads its table on first use; a name of
    // no faction changes nothing.
    void SelectFaction(const wxString& factionName);
    // The current faction's distinct MIC complexes as unsigned decimal text,
    // in order of first occurrence.
    wxArrayString MicComplexes() const;
    wxArrayString FilteredNames(const wxString& micComplex, const wxString& micLevel,
                                bool exact) const;
    // Every unit name of the faction, its table loaded first when needed.
    wxArrayString UnitNamesOfFaction(const wxString& factionName);
    // The faction's first unit of that exact name; loads nothing.
    UnitRecord* FindUnit(const wxString& factionName, const wxString& unitName);
    // Copies of the current faction's filtered units recruitable in the
    // province; no list at all without a current faction, an empty one for
    // a name of no province.
    std::optional<std::vector<UnitRecord>> UnitsInProvince(const wxString& provinceName,
                                                           const wxString& micComplex,
                                                           const wxString& micLevel,
                                                           bool exact) const;

    // The unit view's colouring: one unit's provinces in the highlight
    // colour, or for the unit "ALL" every filtered unit counted per
    // province; then the count text. Remembers the filter texts for later
    // redraws, also when the faction is unknown.
    void Regenerate(const wxString& factionName, const wxString& unit, const wxString& micComplex,
                    const wxString& micLevel, bool exact);
    // The current faction's selected unit is the one a right click changes,
    // so it follows what the unit box shows: the first unit of that name, as
    // a choice in the box selects it, or none while the box shows none.
    void SelectUnit(const wxString& unitName);
    void ClearSelectedUnit();
    // Colours the current faction's selected unit again with the last filter
    // texts (after a right click changed one of its provinces).
    void RedrawCurrentUnit();
    // Where the named factions can recruit the unit: green where all of
    // them can, red where only some can.
    void MarkCoverage(const wxArrayString& factionNames, const wxString& unitName);

    // Flips the selected unit's flag for the province and answers the new
    // flag; 0 and no change for -1, without a selected unit or for a
    // province beyond its flags.
    uint8_t ToggleProvince(int province);
    // Adds a unit with one cleared flag per province to the current faction,
    // selects it and shows its (empty) colouring; nullptr without a current
    // faction.
    UnitRecord* AddUnit(const wxString& name);
    // Copies the current faction's selected unit into each named faction,
    // sharing its flags: it replaces a unit of the same name there or is
    // appended, marked modified either way. A later flag change through the
    // unit or any of these copies marks all of them modified.
    void Propagate(const wxArrayString& factionNames);
    // "export.txt": the modified units of every list, in list order: every
    // unit changed since it was loaded, however the change reached it.
    wxString ExportText() const;
    // Every place where a unit can be recruited against the rules, by
    // faction, unit and ascending province; empty without governments.
    ConditionProblems CheckConditions(const GovernmentList* governments);

private:
    bool LoadList(FactionUnitList& list);
    // The one-unit colouring of a record (nullptr: nothing to show).
    size_t ShowUnit(const UnitRecord* unit);
    void WriteCount(const wxString& countText);

    FactionUnitLists lists_;
    const ProvinceList* provinces_ = nullptr;
    int currentFaction_ = -1;
    StatusLine* status_ = nullptr;
    wxString lastMicComplex_;
    wxString lastMicLevel_;
    // Start-up sets it from the settings before the first colouring; until
    // then it holds the settings' own default.
    Colour highlightColour_{31, 255, 0};
    MapView* map_ = nullptr;
};
