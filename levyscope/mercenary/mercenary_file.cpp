// The game's "descr_mercenaries.txt": a four-line header, then per pool its
// "pool" line and, when it has regions, its regions line and one unit line
// per entry with the real values. Single-byte text exactly as the program
// holds the names, lines ending in CR LF.
#include <unordered_map>

#include "levyscope/data/binary_file.h"
#include "levyscope/data/province_list.h"
#include "levyscope/db/text.h"
#include "levyscope/mercenary/number_text.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"

namespace {

constexpr const char kHeader[] =
    ";************************************************************\r\n"
    ";*******************Program Generated file*******************\r\n"
    ";******************* Do not edit by hand! *******************\r\n"
    ";************************************************************\r\n"
    "\r\n";

} // namespace

std::string PoolList::MercenaryFileBytes() const
{
    std::string text(kHeader);

    // Names converted once: provinces by index, type names by mercenary id.
    std::vector<std::string> provinceNames(provinces_.Count());
    std::vector<bool> provinceDone(provinces_.Count(), false);
    std::unordered_map<int32_t, std::string> typeNames;

    for (const auto& pool : pools_) {
        text += "pool ";
        text += TextToBytes(pool->Name());
        text += "\r\n";
        const RegionList& regions = pool->RegionsRef();
        if (!regions.empty()) {
            text += "\tregions";
            for (int32_t province : regions) {
                text += ' ';
                const unsigned index = static_cast<unsigned>(province);
                if (index < provinceNames.size()) {
                    if (!provinceDone[index]) {
                        provinceNames[index] = TextToBytes(provinces_.NameAt(index));
                        provinceDone[index] = true;
                    }
                    text += provinceNames[index];
                } // an unknown province has no name; only its space is written
            }
            for (const PoolEntry* entry : pool->Entries()) {
                const int32_t id = entry->MercenaryId();
                auto type = typeNames.find(id);
                if (type == typeNames.end()) {
                    const UnitName* unit = unitNames_ ? unitNames_->Lookup(id) : nullptr;
                    type = typeNames.emplace(id, unit ? TextToBytes(unit->eduType) : std::string()).first;
                }
                const MercValues real = entry->RealValues();
                text += "\r\n\tunit ";
                text += type->second;
                text += ",\t\t\t exp ";
                AppendInt(text, real.exp);
                text += " cost ";
                AppendInt(text, real.cost);
                text += " replenish ";
                AppendFloat(text, real.replenishLow);
                text += " - ";
                AppendFloat(text, real.replenishHigh);
                text += " max ";
                AppendInt(text, real.max);
                text += " initial ";
                AppendInt(text, real.initial);
            }
        }
        text += "\r\n\r\n";
    }
    return text;
}

bool PoolList::WriteMercenaryFile(const wxString& path) const
{
    const std::string text = MercenaryFileBytes();
    AtomicFileWriter out;
    // The file is made from the model at any time; a crash costs a rerun of
    // the command, not data, so it is not forced to disk. The rename still
    // guarantees the game sees either the old file or the whole new one.
    out.SetSyncToDisk(false);
    if (!out.Open(path))
        return false;
    out.Write(text.data(), text.size());
    return out.Commit();
}
