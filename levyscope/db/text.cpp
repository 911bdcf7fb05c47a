#include "levyscope/db/text.h"

#include <algorithm>

namespace {

// ISO-8859-1: the characters U+0000 to U+00FF are the bytes 0 to 255.
constexpr wxUniChar::value_type kLastByte = 0xFF;

} // namespace

wxString BytesToText(const char* bytes, size_t length)
{
    // Short texts (names, cells) are widened on the stack, so the string
    // allocates only its own storage.
    wchar_t local[128];
    std::wstring wide;
    wchar_t* out = local;
    if (length > sizeof local / sizeof local[0]) {
        wide.resize(length);
        out = &wide[0];
    }
    for (size_t i = 0; i < length; ++i)
        out[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
    return wxString(out, length);
}

wxString BytesToText(const std::string& bytes)
{
    return BytesToText(bytes.data(), bytes.size());
}

std::string TextToBytes(const wxString& text)
{
    std::string bytes(text.length(), '\0');
    TextToBytes(text, bytes.data());
    return bytes;
}

char* TextToBytes(const wxString& text, char* out)
{
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar::value_type code = (*it).GetValue();
        *out++ = code <= kLastByte ? static_cast<char>(code) : '?';
    }
    return out;
}

bool FitsInBytes(const wxString& text)
{
    return std::all_of(text.begin(), text.end(), [](const wxUniChar& c) { return c.GetValue() <= kLastByte; });
}
