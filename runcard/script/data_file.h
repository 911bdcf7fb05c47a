#pragma once
// The element data file: the values of data elements, one record per
// element, back to back, with no header and no terminator. Numbers are
// unsigned little-endian; texts have no terminating zero and are one byte
// per character where every character fits in one, else UTF-8, and are read
// as UTF-8 where they are valid UTF-8 with a character beyond ASCII, else as
// one character per byte (runcard::AppendLatin1OrUtf8, Utf8OrLatin1ToText).
// Lengths count bytes.
//
//   4 bytes  record length, these four bytes included
//   2 bytes  ID length L, then the L bytes of the ID
//   per value: 2 bytes length n, then n bytes
//   the current value: 2 bytes length n, then n bytes
//
// The last text of a record is the current value; those before it are the
// element's values.

#include <cstddef>
#include <string>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "runcard/script/file_ops.h"

namespace runcard {

constexpr size_t kMaxDataText = 65535;

struct DataRecord {
    wxString id;
    std::vector<wxString> values;
    bool hasCurrent = false;
    wxString current;
};

// Appends one record. False, appending nothing, when the ID or a text is
// longer than the format's 65535 bytes.
bool AppendDataRecord(const wxString& id, const wxArrayString& values, const wxString& current,
                      std::string* out);

// Reads the next record. Header bytes beyond the end count as zero where no
// byte of the record is left (so an empty file reads as one record with
// length 0 and an empty ID); false when the file ends inside the record. The
// ID ends at its first zero byte. A text counts as the current value once
// the bytes read reach the record length.
bool ReadDataRecord(FileReader& in, DataRecord* record);

} // namespace runcard
