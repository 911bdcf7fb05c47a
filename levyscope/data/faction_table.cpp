/*
 * Keeps the faction table in a binary file or reads it from table `factions`. The file is a count
 * byte, then a key field and a name field of kFieldWidth bytes for each entry. SaveToFile writes
 * the same layout through an atomic writer, and KeyOf looks a key up by its shown name.
 */
#include "levyscope/data/faction_table.h"

#include "levyscope/data/binary_file.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"

wxString FactionTable::KeyOf(const wxString& factionName) const
{
    // The search is linear: when names repeat, the first entry wins, and an unknown name answers
    // an empty text.
    for (const FactionEntry& entry : entries_) {
        if (entry.name == factionName)
            return entry.key;
    }
    return wxString();
}

bool FactionTable::LoadFromFile(const wxString& path)
{
    BinaryReader in;
    if (!in.Open(path))
        return false;
    uint8_t count;
    if (!in.ReadU8(count))
        return false;
    for (unsigned i = 0; i < count; ++i) {
        std::string key, name;
        // A short file makes the load answer false, but entries added in earlier rounds stay in
        // the table.
        if (!in.ReadField(kFieldWidth, key) || !in.ReadField(kFieldWidth, name))
            return false;
        Add(BytesToText(name), BytesToText(key));
    }
    return true;
}

bool FactionTable::LoadFromDatabase()
{
    Database& db = Database::Instance();
    if (!db.Query("SELECT * FROM factions"))
        return false;
    unsigned rows = 0, columns = 0;
    const auto table = db.FetchStrings(0, rows, columns);
    // Each row must have both the key and the name column.
    if (columns < 2)
        return false;
    // The column count is checked first, so a null table with at least two columns is a successful
    // load that adds nothing.
    if (!table)
        return true;
    for (const auto& row : *table)
        Add(BytesToText(row[1]), BytesToText(row[0]));
    return true;
}

bool FactionTable::SaveToFile(const wxString& path) const
{
    // One count byte: more entries cannot be written without losing some.
    if (entries_.size() > kMaxFileCount)
        return false;
    AtomicFileWriter out;
    if (!out.Open(path))
        return false;
    const size_t count = entries_.size();
    out.WriteU8(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        out.WriteField(TextToBytes(entries_[i].key), kFieldWidth);
        out.WriteField(TextToBytes(entries_[i].name), kFieldWidth);
    }
    return out.Commit();
}
