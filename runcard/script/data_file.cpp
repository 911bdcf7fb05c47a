/*
 * Encodes and decodes single records of the element data file laid out in data_file.h.
 * AppendDataRecord builds a record at the end of the caller's byte string, writing each text
 * behind a two-byte length and the record length last. ReadDataRecord pulls one record from a
 * FileReader, asking Fill for exactly the bytes each field needs before Consume moves past them.
 */
#include "runcard/script/data_file.h"

#include "runcard/script/text.h"

#include <cstdint>
#include <utility>

namespace runcard {
namespace {

// Low byte first: 10 becomes the bytes 0A 00 00 00.
void AppendU32(uint32_t value, std::string* out)
{
    for (int shift = 0; shift < 32; shift += 8)
        out->push_back(static_cast<char>((value >> shift) & 0xFF));
}

uint32_t ReadLittleEndian(const char* bytes, int width)
{
    uint32_t value = 0;
    // Walks from the highest byte down, so the bytes 34 12 with width 2 give 0x1234.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

} // namespace

bool AppendDataRecord(const wxString& id, const wxArrayString& values, const wxString& current,
                      std::string* out)
{
    // Written in place behind a length that is filled in at the end; a text
    // too long for its length field takes the whole record back out.
    const size_t start = out->size();
    out->append(4, '\0');
    auto appendText = [out](const wxString& text) {
        const size_t lengthAt = out->size();
        out->append(2, '\0');
        AppendLatin1OrUtf8(text, out);
        const size_t length = out->size() - lengthAt - 2;
        // Checked after appending, since the encoded length is only known then; the resize below
        // takes the bytes out again.
        if (length > kMaxDataText)
            return false;
        (*out)[lengthAt] = static_cast<char>(length & 0xFF);
        (*out)[lengthAt + 1] = static_cast<char>(length >> 8);
        return true;
    };
    bool fits = appendText(id);
    for (size_t i = 0; fits && i < values.size(); ++i)
        fits = appendText(values[i]);
    fits = fits && appendText(current);
    if (!fits) {
        out->resize(start);
        return false;
    }
    std::string length;
    AppendU32(static_cast<uint32_t>(out->size() - start), &length);
    out->replace(start, 4, length);
    return true;
}

bool ReadDataRecord(FileReader& in, DataRecord* record)
{
    // Cleared first, so a record with no texts after its ID ends with no values and no current
    // value.
    record->id.clear();
    record->values.clear();
    record->hasCurrent = false;
    record->current.clear();
    uint32_t length = 0;
    uint32_t idLength = 0;
    if (in.Fill(1)) {
        if (!in.Fill(6))
            return false;
        length = ReadLittleEndian(in.Data(), 4);
        idLength = ReadLittleEndian(in.Data() + 4, 2);
        in.Consume(6);
    }
    if (!in.Fill(idLength))
        return false;
    const char* id = in.Data();
    size_t idEnd = 0;
    while (idEnd < idLength && id[idEnd] != '\0')
        ++idEnd;
    record->id = Utf8OrLatin1ToText(id, idEnd);
    in.Consume(idLength);

    // Counts header and ID bytes already read, in 64 bits so the sums cannot wrap. Example: ID
    // "A", no values, current "x" is a 10-byte record; consumed starts at 7 and the one text
    // brings it to 10, so that text becomes the current value.
    uint64_t consumed = 6 + static_cast<uint64_t>(idLength);
    while (consumed < length) {
        if (!in.Fill(2))
            return false;
        const uint32_t n = ReadLittleEndian(in.Data(), 2);
        in.Consume(2);
        if (!in.Fill(n))
            return false;
        wxString text = Utf8OrLatin1ToText(in.Data(), n);
        in.Consume(n);
        consumed += 2 + n;
        if (consumed < length) {
            record->values.push_back(std::move(text));
        } else {
            record->hasCurrent = true;
            record->current = std::move(text);
        }
    }
    return true;
}

} // namespace runcard
