/*
 * Keeps parallel name and colour arrays indexed by province index, plus a byte-keyed map for quick
 * name lookup. Add is where all three grow, so loading from a file, from the database or from code
 * keeps the arrays the same length. The file is a count byte followed by fixed-width name fields,
 * each with three colour bytes.
 */
#include "levyscope/data/province_list.h"

#include "levyscope/data/binary_file.h"
#include "levyscope/db/cell.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"

int ProvinceList::IndexOf(const wxString& name) const
{
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

int ProvinceList::IndexOfBytes(std::string_view name) const
{
    // The name is copied into a std::string only for the lookup; an absent name answers -1.
    const auto it = firstByBytes_.find(std::string(name));
    return it == firstByBytes_.end() ? -1 : it->second;
}

wxString ProvinceList::NameAt(unsigned index) const
{
    return index < names_.size() ? names_[index] : wxString();
}

Colour ProvinceList::ColourAt(unsigned index) const
{
    // An index past the list answers white, matching the highlight convention for out-of-range
    // provinces.
    return index < colours_.size() ? colours_[index] : kWhite;
}

int ProvinceList::IndexOfColour(const Colour& colour) const
{
    for (size_t i = 0; i < colours_.size(); ++i) {
        // Compares red, green and blue only; when colours repeat, the lowest index wins.
        if (colours_[i].SameRgb(colour))
            return static_cast<int>(i);
    }
    return -1;
}

wxString ProvinceList::NameOfColour(const Colour& colour) const
{
    const int index = IndexOfColour(colour);
    return index < 0 ? wxString() : names_[static_cast<size_t>(index)];
}

void ProvinceList::Add(const wxString& name, const Colour& colour)
{
    // A name with a character beyond U+00FF is the text of no bytes.
    if (FitsInBytes(name))
        firstByBytes_.emplace(TextToBytes(name), static_cast<int>(names_.size()));
    names_.push_back(name);
    // Only the red, green and blue components are carried into the stored colour.
    colours_.push_back(Colour(colour.red, colour.green, colour.blue));
}

bool ProvinceList::LoadFromFile(const wxString& path)
{
    BinaryReader in;
    if (!in.Open(path))
        return false;
    uint8_t count;
    if (!in.ReadU8(count))
        return false;
    for (unsigned i = 0; i < count; ++i) {
        std::string name;
        uint8_t rgb[3];
        // Each record is a kNameWidth-byte name field followed by red, green and blue bytes.
        if (!in.ReadField(kNameWidth, name) || !in.Read(rgb, 3))
            return false;
        Add(BytesToText(name), Colour(rgb[0], rgb[1], rgb[2]));
    }
    return true;
}

bool ProvinceList::LoadFromDatabase()
{
    Database& db = Database::Instance();
    if (!db.Query("SELECT * FROM province"))
        return false;
    unsigned rows = 0, columns = 0;
    const auto table = db.FetchStrings(0, rows, columns);
    // Fewer than four columns means there is no name plus three colour cells, so the load fails; a
    // missing result table with enough columns succeeds with no provinces added.
    if (columns <= 3)
        return false;
    if (!table)
        return true;
    for (const auto& row : *table)
        Add(BytesToText(row[0]), Colour(CellToByte(row[1]), CellToByte(row[2]), CellToByte(row[3])));
    return true;
}

bool ProvinceList::SaveToFile(const wxString& path) const
{
    // The count is one byte: a longer list cannot be written without losing
    // provinces, so it is refused and the old file stays.
    if (names_.size() > kMaxFileCount)
        return false;
    AtomicFileWriter out;
    if (!out.Open(path))
        return false;
    const size_t count = names_.size();
    out.WriteU8(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        out.WriteField(TextToBytes(names_[i]), kNameWidth);
        const uint8_t rgb[3] = {colours_[i].red, colours_[i].green, colours_[i].blue};
        out.Write(rgb, 3);
    }
    return out.Commit();
}
