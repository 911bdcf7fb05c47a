#include "levyscope/db/text.h"

wxString BytesToText(const char* bytes, size_t length)
{
    std::wstring wide(length, L'\0');
    for (size_t i = 0; i < length; ++i)
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
    return wxString(wide);
}

wxString BytesToText(const std::string& bytes)
{
    return BytesToText(bytes.data(), bytes.size());
}

std::string TextToBytes(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar::value_type code = (*it).GetValue();
        bytes.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
    }
    return bytes;
}
