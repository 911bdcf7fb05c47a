#pragma once
// Runcard's one place for turning bytes into the toolkit's strings and back.
//
// Single-byte text maps each byte to the character with the same code
// (ISO-8859-1) and back, so no byte is ever lost or changed; a character
// beyond U+00FF has no byte and becomes '?'.
//
// The element data file keeps those single bytes for every text that fits
// them and writes any other text as UTF-8; it is read back by the same rule
// as a script's texts (below), so every text comes back as it was saved.
//
// Texts of a script come from the XML library as bytes: UTF-8 when they are
// valid UTF-8 (what editors write, and what the library gives for a document
// declared UTF-8), ISO-8859-1 otherwise or when the document declares a
// single-byte encoding.
//
// Text files that users write themselves (files changed by "ReplaceText",
// the registry file) are read as UTF-8 when they are valid UTF-8 and as
// ISO-8859-1 otherwise; writing back in the same encoding gives the same
// bytes for every character that was read.

#include <string>
#include <wx/string.h>

namespace runcard {

wxString BytesToText(const char* bytes, size_t length);
wxString BytesToText(const std::string& bytes);
std::string TextToBytes(const wxString& text);

// UTF-8 when the bytes are valid UTF-8, else one character per byte.
wxString Utf8OrLatin1ToText(const char* bytes, size_t length);
// Appends the text as one byte per character when every character fits in
// one and those bytes would not read back as UTF-8 (Utf8OrLatin1ToText),
// else as UTF-8; either way Utf8OrLatin1ToText gives the text back.
void AppendLatin1OrUtf8(const wxString& text, std::string* bytes);
// The text of UTF-16LE bytes (surrogate pairs joined; an odd last byte is
// dropped).
wxString Utf16LEToText(const std::string& bytes);

enum class TextEncoding { Latin1, Utf8, Utf16LE };

// Utf16LE only for bytes that begin with its byte-order mark (kept as the
// text's first character U+FEFF, as a UTF-8 one is).
wxString DecodeTextFile(const std::string& bytes, TextEncoding* encoding);
// False when a character cannot be written in the encoding (beyond U+00FF
// for Latin1).
bool EncodeTextFile(const wxString& text, TextEncoding encoding, std::string* bytes);

} // namespace runcard
