/*
 * Implements the unit record: zero-filled flag arrays behind a shared pointer, toggling and
 * counting flags, the two readings of the MIC level, and conversion from a table row and to and
 * from an export line and the unit data file. A copy refers to the same flag array as its source.
 * FromRow, ReadFromFile and SetFlags each install a fresh array and drop the shared change marker.
 * A record read from the file keeps its name as a pointer into the file's bytes until Name()
 * decodes it, so code that replaces the flags asks for the name first.
 */
#include "levyscope/data/unit_record.h"

#include <algorithm>
#include <cstring>

#include "levyscope/data/binary_file.h"
#include "levyscope/db/cell.h"
#include "levyscope/db/text.h"

namespace {

// A new array of count flags, all 0.
std::shared_ptr<uint8_t> NewFlags(size_t count)
{
    // The trailing () value-initialises every byte to 0, and the array deleter matches new[],
    // which a plain shared_ptr<uint8_t> would not use.
    return std::shared_ptr<uint8_t>(new uint8_t[count](), std::default_delete<uint8_t[]>());
}

} // namespace

UnitRecord::UnitRecord(const wxString& name) : name_(name) {}

UnitRecord::UnitRecord(wxString&& name)
{
    // Swapping takes the caller's storage and leaves the argument empty.
    name_.swap(name);
}

UnitRecord::UnitRecord(const wxString& name, unsigned flagCount)
    : name_(name), flags_(NewFlags(flagCount)), flagCount_(flagCount), modified_(true)
{
}

void UnitRecord::ShareFlagChanges()
{
    // An existing marker is kept, so records already sharing it stay linked; copies made from now
    // on carry the same marker.
    if (!flagsChanged_)
        flagsChanged_ = std::make_shared<bool>(false);
}

void UnitRecord::SetFlags(FlagArray flags)
{
    Name();  // its bytes go with the old flags
    // Dropping the marker unlinks this record from records that share its old flags, so its later
    // toggles no longer mark them.
    flagsChanged_.reset();
    flags_ = NewFlags(flags.size());
    std::copy(flags.begin(), flags.end(), flags_.get());
    flagCount_ = static_cast<unsigned>(flags.size());
}

uint8_t UnitRecord::ToggleFlag(unsigned index)
{
    if (index >= flagCount_)
        return 0;
    uint8_t& flag = flags_.get()[index];
    flag = flag ? 0 : 1;
    modified_ = true;
    if (flagsChanged_)
        *flagsChanged_ = true;
    return flag;
}

uint8_t UnitRecord::FlagAt(unsigned index) const
{
    return index < flagCount_ ? flags_.get()[index] : 0;
}

unsigned UnitRecord::RecruitableCount() const
{
    // A record without flags has a null pointer and a count of 0, which gives an empty range and a
    // result of 0.
    const uint8_t* flags = flags_.get();
    return static_cast<unsigned>(
        std::count_if(flags, flags + flagCount_, [](uint8_t f) { return f != 0; }));
}

int UnitRecord::ConditionLevel() const
{
    const unsigned level = static_cast<unsigned>(micLevel_);
    return static_cast<int>(level > 10 ? level - 10 : level);
}

unsigned UnitRecord::FilterLevel() const
{
    const unsigned level = static_cast<unsigned>(micLevel_);
    return level > 9 ? level - 10 : level;
}

wxString UnitRecord::MicLevelText() const
{
    return wxString::Format(wxS("%u"), static_cast<unsigned>(micLevel_));
}

wxString UnitRecord::MicComplexText() const
{
    return wxString::Format(wxS("%u"), static_cast<unsigned>(micComplex_));
}

bool UnitRecord::FromRow(const CellRow& row, unsigned columnCount, const std::vector<int>& columnMap)
{
    // Cells beyond the row or beyond columnCount are treated as absent, and their numbers read as
    // 0.
    const size_t cells = std::min<size_t>(columnCount, row.size());
    edu_ = cells > 1 ? CellToInt(row[1]) : 0;
    micComplex_ = cells > 2 ? CellToInt(row[2]) : 0;
    micLevel_ = cells > 3 ? CellToInt(row[3]) : 0;

    // One flag per province column; when a province's column is missing or
    // an extra column matches nothing, the provinces after it sit at indices
    // beyond that count, so the array grows to cover every matched province.
    const size_t mapped = std::min(cells, columnMap.size());
    const int* map = columnMap.data();
    int highest = -1;
    for (size_t j = 4; j < mapped; ++j)
        highest = std::max(highest, map[j]);
    // For example, columnCount 10 gives 6 flags, but if some column maps to province 8 the array
    // grows to 9.
    const size_t count = std::max<size_t>(columnCount > 4 ? columnCount - 4 : 0,
                                          highest >= 0 ? static_cast<size_t>(highest) + 1 : 0);
    Name();  // its bytes go with the old flags
    std::shared_ptr<uint8_t> flags = NewFlags(count);
    uint8_t* out = flags.get();
    const std::string_view* cell = row.data();
    for (size_t j = 4; j < mapped; ++j) {
        const int province = map[j];
        // Columns mapped to -1 are skipped; only the exact text "1" sets a flag, so "01" or " 1"
        // leave it 0.
        if (province >= 0)
            out[province] = cell[j].size() == 1 && cell[j][0] == '1' ? 1 : 0;
    }
    flags_ = std::move(flags);
    flagsChanged_.reset();
    flagCount_ = static_cast<unsigned>(count);
    return true;
}

wxString UnitRecord::ExportLine() const
{
    if (!IsModified())
        return wxString();
    wxString line = Name();
    line += wxS('\t');
    for (unsigned i = 0; i < flagCount_; ++i)
        line += flags_.get()[i] ? wxS("Yes\t") : wxS("No\t");
    return line;
}

bool UnitRecord::WriteToFile(AtomicFileWriter& out) const
{
    const unsigned count = FlagCount();
    if (!out.IsOpen() || count == 0 || count > kMaxFileFlags)
        return false;
    out.WriteField(TextToBytes(Name()), kNameWidth);
    // Only the low 16 bits of EDU are stored; for example, 70000 is written as 4464.
    out.WriteU16(static_cast<uint16_t>(static_cast<unsigned>(edu_) & 0xFFFFu));
    out.WriteU8(static_cast<uint8_t>(static_cast<unsigned>(micLevel_) & 0xFFu));
    out.WriteU8(static_cast<uint8_t>(static_cast<unsigned>(micComplex_) & 0xFFu));
    // The check above keeps count within 1..255, so this cast loses nothing.
    out.WriteU8(static_cast<uint8_t>(count));
    out.Write(flags_.get(), count);
    return true;
}

bool UnitRecord::ReadFromFile(BinaryReader& in)
{
    // Name, EDU, MIC level, MIC complex and flag count. The name and the
    // flags stay where the file's bytes lie (see BinaryReader::TakeShared);
    // the flags are this record's own array there, and keep the name's
    // bytes alive with it.
    const char* head = in.Take(kNameWidth + 5);
    if (!head)
        return false;
    const auto* numbers = reinterpret_cast<const uint8_t*>(head + kNameWidth);
    // Byte layout after the name: bytes 0-1 are EDU (low byte first), then MIC level, MIC complex
    // and flag count.
    const unsigned count = numbers[4];
    if (count == 0)
        return false;
    std::shared_ptr<uint8_t> flags = in.TakeShared(count);
    if (!flags)
        return false;
    edu_ = numbers[0] | (numbers[1] << 8);
    micLevel_ = numbers[2];
    micComplex_ = numbers[3];
    // The name stays undecoded here; Name() turns it into text on first use.
    fileName_ = head;
    name_.clear();
    flags_ = std::move(flags);
    flagsChanged_.reset();
    flagCount_ = count;
    // A record fresh from the file counts as unchanged until a flag or the mark is changed.
    modified_ = false;
    return true;
}

void UnitRecord::TakeNameFromFile() const
{
    // strnlen stops at kNameWidth, so a field with no zero byte still yields at most 64 bytes of
    // name.
    wxString name = BytesToText(fileName_, strnlen(fileName_, kNameWidth));
    name_.swap(name);
    fileName_ = nullptr;
}
