#pragma once
// What start-up decides from the command line and the settings before any
// connection: database or local mode, the mercenary system, the lock name
// and the highlight, with the rules for settings numbers.

#include <random>
#include <wx/string.h>

#include "levyscope/app/command_line.h"

class SettingsFile;

// Highlight colour of the unit catalog and transparency of the map.
struct Highlight {
    int red = 31;
    int green = 255;
    int blue = 0;
    // Passed on as read; the map treats a negative value as 0.
    double transparency = 0.5;
};

// A settings number is usable only when the whole non-empty text parses as
// one (in the C locale, whatever the user's locale) and is finite.
bool ParseSettingInteger(const wxString& text, long& value);
bool ParseSettingFloat(const wxString& text, double& value);

// Colours take the low eight bits of a whole number ("300" gives 44);
// anything unusable gives the default.
Highlight HighlightFromSettings(const wxString& red, const wxString& green,
                                const wxString& blue, const wxString& transparency);

// The lock name of a program without one: a number drawn uniformly from 0 to
// 32767 (the range other copies of the program produce).
constexpr int kLockNumberMax = 32767;
int DrawLockNumber(std::mt19937& engine);
// Its decimal text, drawn from a generator seeded with the current time.
wxString GenerateRemoteUser();

struct StartupPlan {
    bool localFiles = false;       // local mode: the four data files, no connection
    bool mercenarySystem = false;  // settings key mercenarysystem is "true"
    bool editAllowed = false;      // switch -edit
    bool readOnly = false;         // switch -local
    bool dump = false;             // switch -dump
    wxString remoteUser;           // settings key remoteUser, else generated
    bool remoteUserGenerated = false;
    Highlight highlight;
};

// Reads uselocalfiles, mercenarysystem, red, blue, green, transparency and
// remoteUser. Local mode needs uselocalfiles exactly "true" (case matters),
// neither -edit nor -dump, and the mercenary system off.
StartupPlan Decide(const CommandLine& commandLine, const SettingsFile& settings);
