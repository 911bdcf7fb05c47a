// The shared helpers: byte/text conversion, script paths, the kind words
// and the check of command-line names.
#include "file_test_helpers.h"
#include "runcard/script/command_line_names.h"
#include "runcard/script/kinds.h"
#include "runcard/script/paths.h"
#include "runcard/script/text.h"
#include "runcard_test_support.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using runcard::TextEncoding;

// BytesToText turns each byte into the character with the same code and TextToBytes turns it back,
// so all 256 byte values survive a round trip.
TEST(Text, SingleByteTextKeepsEveryByte)
{
    std::string all;
    // All byte values from 0 to 255 in order, the zero byte included.
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    const wxString text = runcard::BytesToText(all);
    ASSERT_EQ(256u, text.length());
    EXPECT_EQ(0xE9u, static_cast<unsigned>(text[0xE9].GetValue()));
    EXPECT_EQ(all, runcard::TextToBytes(text));
    // A character above the single-byte range becomes one "?", whatever its UTF-8 length.
    EXPECT_EQ("a?b", runcard::TextToBytes(wxString::FromUTF8("a\xE2\x82\xAC" "b")));
}

// DecodeTextFile chooses the encoding from the bytes: valid UTF-8 stays UTF-8, a leading FF FE
// gives UTF-16LE, and any invalid UTF-8 (overlong, surrogate or cut off at the end) makes the
// whole file single bytes, one character per byte.
TEST(Text, TextFilesDecodeAndEncodeBackToTheSameBytes)
{
    const struct {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        const char* utf8Text;
    } cases[] = {
        {"ASCII", "plain\r\n", TextEncoding::Utf8, "plain\r\n"},
        {"UTF-8", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", TextEncoding::Utf8, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"byte-order mark kept", "\xEF\xBB\xBFx", TextEncoding::Utf8, "\xEF\xBB\xBFx"},
        {"single bytes", "caf\xE9", TextEncoding::Latin1, "caf\xC3\xA9"},
        {"overlong form is no UTF-8", "\xC0\xAF", TextEncoding::Latin1, "\xC3\x80\xC2\xAF"},
        {"surrogate is no UTF-8", "\xED\xA0\x80", TextEncoding::Latin1, "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"cut sequence is no UTF-8", "ab\xE2\x82", TextEncoding::Latin1, "ab\xC3\xA2\xC2\x82"},
        {"UTF-16", std::string("\xFF\xFEh\0\xE9\0=\xD8\x00\xDE", 10), TextEncoding::Utf16LE, "\xEF\xBB\xBFh\xC3\xA9\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextEncoding encoding;
        const wxString text = runcard::DecodeTextFile(c.bytes, &encoding);
        EXPECT_EQ(c.encoding, encoding);
        EXPECT_EQ(wxString::FromUTF8(c.utf8Text), text);
        std::string back;
        // Encoding with the detected encoding must give back the exact bytes, byte-order mark
        // included.
        EXPECT_TRUE(runcard::EncodeTextFile(text, encoding, &back));
        EXPECT_EQ(c.bytes, back);
    }
    std::string out;
    // Unlike TextToBytes, EncodeTextFile does not substitute "?": a character that the single-byte
    // encoding cannot hold makes it fail.
    EXPECT_FALSE(runcard::EncodeTextFile(wxString::FromUTF8("\xE2\x82\xAC"), TextEncoding::Latin1, &out));
}

// MakeFullPath turns backslashes into slashes and joins relative names to the working directory:
// an empty name gives that directory, a leading slash or backslash is absolute, a drive letter is
// just part of a relative name, and a trailing slash is kept.
TEST(Paths, ScriptFileNamesBecomeFullPaths)
{
    TempDir dir;
    ScopedCwd cwd(dir.path());
    const std::string here = dir.path();
    const struct {
        const char* given;
        std::string full;
    } cases[] = {
        {"", here},
        {"file.txt", here + "/file.txt"},
        {"sub\\file.txt", here + "/sub/file.txt"},
        {"/abs/file.txt", "/abs/file.txt"},
        {"\\abs\\file.txt", "/abs/file.txt"},
        {"C:\\Games\\x.txt", here + "/C:/Games/x.txt"},
        {"dir/", here + "/dir/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(wxString::FromUTF8(c.full), runcard::MakeFullPath(wxString::FromUTF8(c.given)));
    }
    // JoinPath keeps exactly one slash between its parts, even when both sides bring one or the
    // left side is the root.
    EXPECT_EQ(wxS("/a/b"), runcard::JoinPath(wxS("/a/"), wxS("/b")));
    EXPECT_EQ(wxS("/b"), runcard::JoinPath(wxS("/"), wxS("b")));
    // The folder of a file in the root is the root itself, not an empty string.
    EXPECT_EQ(wxS("/"), runcard::DirectoryOf(wxS("/x")));
    EXPECT_EQ(wxS("x"), runcard::FileNameOf(wxS("/a/x")));
}

TEST(Kinds, ScriptWordsMapToTheirCodes)
{
    ElementType element;
    EXPECT_TRUE(runcard::ElementTypeFromWord(wxS("ReadOnlyMultilineTextBox"), &element));
    EXPECT_EQ(7, element);
    EXPECT_TRUE(runcard::ElementTypeFromWord(wxS("String"), &element));
    EXPECT_EQ(15, element);
    // Words are matched case-sensitively, and an empty word matches nothing.
    EXPECT_FALSE(runcard::ElementTypeFromWord(wxS("string"), &element));
    EXPECT_FALSE(runcard::ElementTypeFromWord(wxString(), &element));

    EXPECT_EQ(RENAME_EXTENSION, runcard::ActionTypeFromID(wxS("RenameExtension")));
    EXPECT_EQ(MOVE_FILE, runcard::ActionTypeFromID(wxS("MoveFile")));
    // ActionTypeFromID does not fail on an unknown word: it returns CUSTOM_ACTION, here for a case
    // mismatch.
    EXPECT_EQ(CUSTOM_ACTION, runcard::ActionTypeFromID(wxS("copyFile")));

    TriggerEvent event;
    EXPECT_TRUE(runcard::TriggerEventFromWord(wxS("FrameCloses"), &event));
    EXPECT_EQ(3, event);
    EXPECT_EQ(wxS("ButtonPressed"), runcard::TriggerEventWord(BUTTON_PRESSED));
    ConditionType condition;
    EXPECT_TRUE(runcard::ConditionTypeFromWord(wxS("FileExists"), &condition));
    EXPECT_EQ(2, condition);
    ParameterType parameter;
    EXPECT_TRUE(runcard::ParameterTypeFromWord(wxS("RegistryValue"), &parameter));
    EXPECT_EQ(2, parameter);
}

// A name is accepted only if it is non-empty, made of ASCII letters, digits and "_", and not yet
// used as either an option or a switch; "debug", "s" and "version" are already taken, while "v"
// and "script" are not.
TEST(CommandLineNames, OnlyNamesTheToolkitParserTakesAreDeclared)
{
    CollectingSink sink;
    runcard::CommandLineNames names(&sink);
    const struct {
        const char* name;
        bool option;
        bool accepted;
    } cases[] = {
        {"user", true, true},
        {"User_2", true, true},
        {"fast", false, true},
        {"", true, false},
        {"a-b", true, false},
        {"-x", false, false},
        {"two words", true, false},
        {"caf\xC3\xA9", true, false},
        {"?", false, false},
        {"user", true, false},
        {"fast", false, false},
        {"user", false, false},
        {"debug", false, false},
        {"s", true, false},
        {"version", true, false},
        {"v", true, true},
        {"script", false, true},
    };
    // An option and a switch share one set of names, so "user" is refused as a switch after being
    // accepted as an option.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString name = wxString::FromUTF8(c.name);
        EXPECT_EQ(c.accepted, c.option ? names.AcceptOption(name) : names.AcceptSwitch(name));
    }
    // Not every refusal adds a line: the empty name and some repeated names report nothing.
    EXPECT_EQ((std::vector<std::string>{
                  "Command line name skipped: a-b (only letters, digits and _ are allowed).",
                  "Command line name skipped: -x (only letters, digits and _ are allowed).",
                  "Command line name skipped: two words (only letters, digits and _ are allowed).",
                  "Command line name skipped: caf\xC3\xA9 (only letters, digits and _ are allowed).",
                  "Command line name skipped: ? (only letters, digits and _ are allowed).",
                  "Command line name skipped: user (already in use).",
                  "Command line name skipped: debug (already in use).",
                  "Command line name skipped: s (already in use).",
                  "Command line name skipped: version (already in use).",
              }),
              sink.lines);
}
