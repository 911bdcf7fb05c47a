// The decisions made from the settings and the command line before any
// connection: mode, mercenary system, highlight numbers and the lock name.
#include <gtest/gtest.h>
#include <cmath>

#include "levyscope/app/settings_file.h"
#include "levyscope/app/startup_plan.h"
#include "startup_test_support.h"

namespace {

using namespace startuptest;

// One row of the mode table: the settings file's bytes, the extra command-line arguments, and the
// two plan flags expected from them.
struct ModeCase {
    const char* name;
    const char* settings;
    std::vector<std::string> arguments;
    bool localFiles;
    bool mercenarySystem;
};

// Only the exact lower-case text "true" turns a flag on. "-edit", "-dump" or mercenarysystem=true
// override uselocalfiles=true and force the database, while "-local" leaves local files on.
TEST(StartupPlanTest, ModeDecision)
{
    const ModeCase cases[] = {
        {"local files asked", "uselocalfiles=true\n", {}, true, false},
        {"no settings at all", "", {}, false, false},
        {"capitalised True is not true", "uselocalfiles=True\n", {}, false, false},
        {"upper-case TRUE is not true", "uselocalfiles=TRUE\n", {}, false, false},
        {"false", "uselocalfiles=false\n", {}, false, false},
        {"-edit forces the database", "uselocalfiles=true\n", {"-edit"}, false, false},
        {"-dump forces the database", "uselocalfiles=true\n", {"-dump"}, false, false},
        {"-local keeps local files", "uselocalfiles=true\n", {"-local"}, true, false},
        {"mercenary system forces the database", "uselocalfiles=true\nmercenarysystem=true\n", {},
         false, true},
        {"mercenary system in database mode", "mercenarysystem=true\n", {}, false, true},
        {"mercenary system True is off", "uselocalfiles=true\nmercenarysystem=True\n", {}, true,
         false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigHome home;
        home.WriteSettings(c.settings);
        SettingsFile settings(home.SettingsPathText());
        // Each case gets a fresh ConfigHome, so the file read is the one just written; the program
        // name is prepended by Args.
        const StartupPlan plan = Decide(ParseCommandLine(Args(c.arguments)), settings);
        EXPECT_EQ(c.localFiles, plan.localFiles);
        EXPECT_EQ(c.mercenarySystem, plan.mercenarySystem);
    }
}

// With no settings file at all, the command line alone decides the three switches.
TEST(StartupPlanTest, SwitchesReachThePlan)
{
    ConfigHome home;
    SettingsFile settings(home.SettingsPathText());
    // All three switches given together each set their flag; with none given, every flag stays
    // false.
    const StartupPlan plan = Decide(ParseCommandLine(Args({"-edit", "-local", "-dump"})), settings);
    EXPECT_TRUE(plan.editAllowed);
    EXPECT_TRUE(plan.readOnly);
    EXPECT_TRUE(plan.dump);
    const StartupPlan none = Decide(ParseCommandLine(Args({})), settings);
    EXPECT_FALSE(none.editAllowed);
    EXPECT_FALSE(none.readOnly);
    EXPECT_FALSE(none.dump);
}

// Four setting texts in, and the highlight expected after parsing them.
struct HighlightCase {
    const char* red;
    const char* green;
    const char* blue;
    const char* transparency;
    Highlight expected;
};

// The expectations match wrapping each colour to its low byte: 300 gives 44, 256 gives 0 and -1
// gives 255. Text that is not a whole decimal number, or that overflows (the 20-digit red), falls
// back to the default 31, 255, 0, 0.5. A transparency of -1 is kept as it is, while nan, inf,
// 1e999 and "0,25" fall back to 0.5.
TEST(StartupPlanTest, HighlightNumbers)
{
    const HighlightCase cases[] = {
        {"", "", "", "", {31, 255, 0, 0.5}},
        {"300", "256", "-1", "-1", {44, 0, 255, -1.0}},
        {"10", "20", "30", "0.25", {10, 20, 30, 0.25}},
        {"abc", "abc", "abc", "abc", {31, 255, 0, 0.5}},
        {"12abc", "1.5", "0x10", "0.25x", {31, 255, 0, 0.5}},
        {"nan", "inf", "-inf", "nan", {31, 255, 0, 0.5}},
        {"+7", "0", "255", "inf", {7, 0, 255, 0.5}},
        {"99999999999999999999", "7", "7", "-inf", {31, 7, 7, 0.5}},
        {"1", "2", "3", "1e999", {1, 2, 3, 0.5}},
        {"1", "2", "3", "1e-1", {1, 2, 3, 0.1}},
        // The decimal point is '.', whatever the user's locale.
        {"1", "2", "3", "0,25", {1, 2, 3, 0.5}},
    };
    for (const HighlightCase& c : cases) {
        SCOPED_TRACE(std::string(c.red) + " " + c.green + " " + c.blue + " " + c.transparency);
        const Highlight h =
            HighlightFromSettings(Text(c.red), Text(c.green), Text(c.blue), Text(c.transparency));
        EXPECT_EQ(c.expected.red, h.red);
        EXPECT_EQ(c.expected.green, h.green);
        EXPECT_EQ(c.expected.blue, h.blue);
        // Transparency is compared with a tolerance, since 0.1 parsed from "1e-1" need not be the
        // exact double written here.
        EXPECT_DOUBLE_EQ(c.expected.transparency, h.transparency);
    }
}

// Decide reads the red, green, blue and transparency keys and wraps red=300 to 44, as
// HighlightFromSettings does.
TEST(StartupPlanTest, HighlightComesFromItsOwnKeys)
{
    ConfigHome home;
    home.WriteSettings("red=300\ngreen=1\nblue=2\ntransparency=0.75\n");
    SettingsFile settings(home.SettingsPathText());
    const Highlight h = Decide(ParseCommandLine(Args({})), settings).highlight;
    EXPECT_EQ(44, h.red);
    EXPECT_EQ(1, h.green);
    EXPECT_EQ(2, h.blue);
    EXPECT_DOUBLE_EQ(0.75, h.transparency);
}

TEST(StartupPlanTest, LockNumbersCoverTheWholeRangeAndNoMore)
{
    // The seed is fixed, so the 20000 draws are the same on every run.
    std::mt19937 engine(12345);
    int low = kLockNumberMax;
    int high = 0;
    for (int i = 0; i < 20000; ++i) {
        const int n = DrawLockNumber(engine);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, kLockNumberMax);
        low = std::min(low, n);
        high = std::max(high, n);
    }
    // The smallest and largest draws must come within 100 of each end, so a draw range that is too
    // narrow at either end fails.
    EXPECT_LT(low, 100);
    EXPECT_GT(high, kLockNumberMax - 100);
}

// Accepts decimal digits only, at most five of them, with no leading zero except "0" itself, and
// within 0..kLockNumberMax. For example "0" passes, while "007" and "123456" fail.
bool IsLockNumber(const wxString& text)
{
    if (text.empty() || text.length() > 5 || (text.length() > 1 && text[0] == '0'))
        return false;
    for (wxUniChar c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    long value = 0;
    return text.ToCLong(&value) && value >= 0 && value <= kLockNumberMax;
}

// A missing remoteUser is drawn in both local-file and database mode, and the plan marks it as
// generated.
TEST(StartupPlanTest, RemoteUserFromSettingsOrDrawn)
{
    for (const char* mode : {"uselocalfiles=true\n", ""}) {
        SCOPED_TRACE(mode);
        ConfigHome home;
        home.WriteSettings(mode);
        SettingsFile absent(home.SettingsPathText());
        const StartupPlan drawn = Decide(ParseCommandLine(Args({})), absent);
        EXPECT_TRUE(drawn.remoteUserGenerated);
        EXPECT_TRUE(IsLockNumber(drawn.remoteUser)) << Utf8(drawn.remoteUser);
    }
    // Fifty direct calls, to catch a generator that only sometimes leaves the range.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(IsLockNumber(GenerateRemoteUser()));

    ConfigHome home;
    // A value from the settings is kept verbatim, apostrophe included, and is not flagged as
    // generated.
    home.WriteSettings("remoteUser=O'Brien\n");
    SettingsFile present(home.SettingsPathText());
    const StartupPlan kept = Decide(ParseCommandLine(Args({})), present);
    EXPECT_FALSE(kept.remoteUserGenerated);
    EXPECT_EQ("O'Brien", Utf8(kept.remoteUser));
}

} // namespace
