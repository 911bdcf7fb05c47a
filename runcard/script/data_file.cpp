#include "runcard/script/data_file.h"

#include "runcard/script/text.h"

#include <cstdint>

namespace runcard {
namespace {

void AppendU16(uint32_t value, std::string* out)
{
    out->push_back(static_cast<char>(value & 0xFF));
    out->push_back(static_cast<char>((value >> 8) & 0xFF));
}

void AppendU32(uint32_t value, std::string* out)
{
    AppendU16(value & 0xFFFF, out);
    AppendU16(value >> 16, out);
}

uint32_t ReadLittleEndian(const std::string& bytes, size_t pos, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[pos + i]);
    return value;
}

} // namespace

bool AppendDataRecord(const wxString& id, const wxArrayString& values, const wxString& current,
                      std::string* out)
{
    std::string texts[2];
    texts[0] = TextToBytes(id);
    if (texts[0].size() > kMaxDataText)
        return false;
    std::string body;
    AppendU16(static_cast<uint32_t>(texts[0].size()), &body);
    body += texts[0];
    for (size_t i = 0; i <= values.size(); ++i) {
        texts[1] = TextToBytes(i < values.size() ? values[i] : current);
        if (texts[1].size() > kMaxDataText)
            return false;
        AppendU16(static_cast<uint32_t>(texts[1].size()), &body);
        body += texts[1];
    }
    AppendU32(static_cast<uint32_t>(body.size() + 4), out);
    *out += body;
    return true;
}

bool ReadDataRecord(const std::string& bytes, size_t* pos, DataRecord* record)
{
    *record = DataRecord();
    size_t at = *pos;
    const size_t size = bytes.size();
    uint32_t length = 0;
    uint32_t idLength = 0;
    if (at < size) {
        if (size - at < 6)
            return false;
        length = ReadLittleEndian(bytes, at, 4);
        idLength = ReadLittleEndian(bytes, at + 4, 2);
        at += 6;
    }
    if (size - at < idLength)
        return false;
    const std::string id = bytes.substr(at, idLength);
    const size_t idEnd = id.find('\0');
    record->id = BytesToText(id.data(), idEnd == std::string::npos ? id.size() : idEnd);
    at += idLength;

    uint64_t consumed = 6 + static_cast<uint64_t>(idLength);
    while (consumed < length) {
        if (size - at < 2)
            return false;
        const uint32_t n = ReadLittleEndian(bytes, at, 2);
        at += 2;
        if (size - at < n)
            return false;
        const wxString text = BytesToText(bytes.data() + at, n);
        at += n;
        consumed += 2 + n;
        if (consumed < length) {
            record->values.Add(text);
        } else {
            record->hasCurrent = true;
            record->current = text;
        }
    }
    *pos = at;
    return true;
}

} // namespace runcard
