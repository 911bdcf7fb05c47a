// The game's "descr_mercenaries.txt": a four-line header, then per pool its
// "pool" line and, when it has regions, its regions line and one unit line
// per entry with the real values. Single-byte text exactly as the program
// holds the names, lines ending in CR LF.
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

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

// Copies a literal without its terminating zero.
template <size_t N>
char* Put(char* out, const char (&literal)[N])
{
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

// A unit line: its fixed words, four integers, two floats and a type name
// of up to kTypeInLine bytes.
constexpr size_t kTypeInLine = 128;
constexpr size_t kLineBuffer = 64 + 4 * kMaxIntChars + 2 * kMaxFloatChars + kTypeInLine;

// Each mercenary's type name as bytes, looked up once per write: an
// open-addressing table keyed by unit id (the same id always gives the same
// first match in the unit names).
class TypeNames {
public:
    explicit TypeNames(const UnitNameList* unitNames) : unitNames_(unitNames) { Rehash(64); }

    const std::string& Of(int32_t id)
    {
        size_t slot = Slot(id);
        while (slots_[slot].index != kEmpty) {
            if (slots_[slot].id == id)
                return names_[slots_[slot].index];
            slot = (slot + 1) & mask_;
        }
        const UnitName* unit = unitNames_ ? unitNames_->Lookup(id) : nullptr;
        names_.push_back(unit ? TextToBytes(unit->eduType) : std::string());
        slots_[slot] = {id, static_cast<uint32_t>(names_.size() - 1)};
        if (names_.size() * 2 > slots_.size())
            Rehash(slots_.size() * 2);
        return names_.back();
    }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    struct Entry {
        int32_t id = 0;
        uint32_t index = kEmpty;
    };

    size_t Slot(int32_t id) const
    {
        return (static_cast<uint32_t>(id) * 2654435761u) & mask_;
    }

    void Rehash(size_t capacity)
    {
        std::vector<Entry> old = std::move(slots_);
        slots_.assign(capacity, Entry{});
        mask_ = capacity - 1;
        for (const Entry& e : old) {
            if (e.index == kEmpty)
                continue;
            size_t slot = Slot(e.id);
            while (slots_[slot].index != kEmpty)
                slot = (slot + 1) & mask_;
            slots_[slot] = e;
        }
    }

    const UnitNameList* unitNames_;
    std::vector<Entry> slots_;
    std::deque<std::string> names_; // answers stay valid as names are added
    size_t mask_ = 0;
};

// The file's text, formatted straight into a fixed buffer that stays in the
// processor's cache and is handed on whenever it fills.
class PieceWriter {
public:
    // Pieces are larger than the file writer's own buffer, so they go to the
    // file without another copy.
    static constexpr size_t kPiece = 1 << 17;

    explicit PieceWriter(const std::function<void(const char*, size_t)>& drain)
        : drain_(drain), buffer_(new char[kPiece]), cursor_(buffer_.get())
    {
    }

    // Room for `length` (at most kPiece) bytes at the answer; Advance then
    // says how far was written.
    char* Room(size_t length)
    {
        if (static_cast<size_t>(buffer_.get() + kPiece - cursor_) < length)
            Flush();
        return cursor_;
    }
    void Advance(char* end) { cursor_ = end; }

    void Append(const char* data, size_t length)
    {
        if (length > kPiece / 2) {
            Flush();
            drain_(data, length);
            return;
        }
        char* p = Room(length);
        std::memcpy(p, data, length);
        cursor_ = p + length;
    }
    void Append(const std::string& text) { Append(text.data(), text.size()); }

    void Flush()
    {
        if (cursor_ != buffer_.get())
            drain_(buffer_.get(), static_cast<size_t>(cursor_ - buffer_.get()));
        cursor_ = buffer_.get();
    }

private:
    const std::function<void(const char*, size_t)>& drain_;
    std::unique_ptr<char[]> buffer_;
    char* cursor_;
};

} // namespace

void PoolList::BuildMercenaryFile(const std::function<void(const char*, size_t)>& drain) const
{
    PieceWriter out(drain);
    out.Append(kHeader, sizeof kHeader - 1);

    // Names converted once: provinces by index, type names by unit id.
    std::vector<std::string> provinceNames(provinces_.Count());
    std::vector<bool> provinceDone(provinces_.Count(), false);
    TypeNames typeNames(unitNames_);

    for (const auto& pool : pools_) {
        out.Append("pool ", 5);
        out.Append(TextToBytes(pool->Name()));
        out.Append("\r\n", 2);
        const RegionList& regions = pool->RegionsRef();
        if (!regions.empty()) {
            out.Append("\tregions", 8);
            for (int32_t province : regions) {
                out.Append(" ", 1);
                const unsigned index = static_cast<unsigned>(province);
                if (index < provinceNames.size()) {
                    if (!provinceDone[index]) {
                        provinceNames[index] = TextToBytes(provinces_.NameAt(index));
                        provinceDone[index] = true;
                    }
                    out.Append(provinceNames[index]);
                } // an unknown province has no name; only its space is written
            }
            const EntryList& entries = pool->Entries();
            for (size_t i = 0; i < entries.size(); ++i) {
                // Entries and their mercenaries lie all over the heap: ask for
                // them a few lines ahead, so the memory is there in time.
                if (i + 8 < entries.size())
                    __builtin_prefetch(entries[i + 8]);
                if (i + 4 < entries.size())
                    __builtin_prefetch(entries[i + 4]->GetMercenary());
                const PoolEntry* entry = entries[i];
                const std::string& type = typeNames.Of(entry->MercenaryId());
                const MercValues real = entry->RealValues();
                char* p;
                if (type.size() <= kTypeInLine) {
                    p = Put(out.Room(kLineBuffer), "\r\n\tunit ");
                    std::memcpy(p, type.data(), type.size());
                    p += type.size();
                } else {
                    out.Append("\r\n\tunit ", 8);
                    out.Append(type);
                    p = out.Room(kLineBuffer);
                }
                p = Put(p, ",\t\t\t exp ");
                p = WriteInt(p, real.exp);
                p = Put(p, " cost ");
                p = WriteInt(p, real.cost);
                p = Put(p, " replenish ");
                p = WriteFloat(p, real.replenishLow);
                p = Put(p, " - ");
                p = WriteFloat(p, real.replenishHigh);
                p = Put(p, " max ");
                p = WriteInt(p, real.max);
                p = Put(p, " initial ");
                p = WriteInt(p, real.initial);
                out.Advance(p);
            }
        }
        out.Append("\r\n\r\n", 4);
    }
    out.Flush();
}

std::string PoolList::MercenaryFileBytes() const
{
    std::string all;
    BuildMercenaryFile([&all](const char* data, size_t length) { all.append(data, length); });
    return all;
}

bool PoolList::WriteMercenaryFile(const wxString& path) const
{
    AtomicFileWriter out;
    // The file is made from the model at any time; a crash costs a rerun of
    // the command, not data, so it is not forced to disk. The rename still
    // guarantees the game sees either the old file or the whole new one.
    out.SetSyncToDisk(false);
    if (!out.Open(path))
        return false;
    BuildMercenaryFile([&out](const char* data, size_t length) { out.Write(data, length); });
    return out.Commit();
}
