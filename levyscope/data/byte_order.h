#pragma once
// Byte order of texts: the order in which the lists that sort by name (the
// condition check's columns, the propagation dialog's factions) put their
// rows, independent of the user's locale. Bytes compare as unsigned, case-sensitive, so upper case comes
// before lower case ("Zeta" before "alpha") and a text comes before every
// longer text it begins ("Rho" before "Rhodes").

#include <string>
#include <wx/arrstr.h>

// Negative, zero or positive as a sorts before, with or after b.
int CompareBytes(const std::string& a, const std::string& b);

// A sort comparison's answer from a byte comparison and a direction: 1 when
// a's key is greater and the sort ascends (-1 when it descends), 0 for equal
// keys, and otherwise -1 ascending and 1 descending.
int DirectedAnswer(int byteComparison, bool ascending);

// The texts sorted by the byte form each has in tables and files; equal
// texts keep their order.
wxArrayString SortedInByteOrder(const wxArrayString& texts);
