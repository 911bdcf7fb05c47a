/*
 * Turns the command line and the settings into a StartupPlan. Settings are read as strings, with
 * absent keys reading as empty. Numbers are parsed strictly over the whole text in the C locale,
 * and flags must be exactly "true". A missing remoteUser is replaced by a random lock number.
 */
#include "levyscope/app/startup_plan.h"

#include <chrono>
#include <cmath>

#include "levyscope/app/settings_file.h"

namespace {

const wxString kTrue = wxS("true");

wxString ReadOrEmpty(const SettingsFile& settings, const wxString& key)
{
    wxString value;
    settings.Read(key, value);
    return value;
}

// Goes through unsigned long and keeps the low eight bits, so negative values wrap: "-1" gives 255
// and "300" gives 44. Unparsable text keeps the fallback.
int ColourComponent(const wxString& text, int fallback)
{
    long value = 0;
    if (!ParseSettingInteger(text, value))
        return fallback;
    return static_cast<int>(static_cast<unsigned long>(value) & 0xFFu);
}

} // namespace

bool ParseSettingInteger(const wxString& text, long& value)
{
    // ToCLong fails on an empty text, on trailing characters and on overflow.
    long parsed = 0;
    if (text.empty() || !text.ToCLong(&parsed, 10))
        return false;
    value = parsed;
    return true;
}

bool ParseSettingFloat(const wxString& text, double& value)
{
    double parsed = 0;
    // A text that parses to infinity or NaN is refused like a malformed one, and "0,5" fails
    // whatever the user's locale.
    if (text.empty() || !text.ToCDouble(&parsed) || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

Highlight HighlightFromSettings(const wxString& red, const wxString& green,
                                const wxString& blue, const wxString& transparency)
{
    Highlight highlight;
    // Each component falls back to its own default on its own: "red=abc" keeps 31 while green and
    // blue may still change.
    highlight.red = ColourComponent(red, highlight.red);
    highlight.green = ColourComponent(green, highlight.green);
    highlight.blue = ColourComponent(blue, highlight.blue);
    double value = 0;
    // Not clamped here: "-1" is passed on as -1.
    if (ParseSettingFloat(transparency, value))
        highlight.transparency = value;
    return highlight;
}

int DrawLockNumber(std::mt19937& engine)
{
    // Both bounds are included, so there are 32768 possible numbers.
    std::uniform_int_distribution<int> range(0, kLockNumberMax);
    return range(engine);
}

wxString GenerateRemoteUser()
{
    // Mixes the upper half of the tick count into the lower half before it becomes the generator's
    // seed.
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    std::mt19937 engine(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
    return wxString::Format(wxS("%d"), DrawLockNumber(engine));
}

StartupPlan Decide(const CommandLine& commandLine, const SettingsFile& settings)
{
    const wxString useLocalFiles = ReadOrEmpty(settings, wxS("uselocalfiles"));
    const wxString mercenarySystem = ReadOrEmpty(settings, wxS("mercenarysystem"));
    const wxString red = ReadOrEmpty(settings, wxS("red"));
    const wxString blue = ReadOrEmpty(settings, wxS("blue"));
    const wxString green = ReadOrEmpty(settings, wxS("green"));
    const wxString transparency = ReadOrEmpty(settings, wxS("transparency"));

    StartupPlan plan;
    // Read answers true for a present but empty key, so an empty remoteUser is kept as it is and
    // not regenerated.
    if (!settings.Read(wxS("remoteUser"), plan.remoteUser)) {
        plan.remoteUser = GenerateRemoteUser();
        plan.remoteUserGenerated = true;
    }
    // Case matters: "True" or "1" leaves the mercenary system off.
    plan.mercenarySystem = mercenarySystem == kTrue;
    plan.editAllowed = commandLine.edit;
    plan.readOnly = commandLine.local;
    plan.dump = commandLine.dump;
    // Example: uselocalfiles=true with -local gives read-only local mode, but adding -edit, or a
    // mercenarysystem of "true", gives database mode instead.
    plan.localFiles = useLocalFiles == kTrue && !commandLine.edit && !commandLine.dump &&
                      !plan.mercenarySystem;
    plan.highlight = HighlightFromSettings(red, green, blue, transparency);
    return plan;
}
