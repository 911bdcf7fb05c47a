// The command line through the toolkit's parser, as users type it.
#include <gtest/gtest.h>

#include "levyscope/app/command_line.h"
#include "startup_test_support.h"

namespace {

using startuptest::Args;
using startuptest::Utf8;

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* host;  // nullptr: not given
    const char* database;
    const char* user;
    const char* password;
    bool edit;
    bool local;
    bool dump;
};

std::string Shown(const std::optional<wxString>& value)
{
    return value ? Utf8(*value) : std::string("<none>");
}

std::string Expected(const char* value)
{
    return value ? std::string(value) : std::string("<none>");
}

TEST(CommandLineTest, OptionsAndSwitchesAsTyped)
{
    // The word after an option is always taken as its value, even when it starts with a dash ("-p
    // -edit" sets the password to "-edit"). An unknown option or a missing value rejects the line,
    // but the switches and options read before the error are kept.
    const CommandLineCase cases[] = {
        {"nothing", {}, nullptr, nullptr, nullptr, nullptr, false, false, false},
        {"all options", {"-h", "10.0.0.5", "-d", "mod", "-u", "anna", "-p", "s3cret"},
         "10.0.0.5", "mod", "anna", "s3cret", false, false, false},
        {"edit", {"-edit"}, nullptr, nullptr, nullptr, nullptr, true, false, false},
        {"local", {"-local"}, nullptr, nullptr, nullptr, nullptr, false, true, false},
        {"dump", {"-dump"}, nullptr, nullptr, nullptr, nullptr, false, false, true},
        {"switches and options mixed", {"-dump", "-h", "srv", "-edit", "-local"}, "srv", nullptr,
         nullptr, nullptr, true, true, true},
        // "-dump" is the switch, "-dfoo" the option d with an attached value.
        {"attached value", {"-dfoo", "-dump"}, nullptr, "foo", nullptr, nullptr, false, false, true},
        {"value that looks like a switch", {"-p", "-edit"}, nullptr, nullptr, nullptr, "-edit",
         false, false, false},
        // A rejected command line keeps what came before the error.
        {"unknown option after a switch", {"-edit", "-bogus", "-dump"}, nullptr, nullptr, nullptr,
         nullptr, true, false, false},
        {"option without its value", {"-local", "-h"}, nullptr, nullptr, nullptr, nullptr, false,
         true, false},
    };
    // All cases run inside one test, so SCOPED_TRACE adds the case name to every failure.
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = ParseCommandLine(Args(c.arguments));
        EXPECT_EQ(Expected(c.host), Shown(line.host));
        EXPECT_EQ(Expected(c.database), Shown(line.database));
        EXPECT_EQ(Expected(c.user), Shown(line.user));
        EXPECT_EQ(Expected(c.password), Shown(line.password));
        EXPECT_EQ(c.edit, line.edit);
        EXPECT_EQ(c.local, line.local);
        EXPECT_EQ(c.dump, line.dump);
    }
}

} // namespace
