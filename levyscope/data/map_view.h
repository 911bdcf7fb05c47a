#pragma once
// What the stores need of the windows that show their results: the campaign
// map, which blends highlight lists into its picture (and redraws at once),
// and the main window's status line. The map panel and the main window
// implement these; tests record the calls.

#include <vector>
#include <wx/string.h>

#include "levyscope/data/colour.h"
#include "levyscope/data/province_highlight.h"

class MapView {
public:
    virtual ~MapView() = default;
    // Every province whose identifying colour is listed, in the one colour.
    virtual void HighlightColours(const std::vector<Colour>& colours, const Colour& colour) = 0;
    // Each listed province in its own colour; the first entry for a province wins.
    virtual void HighlightProvinces(const HighlightList& highlights) = 0;
};

class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void SetStatusText(const wxString& text, int field) = 0;
};
