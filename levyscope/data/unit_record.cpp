#include "levyscope/data/unit_record.h"

#include <algorithm>

#include "levyscope/data/binary_file.h"
#include "levyscope/db/cell.h"
#include "levyscope/db/text.h"

UnitRecord::UnitRecord(const wxString& name) : name_(name) {}

UnitRecord::UnitRecord(const wxString& name, unsigned flagCount)
    : name_(name), flags_(std::make_shared<FlagArray>(flagCount, 0)), modified_(true)
{
}

void UnitRecord::SetFlags(FlagArray flags)
{
    flags_ = std::make_shared<FlagArray>(std::move(flags));
}

uint8_t UnitRecord::ToggleFlag(unsigned index)
{
    if (index >= FlagCount())
        return 0;
    uint8_t& flag = (*flags_)[index];
    flag = flag ? 0 : 1;
    modified_ = true;
    return flag;
}

uint8_t UnitRecord::FlagAt(unsigned index) const
{
    return index < FlagCount() ? (*flags_)[index] : 0;
}

unsigned UnitRecord::RecruitableCount() const
{
    if (!flags_)
        return 0;
    return static_cast<unsigned>(
        std::count_if(flags_->begin(), flags_->end(), [](uint8_t f) { return f != 0; }));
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

bool UnitRecord::FromRow(const std::vector<std::string>& row, unsigned columnCount,
                         const std::vector<int>& columnMap)
{
    const size_t cells = std::min<size_t>(columnCount, row.size());
    edu_ = cells > 1 ? CellToInt(row[1]) : 0;
    micComplex_ = cells > 2 ? CellToInt(row[2]) : 0;
    micLevel_ = cells > 3 ? CellToInt(row[3]) : 0;

    // One flag per province column; when a province's column is missing or
    // an extra column matches nothing, the provinces after it sit at indices
    // beyond that count, so the array grows to cover every matched province.
    size_t count = columnCount > 4 ? columnCount - 4 : 0;
    const size_t mapped = std::min(cells, columnMap.size());
    for (size_t j = 4; j < mapped; ++j) {
        if (columnMap[j] >= 0)
            count = std::max(count, static_cast<size_t>(columnMap[j]) + 1);
    }
    auto flags = std::make_shared<FlagArray>(count, 0);
    for (size_t j = 4; j < mapped; ++j) {
        const int province = columnMap[j];
        if (province < 0)
            continue;
        const std::string& cell = row[j];
        (*flags)[static_cast<size_t>(province)] = cell.size() == 1 && cell[0] == '1' ? 1 : 0;
    }
    flags_ = std::move(flags);
    return true;
}

wxString UnitRecord::ExportLine() const
{
    if (!modified_)
        return wxString();
    wxString line = name_;
    line += wxS('\t');
    for (unsigned i = 0; i < FlagCount(); ++i)
        line += (*flags_)[i] ? wxS("Yes\t") : wxS("No\t");
    return line;
}

bool UnitRecord::WriteToFile(AtomicFileWriter& out) const
{
    const unsigned count = FlagCount();
    if (!out.IsOpen() || count == 0 || count > kMaxFileFlags)
        return false;
    out.WriteField(TextToBytes(name_), kNameWidth);
    out.WriteU16(static_cast<uint16_t>(static_cast<unsigned>(edu_) & 0xFFFFu));
    out.WriteU8(static_cast<uint8_t>(static_cast<unsigned>(micLevel_) & 0xFFu));
    out.WriteU8(static_cast<uint8_t>(static_cast<unsigned>(micComplex_) & 0xFFu));
    out.WriteU8(static_cast<uint8_t>(count));
    out.Write(flags_->data(), count);
    return true;
}

bool UnitRecord::ReadFromFile(BinaryReader& in)
{
    std::string name;
    uint16_t edu;
    uint8_t level, complex, count;
    if (!in.ReadField(kNameWidth, name) || !in.ReadU16(edu) || !in.ReadU8(level) ||
        !in.ReadU8(complex) || !in.ReadU8(count))
        return false;
    if (count == 0)
        return false;
    auto flags = std::make_shared<FlagArray>(count);
    if (!in.Read(flags->data(), count))
        return false;
    name_ = BytesToText(name);
    edu_ = edu;
    micLevel_ = level;
    micComplex_ = complex;
    flags_ = std::move(flags);
    modified_ = false;
    return true;
}
