#pragma once
// Reading a unit's card picture: its own file (UnitCardPath) or, when that
// is missing or unreadable, the "not available" card.

#include <wx/image.h>

// Loads the card of the unit with that EDU number into card; false, card
// untouched, when neither picture can be read. Reports nothing itself; the
// caller decides whether the toolkit's own complaints are shown.
bool LoadUnitCard(int edu, wxImage& card);
