/*
 * Converts between byte strings and wxString text in three encodings: strict UTF-8, UTF-16LE and
 * one byte per character (Latin-1). DecodeTextFile picks the encoding from the bytes (an FF FE
 * mark, else valid UTF-8, else one byte per character) and reports it. EncodeTextFile writes text
 * in the encoding it is given, so text read from a file can be written back in the same form.
 * BytesToText and TextToBytes map one byte to one character, and AppendLatin1OrUtf8 picks the byte
 * form that Utf8OrLatin1ToText reads back as the same text.
 */
#include "runcard/script/text.h"

#include <cstdint>

namespace runcard {
namespace {

// Decodes strict UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF) into code points; false at the first invalid sequence.
bool DecodeUtf8(const std::string& bytes, std::wstring* out)
{
    // Each code point then takes one wchar_t, so decoded text never holds surrogate pairs.
    static_assert(sizeof(wchar_t) == 4, "wchar_t is expected to hold any code point");
    out->clear();
    out->reserve(bytes.size());
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out->push_back(static_cast<wchar_t>(lead));
            ++i;
            continue;
        }
        int extra;
        uint32_t code;
        uint32_t minimum;
        // The lead byte sets how many continuation bytes follow; a stray continuation byte
        // (10xxxxxx) or a byte from F8 up as lead is invalid.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
            minimum = 0x10000;
        } else {
            return false;
        }
        // The lead needs extra bytes after it; for example a 3-byte lead at n - 2 leaves only one
        // byte and fails.
        if (n - i <= static_cast<size_t>(extra))
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Rejects overlong forms such as C0 80, which decodes to 0, below its minimum of 0x80.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        out->push_back(static_cast<wchar_t>(code));
        i += extra + 1;
    }
    return true;
}

// The byte count follows the size of the code point; for example U+00E9 becomes C3 A9.
void AppendUtf8(uint32_t code, std::string* out)
{
    if (code < 0x80) {
        out->push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (code >> 6)));
        out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out->push_back(static_cast<char>(0xE0 | (code >> 12)));
        out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (code >> 18)));
        out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

wxString DecodeUtf16LE(const std::string& bytes)
{
    std::wstring wide;
    wide.reserve(bytes.size() / 2);
    // An odd last byte is ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t unit = static_cast<unsigned char>(bytes[i]) |
                        (static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
        // A high surrogate joins only with a following low one; any unpaired surrogate is kept as
        // a single unit.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const uint32_t low = static_cast<unsigned char>(bytes[i + 2]) |
                                 (static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 3])) << 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        wide.push_back(static_cast<wchar_t>(unit));
    }
    return wxString(wide);
}

} // namespace

wxString BytesToText(const char* bytes, size_t length)
{
    // Widened in a reused buffer, so each text costs one allocation.
    thread_local std::wstring wide;
    // resize keeps the buffer's capacity, so later calls reuse it.
    wide.resize(length);
    for (size_t i = 0; i < length; ++i)
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
    return wxString(wide.data(), length);
}

wxString BytesToText(const std::string& bytes)
{
    return BytesToText(bytes.data(), bytes.size());
}

std::string TextToBytes(const wxString& text)
{
    const wxStringCharType* characters = text.wx_str();
    const size_t length = text.length();
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i) {
        const auto code = static_cast<uint32_t>(characters[i]);
        // Characters above 0xFF have no single byte and become '?'.
        bytes[i] = code <= 0xFF ? static_cast<char>(code) : '?';
    }
    return bytes;
}

void AppendLatin1OrUtf8(const wxString& text, std::string* bytes)
{
    const wxStringCharType* characters = text.wx_str();
    const size_t length = text.length();
    const size_t start = bytes->size();
    bytes->resize(start + length);
    bool ascii = true;
    bool latin1 = true;
    // Stops at the first character above 0xFF, because UTF-8 is then the only choice.
    for (size_t i = 0; i < length && latin1; ++i) {
        const auto code = static_cast<uint32_t>(characters[i]);
        ascii = ascii && code < 0x80;
        latin1 = code <= 0xFF;
        (*bytes)[start + i] = static_cast<char>(code);
    }
    if (ascii)
        return;
    // Single bytes that happen to form UTF-8 ("\xC3\xA9" typed as two
    // characters) would come back as other text; UTF-8 of the text would not.
    std::wstring decoded;
    // Latin-1 text whose single bytes are not valid UTF-8 is kept as single bytes; the reader then
    // also takes them one byte per character.
    if (latin1 && !DecodeUtf8(bytes->substr(start), &decoded))
        return;
    bytes->resize(start);
    for (size_t i = 0; i < length; ++i)
        AppendUtf8(static_cast<uint32_t>(characters[i]), bytes);
}

wxString Utf16LEToText(const std::string& bytes)
{
    return DecodeUtf16LE(bytes);
}

wxString Utf8OrLatin1ToText(const char* bytes, size_t length)
{
    bool ascii = true;
    for (size_t i = 0; i < length && ascii; ++i)
        ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
    if (ascii)
        return BytesToText(bytes, length);
    std::wstring wide;
    if (DecodeUtf8(std::string(bytes, length), &wide))
        return wxString(wide);
    return BytesToText(bytes, length);
}

wxString DecodeTextFile(const std::string& bytes, TextEncoding* encoding)
{
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        *encoding = TextEncoding::Utf16LE;
        return Utf16LEToText(bytes);
    }
    std::wstring wide;
    // A UTF-8 file with a byte-order mark decodes it as U+FEFF.
    if (DecodeUtf8(bytes, &wide)) {
        *encoding = TextEncoding::Utf8;
        return wxString(wide);
    }
    *encoding = TextEncoding::Latin1;
    // One byte per character never fails, so every byte string gets some text.
    return BytesToText(bytes);
}

bool EncodeTextFile(const wxString& text, TextEncoding encoding, std::string* bytes)
{
    bytes->clear();
    bytes->reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const uint32_t code = (*it).GetValue();
        switch (encoding) {
        // Only this case can fail: any character above 0xFF ends the encoding with false.
        case TextEncoding::Latin1:
            if (code > 0xFF)
                return false;
            bytes->push_back(static_cast<char>(code));
            break;
        case TextEncoding::Utf8:
            AppendUtf8(code, bytes);
            break;
        case TextEncoding::Utf16LE:
            if (code >= 0x10000) {
                // U+1F600 gives v = 0xF600, high D83D and low DE00, written as 3D D8 00 DE.
                const uint32_t v = code - 0x10000;
                const uint32_t high = 0xD800 + (v >> 10);
                const uint32_t low = 0xDC00 + (v & 0x3FF);
                bytes->push_back(static_cast<char>(high & 0xFF));
                bytes->push_back(static_cast<char>(high >> 8));
                bytes->push_back(static_cast<char>(low & 0xFF));
                bytes->push_back(static_cast<char>(low >> 8));
            } else {
                bytes->push_back(static_cast<char>(code & 0xFF));
                bytes->push_back(static_cast<char>(code >> 8));
            }
            break;
        }
    }
    return true;
}

} // namespace runcard
