// The game's "descr_mercenaries.txt": a four-line header, then per pool its
// "pool" line and, when it has regions, its regions line and one unit line
// per entry with the real values. Single-byte text exactly as the program
// holds the names, lines ending in CR LF.
//
// The whole text is made in memory first and then goes to the file in one
// write: making it between writes of the file's pieces costs far more, as the
// file system's work on each piece and the formatting keep pushing each
// other's memory out of the processor's caches.
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "levyscope/data/binary_file.h"
#include "levyscope/data/province_list.h"
#include "levyscope/db/text.h"
#include "levyscope/mercenary/number_text.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"

// The file's text as it is made: one block of memory that grows as needed.
class MercenaryFileText {
public:
    MercenaryFileText() = default;
    MercenaryFileText(const MercenaryFileText&) = delete;
    MercenaryFileText& operator=(const MercenaryFileText&) = delete;

    // Room for `length` bytes at the answer; Advance then says how far was
    // written.
    char* Room(size_t length)
    {
        if (static_cast<size_t>(end_ - cursor_) < length)
            Grow(length);
        return cursor_;
    }
    void Advance(char* end) { cursor_ = end; }
    // The end of the room made so far.
    char* End() const { return end_; }

    void Append(const char* data, size_t length)
    {
        char* p = Room(length);
        std::memcpy(p, data, length);
        cursor_ = p + length;
    }
    void Append(const std::string& text) { Append(text.data(), text.size()); }

    const char* Data() const { return block_.get(); }
    size_t Size() const { return static_cast<size_t>(cursor_ - block_.get()); }
    size_t Capacity() const { return static_cast<size_t>(end_ - block_.get()); }
    void Clear() { cursor_ = block_.get(); }
    void Release()
    {
        block_.reset();
        cursor_ = end_ = nullptr;
    }

private:
    void Grow(size_t length)
    {
        const size_t used = Size();
        size_t capacity = Capacity() ? Capacity() * 2 : kFirstCapacity;
        while (capacity - used < length)
            capacity *= 2;
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (used > 0)
            std::memcpy(grown.get(), block_.get(), used);
        block_ = std::move(grown);
        cursor_ = block_.get() + used;
        end_ = block_.get() + capacity;
    }

    static constexpr size_t kFirstCapacity = 1 << 16;

    std::unique_ptr<char[]> block_;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
};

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

// Short texts are copied in one fixed-size move from storage padded to this
// length, past their end into room the line has anyway.
constexpr size_t kPaddedText = 64;

// The start of a mercenary's unit lines, up to the first number:
// "CR LF TAB unit <type>, TAB TAB TAB exp ".
constexpr char kUnitLead[] = "\r\n\tunit ";
constexpr char kTypeEnd[] = ",\t\t\t exp ";

// A unit line after its start: four integers, two floats and their words.
constexpr size_t kLineRest = 64 + 4 * kMaxIntChars + 2 * kMaxFloatChars;

// Mercenaries' line starts, each made once per write and kept in place.
class LineStarts {
public:
    explicit LineStarts(const UnitNameList* unitNames) : unitNames_(unitNames) {}

    struct Text {
        const char* data; // padded to kPaddedText when shorter
        size_t size;
    };

    // The start for a unit id: its type name from the unit names.
    Text Make(int32_t id)
    {
        const UnitName* unit = unitNames_ ? unitNames_->Lookup(id) : nullptr;
        const size_t typeSize = unit ? unit->eduType.length() : 0;
        const size_t size = sizeof kUnitLead - 1 + typeSize + sizeof kTypeEnd - 1;
        const size_t padded = size < kPaddedText ? kPaddedText : size;
        char* start = Take(padded);
        std::memset(start, 0, padded);
        char* p = Put(start, kUnitLead);
        if (unit)
            p = TextToBytes(unit->eduType, p);
        Put(p, kTypeEnd);
        return Text{start, size};
    }

    // The start of entries without a mercenary (their unit id is that of
    // no mercenary), made on the first such entry.
    Text WithoutMercenary(int32_t id)
    {
        if (!withoutMercenary_)
            withoutMercenary_ = Make(id);
        return *withoutMercenary_;
    }

private:
    // Room for a text in blocks that stay in place as more are added: one
    // allocation per block rather than one per mercenary.
    char* Take(size_t size)
    {
        if (left_ < size) {
            const size_t block = size > kBlock ? size : kBlock;
            blocks_.emplace_back(new char[block]);
            next_ = blocks_.back().get();
            left_ = block;
        }
        char* taken = next_;
        next_ += size;
        left_ -= size;
        return taken;
    }

    static constexpr size_t kBlock = 16 << 10;

    const UnitNameList* unitNames_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    size_t left_ = 0;
    std::optional<Text> withoutMercenary_;
};

// What the unit lines need of each mercenary, made on its first line: its
// line start and its base values. Found by the entry's pointer to it, so a
// line reads the mercenary itself only once per write (mercenaries lie all
// over the heap, and reading them again for every entry made the lines wait
// on memory).
class MercenaryLines {
public:
    explicit MercenaryLines(const UnitNameList* unitNames) : starts_(unitNames) { Rehash(1024); }

    struct Line {
        const Mercenary* mercenary = nullptr; // nullptr: an empty slot
        MercValues universal;
        LineStarts::Text start{nullptr, 0};
    };

    // Not for entries without a mercenary.
    const Line& Of(const Mercenary* mercenary)
    {
        size_t slot = Slot(mercenary);
        while (slots_[slot].mercenary) {
            if (slots_[slot].mercenary == mercenary)
                return slots_[slot];
            slot = (slot + 1) & mask_;
        }
        slots_[slot] = Line{mercenary, mercenary->UniversalValues(), starts_.Make(mercenary->Id())};
        if (++used_ * 2 > slots_.size()) {
            Rehash(slots_.size() * 2);
            return Of(mercenary);
        }
        return slots_[slot];
    }

    LineStarts& Starts() { return starts_; }

private:
    size_t Slot(const Mercenary* mercenary) const
    {
        const uint64_t bits = reinterpret_cast<uintptr_t>(mercenary) >> 4;
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }

    void Rehash(size_t capacity)
    {
        std::vector<Line> old = std::move(slots_);
        slots_.assign(capacity, Line{});
        mask_ = capacity - 1;
        for (const Line& line : old) {
            if (!line.mercenary)
                continue;
            size_t slot = Slot(line.mercenary);
            while (slots_[slot].mercenary)
                slot = (slot + 1) & mask_;
            slots_[slot] = line;
        }
    }

    LineStarts starts_;
    std::vector<Line> slots_;
    size_t used_ = 0;
    size_t mask_ = 0;
};

// The text of the replenish rates written so far, "<low> - <high>", by the
// bits of both: offers repeat a few pairs of rates over and over, and copying
// a text is far cheaper than converting the values again. A slot holds the
// last pair that hashed there.
class ReplenishTexts {
public:
    char* Write(char* out, float low, float high)
    {
        uint32_t lowBits;
        uint32_t highBits;
        std::memcpy(&lowBits, &low, sizeof lowBits);
        std::memcpy(&highBits, &high, sizeof highBits);
        // Close values differ in their low bits only: mixed in first. The
        // halves stay apart: with one 64-bit key the compiler read a rate
        // back from the stack with a load wider than its store, which the
        // processor cannot forward from the store and waits for.
        const uint32_t mixed = ((lowBits ^ (lowBits >> 15)) + highBits * 0x85EBCA6Bu) * 2654435761u;
        Slot& slot = slots_[mixed >> (32 - kSlotBits)];
        if (slot.size != 0 && slot.low == lowBits && slot.high == highBits) {
            std::memcpy(out, slot.text, sizeof slot.text);
            return out + slot.size;
        }
        char* end = WriteFloat(out, low);
        end = Put(end, " - ");
        end = WriteFloat(end, high);
        const size_t size = static_cast<size_t>(end - out);
        if (size <= sizeof slot.text) {
            slot.low = lowBits;
            slot.high = highBits;
            slot.size = static_cast<uint32_t>(size);
            std::memcpy(slot.text, out, size);
        }
        return end;
    }

private:
    static constexpr int kSlotBits = 8;
    struct Slot {
        uint32_t low = 0;
        uint32_t high = 0;
        uint32_t size = 0; // 0: empty
        char text[32] = {};
    };
    Slot slots_[1 << kSlotBits];
};

// Scratch memory for the text, kept from one write to the next: fresh memory
// costs a page fault per page on first touch, together more than making the
// text. A block grown far beyond usual files is not kept.
constexpr size_t kKeptScratch = 8 << 20;

MercenaryFileText& Scratch()
{
    thread_local MercenaryFileText text;
    return text;
}

} // namespace

void PoolList::BuildMercenaryFile(MercenaryFileText& out) const
{
    out.Append(kHeader, sizeof kHeader - 1);

    // Names converted once: provinces by index, line starts by mercenary.
    std::vector<std::string> provinceNames(provinces_.Count());
    std::vector<bool> provinceDone(provinces_.Count(), false);
    MercenaryLines mercenaries(unitNames_);
    ReplenishTexts replenish;

    // Entries lie all over the heap: each is asked for this many lines
    // ahead, across the end of a pool into the next one, so that its memory
    // is there when its line is made.
    constexpr size_t kAhead = 16;
    auto prefetch = [](const PoolEntry* entry) {
        __builtin_prefetch(entry);
        __builtin_prefetch(reinterpret_cast<const char*>(entry) + sizeof(PoolEntry) - 1);
    };
    for (size_t i = 0; i < kAhead && !pools_.empty() && i < pools_[0]->Entries().size(); ++i)
        prefetch(pools_[0]->Entries()[i]);

    for (size_t p = 0; p < pools_.size(); ++p) {
        const Pool& pool = *pools_[p];
        out.Append("pool ", 5);
        const wxString name = pool.Name();
        out.Advance(TextToBytes(name, out.Room(name.length())));
        out.Append("\r\n", 2);
        const RegionList& regions = pool.RegionsRef();
        const EntryList& entries = pool.Entries();
        const EntryList* next = p + 1 < pools_.size() ? &pools_[p + 1]->Entries() : nullptr;
        if (next) {
            for (size_t i = entries.size(); i < kAhead && i - entries.size() < next->size(); ++i)
                prefetch((*next)[i - entries.size()]);
        }
        if (regions.empty()) {
            out.Append("\r\n\r\n", 4);
            continue;
        }
        out.Append("\tregions", 8);
        for (int32_t province : regions) {
            out.Append(" ", 1);
            const unsigned index = static_cast<unsigned>(province);
            if (index < provinceNames.size()) {
                if (!provinceDone[index]) {
                    const wxString name = provinces_.NameAt(index);
                    provinceNames[index].resize(name.length());
                    TextToBytes(name, provinceNames[index].data());
                    provinceDone[index] = true;
                }
                out.Append(provinceNames[index]);
            } // an unknown province has no name; only its space is written
        }
        // The lines go through local copies of the list and of the text's
        // cursor: every byte stored could alias the members they come from,
        // which would otherwise be read again after each store.
        const PoolEntry* const* list = entries.data();
        const size_t count = entries.size();
        const PoolEntry* const* nextList = next ? next->data() : nullptr;
        const size_t nextCount = next ? next->size() : 0;
        char* q = out.Room(0);
        char* limit = out.End();
        for (size_t i = 0; i < count; ++i) {
            const size_t ahead = i + kAhead;
            if (ahead < count)
                prefetch(list[ahead]);
            else if (ahead - count < nextCount)
                prefetch(nextList[ahead - count]);
            const PoolEntry* entry = list[i];
            const Mercenary* mercenary = entry->GetMercenary();
            LineStarts::Text start;
            MercValues real;
            if (mercenary) {
                const MercenaryLines::Line& line = mercenaries.Of(mercenary);
                start = line.start;
                real = entry->Values() + line.universal; // as RealValues
            } else {
                start = mercenaries.Starts().WithoutMercenary(entry->MercenaryId());
                real = entry->RealValues();
            }
            const size_t longest = start.size + kPaddedText + kLineRest;
            if (static_cast<size_t>(limit - q) < longest) {
                out.Advance(q);
                q = out.Room(longest);
                limit = out.End();
            }
            if (start.size <= kPaddedText)
                std::memcpy(q, start.data, kPaddedText);
            else
                std::memcpy(q, start.data, start.size);
            q += start.size;
            q = WriteInt(q, real.exp);
            q = Put(q, " cost ");
            q = WriteInt(q, real.cost);
            q = Put(q, " replenish ");
            q = replenish.Write(q, real.replenishLow, real.replenishHigh);
            q = Put(q, " max ");
            q = WriteInt(q, real.max);
            q = Put(q, " initial ");
            q = WriteInt(q, real.initial);
        }
        out.Advance(q);
        out.Append("\r\n\r\n", 4);
    }
}

std::string PoolList::MercenaryFileBytes() const
{
    MercenaryFileText text;
    BuildMercenaryFile(text);
    return std::string(text.Data(), text.Size());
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
    MercenaryFileText& text = Scratch();
    text.Clear();
    BuildMercenaryFile(text);
    out.Write(text.Data(), text.Size());
    if (text.Capacity() > kKeptScratch)
        text.Release();
    return out.Commit();
}
