#pragma once
// One unit of one faction: its name, EDU number, MIC complex and level, and
// one flag per province index saying whether the faction can recruit it there.
//
// Records are values, but their flags are shared: a copy refers to the same
// flag array as its source, so a change made through one copy (a map click,
// the condition check, a propagated unit) shows in all of them. Only a new
// unit, FromRow, ReadFromFile and SetFlags give a record an array of its own;
// the array lives as long as any record refers to it.
//
// The modified mark is the record's own, but a flag change also marks every
// record whose flags are shared with ShareFlagChanges (the units that
// propagation copies into other factions), since each of them shows it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <wx/string.h>

#include "levyscope/db/cell.h"

class AtomicFileWriter;
class BinaryReader;

class UnitRecord {
public:
    using FlagArray = std::vector<uint8_t>;

    // A record with only a name: no flags, not modified.
    explicit UnitRecord(const wxString& name = wxString());
    // The same, taking over the name's storage.
    explicit UnitRecord(wxString&& name);
    // A unit made by editing: flagCount flags, all 0, modified.
    UnitRecord(const wxString& name, unsigned flagCount);

    const wxString& Name() const
    {
        if (fileName_)
            TakeNameFromFile();
        return name_;
    }
    void SetName(const wxString& name)
    {
        name_ = name;
        fileName_ = nullptr;
    }
    int Edu() const { return edu_; }
    void SetEdu(int edu) { edu_ = edu; }
    int MicLevel() const { return micLevel_; }
    void SetMicLevel(int level) { micLevel_ = level; }
    int MicComplex() const { return micComplex_; }
    void SetMicComplex(int complex) { micComplex_ = complex; }
    // Changed since it was loaded: itself, or its flags through a record
    // that shares them.
    bool IsModified() const { return modified_ || (flagsChanged_ && *flagsChanged_); }
    void SetModified(bool modified) { modified_ = modified; }
    // From now on a flag change through this record or any copy made of it
    // marks all of them modified (nothing for copies made before).
    void ShareFlagChanges();

    unsigned FlagCount() const { return flagCount_; }
    // The flag bytes (FlagCount() of them); nullptr for a record without flags.
    const uint8_t* Flags() const { return flagCount_ ? flags_.get() : nullptr; }
    // Gives the record a new array of its own (for building data in code).
    void SetFlags(FlagArray flags);
    // True when both records look at the same flag array.
    bool SharesFlagsWith(const UnitRecord& other) const { return flags_ && flags_ == other.flags_; }

    // Flips the flag when index < FlagCount (marking the record modified,
    // and every record that shares its flag changes) and answers the new
    // flag; else answers 0 and changes nothing.
    uint8_t ToggleFlag(unsigned index);
    uint8_t FlagAt(unsigned index) const;
    unsigned RecruitableCount() const;

    // MIC level as the condition check reads it: levels above 10 count ten
    // less, so 10 stays 10 and 13 counts as 3 (compared unsigned).
    int ConditionLevel() const;
    // MIC level as the filters read it: levels above 9 count ten less, so 10
    // counts as 0 (compared unsigned).
    unsigned FilterLevel() const;

    wxString MicLevelText() const;
    wxString MicComplexText() const;

    // Fills EDU, MIC complex, MIC level and the flags from a row of a unit
    // table: columns 1-3 are the numbers, each later column j sets the flag of
    // the province columnMap[j] maps it to (-1: none) to 1 when its text is
    // exactly "1". The name and the modified mark are left alone. A row is
    // never read beyond its own cells or the column count, and cells beyond
    // the map are unmapped. Always answers true.
    bool FromRow(const CellRow& row, unsigned columnCount, const std::vector<int>& columnMap);

    // "name TAB" and "Yes TAB" / "No TAB" per flag; empty when not modified.
    wxString ExportLine() const;

    // One unit record of the unit data file. Writing refuses (false, nothing
    // written) a record whose flag count does not fit its count byte (0 or
    // more than 255), since the reader rejects 0 and a larger count would be
    // cut and leave the rest of the file unreadable.
    bool WriteToFile(AtomicFileWriter& out) const;
    bool ReadFromFile(BinaryReader& in);

    static constexpr size_t kNameWidth = 64;
    static constexpr unsigned kMaxFileFlags = 255;

private:
    void TakeNameFromFile() const;

    // A record read from the unit data file keeps its name as the file's
    // bytes (a field of kNameWidth) until the name is first asked for, so a
    // file of thousands of units loads without first making thousands of
    // strings. The bytes lie in the file's buffer, which flags_ keeps alive
    // while fileName_ is set: whatever gives the record other flags takes
    // the name first.
    mutable wxString name_;
    mutable const char* fileName_ = nullptr;
    int edu_ = 0;
    int micLevel_ = 0;
    int micComplex_ = 0;
    std::shared_ptr<uint8_t> flags_;
    unsigned flagCount_ = 0;
    bool modified_ = false;
    // Set by a flag change through any record that shares it; made only when
    // the flags are to be shared beyond passing copies (a record read from
    // the unit data file takes no allocation of its own), and dropped with
    // the flags when the record gets an array of its own.
    std::shared_ptr<bool> flagsChanged_;
};
