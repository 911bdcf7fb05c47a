#pragma once
// The one conversion between the single-byte text of tables, data files and
// the game's text files and the toolkit's strings. ISO-8859-1 maps every byte
// to exactly one character and back, so a round trip never loses a byte.
// Characters beyond U+00FF (only possible in text typed by the user) have no
// byte and become '?'.

#include <string>
#include <wx/string.h>

wxString BytesToText(const std::string& bytes);
wxString BytesToText(const char* bytes, size_t length);
std::string TextToBytes(const wxString& text);
// Whether every character has a byte, so that TextToBytes loses nothing and
// BytesToText gives the same text back.
bool FitsInBytes(const wxString& text);
// The same bytes written at `out`, which has room for text.length() of them;
// answers their end.
char* TextToBytes(const wxString& text, char* out);
