#pragma once
// Each faction's shown name and its key: the name of its unit table and of
// its government. Filled once at start-up from "Data/factions.fd" or table
// `factions`.

#include <vector>
#include <wx/string.h>

struct FactionEntry {
    wxString name;  // as shown to the user (column 1 of `factions`)
    wxString key;   // unit table and government name (column 0)
};

class FactionTable {
public:
    FactionTable() = default;

    wxString KeyOf(const wxString& factionName) const;

    bool LoadFromFile(const wxString& path);
    bool LoadFromDatabase();
    bool SaveToFile(const wxString& path) const;

    const std::vector<FactionEntry>& Entries() const { return entries_; }
    void Add(const wxString& name, const wxString& key) { entries_.push_back({name, key}); }

    static constexpr size_t kFieldWidth = 32;
    static constexpr unsigned kMaxFileCount = 255;

private:
    std::vector<FactionEntry> entries_;
};
