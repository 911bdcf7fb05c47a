#pragma once
// A MapView and a StatusLine that record every call, in place of the map
// panel and the main window's status bar.

#include <map>
#include <vector>

#include "levyscope/data/map_view.h"

struct MapCall {
    bool perProvince = false;       // HighlightProvinces, else HighlightColours
    std::vector<Colour> colours;    // HighlightColours: the identifying colours
    Colour colour;                  // HighlightColours: the one blend colour
    HighlightList highlights;       // HighlightProvinces
};

class RecordingMap : public MapView {
public:
    void HighlightColours(const std::vector<Colour>& colours, const Colour& colour) override
    {
        MapCall call;
        call.colours = colours;
        call.colour = colour;
        calls.push_back(call);
    }
    void HighlightProvinces(const HighlightList& highlights) override
    {
        MapCall call;
        call.perProvince = true;
        call.highlights = highlights;
        calls.push_back(call);
    }

    std::vector<MapCall> calls;
};

class RecordingStatus : public StatusLine {
public:
    void SetStatusText(const wxString& text, int field) override
    {
        fields[field] = text;
        ++writes;
    }

    std::map<int, wxString> fields;
    int writes = 0;
};
