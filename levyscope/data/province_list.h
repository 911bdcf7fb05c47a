#pragma once
// The campaign map's provinces: each one's name and its identifying colour in
// the data map. A province's position here is its province index, by which
// every per-province array, pool region and highlight refers to it. Filled
// once at start-up from "Data/province.pd" or table `province`.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <wx/string.h>

#include "levyscope/data/colour.h"

class ProvinceList {
public:
    ProvinceList() = default;

    int IndexOf(const wxString& name) const;
    // The same as IndexOf(BytesToText(name)) (see text.h), by a lookup rather
    // than a walk through every name: for names read from tables, such as
    // the province columns of a unit table.
    int IndexOfBytes(std::string_view name) const;
    wxString NameAt(unsigned index) const;
    Colour ColourAt(unsigned index) const;
    int IndexOfColour(const Colour& colour) const;
    wxString NameOfColour(const Colour& colour) const;

    bool LoadFromFile(const wxString& path);
    bool LoadFromDatabase();
    bool SaveToFile(const wxString& path) const;

    unsigned Count() const { return static_cast<unsigned>(names_.size()); }

    // For building lists in code (tests, the data generator).
    void Add(const wxString& name, const Colour& colour);

    static constexpr size_t kNameWidth = 64;
    static constexpr unsigned kMaxFileCount = 255;

private:
    std::vector<wxString> names_;
    std::vector<Colour> colours_;
    // Every name that has bytes (no character beyond U+00FF), as those
    // bytes, with the index of its first occurrence.
    std::unordered_map<std::string, int> firstByBytes_;
};
