#pragma once
// The numbers of a script: colour components and the position and size
// values of "Look". Pure rules, so the parser and the element factory share
// them and tests can walk their cases without windows.

#include <wx/string.h>

namespace runcard {

// A whole number as the toolkit's base-10 ToLong takes it: optional leading
// white space, an optional sign and decimal digits making up the rest of the
// text, within the 32-bit signed range. False for anything else, an empty
// text included.
bool ParseWholeNumber(const wxString& text, int* value);

// One colour component ("R", "G" or "B"): the number the text begins with
// (0 when it begins with none), held to 0..255. *valid is false when the
// text is not wholly a number in that range (an empty text included).
unsigned char ReadColourComponent(const wxString& text, bool* valid);

enum class LookValue { X, Y, Width, Height };

// One value of "Look" for the element with the given ID. parentDimension is
// the parent window's full width (X, Width) or height (Y, Height), null when
// the element has no parent window. A percentage is N percent of that
// dimension, truncated toward zero and computed without overflow (a result
// beyond the int range is held at its end). A text that cannot be used gives
// the value's fall-back (0 for positions, 100 for sizes, and 50 % or 80 %
// for an unreadable percentage) and a report in *problem (empty otherwise).
int ReadLookValue(LookValue which, const wxString& text, const wxString& elementID,
                  const int* parentDimension, wxString* problem);

// What a window can take: an X window's position is a signed 16-bit
// coordinate, and GDK makes no window wider or taller than 32767 pixels; a
// size of -1 is the toolkit's default (best) size.
constexpr int kLowestPosition = -32768;
constexpr int kHighestPosition = 32767;
constexpr int kSmallestSize = -1;
constexpr int kLargestSize = 32767;

// Holds a value that ReadLookValue gave (from the text) to what a window can
// take. A value that had to be held is reported in *problem, with the
// element's ID and the value used (empty otherwise).
int LimitLookValue(LookValue which, const wxString& text, int value, const wxString& elementID,
                   wxString* problem);

} // namespace runcard
