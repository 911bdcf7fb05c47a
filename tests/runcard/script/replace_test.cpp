// "ReplaceText" on data elements and on files: pairs in order, the report
// of missing texts, text encodings, zero bytes, and writes that fail.
#include "file_test_helpers.h"
#include "runcard/elements/simple_string.h"
#include "script_fixture.h"
#include "temp_dir.h"

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

// Run executes one REPLACE_TEXT action whose parameters are the target, then search and
// replacement texts in pairs, then an optional report flag. The count is set before any parameter
// is added.
class ReplaceTest : public ScriptTest {
protected:
    void Run(std::initializer_list<std::string> texts)
    {
        Action* action = Make(REPLACE_TEXT, {});
        action->SetParameterCount(static_cast<unsigned>(texts.size()));
        for (const std::string& text : texts)
            action->AddParameter(Text(wxString::FromUTF8(text)));
        action->Execute(&actions);
    }

    TempDir dir;
    const std::string file = dir / "file.txt";
};

// Pairs apply one after the other and match case. In "Hello name, hello" the first pair turns only
// the last word into bye, then name becomes hello, giving "Hello hello, bye". True reports nothing
// because both texts were found.
TEST_F(ReplaceTest, PairsApplyInOrderToAnElementValue)
{
    SimpleString element(wxS("Greeting"));
    data.AddElement(&element);
    element.SetValue(wxS("Hello name, hello"));
    // An element with the ID wins over a file of that name.
    TempDir::WriteFile(dir / "Greeting", "file");
    // With the directory as working directory the ID also names the file, which keeps its text.
    ScopedCwd cwd(dir.path());
    Run({"Greeting", "hello", "bye", "name", "hello", "True"});
    EXPECT_EQ(wxS("Hello hello, bye"), element.GetValue());
    EXPECT_EQ("file", TempDir::ReadFile(dir / "Greeting"));
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(ReplaceTest, FileTextIsReplacedAndMissingTextsReportedOnRequest)
{
    // An odd count leaves the last text as the flag. Only exactly "True" reports search texts not
    // found, and the other pairs still apply. An empty search text counts as not found. "aacc x"
    // with a to b and c to d gives "bbdd x".
    const struct {
        const char* name;
        std::vector<std::string> pairsAndFlag;
        const char* expected;
        Lines reports;
    } cases[] = {
        {"pairs", {"a", "b", "c", "d"}, "bbdd x", {}},
        {"flag True reports", {"x", "y", "zzz", "q", "True"}, "aacc y", {"Execute Replace: Cant find string: zzzin source FILE"}},
        {"other flag is quiet", {"zzz", "q", "true"}, "aacc x", {}},
        {"empty search text", {"", "q", "True"}, "aacc x", {"Execute Replace: Cant find string: in source FILE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reports from an earlier case would otherwise stay in the sink.
        sink.lines.clear();
        TempDir::WriteFile(file, "aacc x");
        Action* action = Make(REPLACE_TEXT, {});
        action->SetParameterCount(static_cast<unsigned>(1 + c.pairsAndFlag.size()));
        action->AddParameter(Text(wxString::FromUTF8(file)));
        for (const std::string& text : c.pairsAndFlag)
            action->AddParameter(Text(wxString::FromUTF8(text)));
        action->Execute(&actions);
        EXPECT_EQ(c.expected, TempDir::ReadFile(file));
        Lines expectedReports;
        for (std::string line : c.reports)
            expectedReports.push_back(line.replace(line.find("FILE"), 4, file));
        EXPECT_EQ(expectedReports, sink.lines);
    }
}

// Afterwards the linked file has a new inode and the link is still a link: a new file is written
// at the link's target even with no match.
TEST_F(ReplaceTest, FileIsRewrittenEvenWhenNothingMatches)
{
    TempDir::WriteFile(file, "same");
    fs::create_symlink(file, dir / "link.txt");
    struct stat before;
    ::stat(file.c_str(), &before);
    Run({dir / "link.txt", "absent", "x"});
    struct stat after;
    ::stat(file.c_str(), &after);
    EXPECT_EQ("same", TempDir::ReadFile(file));
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
}

// Only matched text changes. In the single-byte case the file's one-byte form of the searched
// character is matched and replaced, while its other non-ASCII bytes stay; CR LF line ends are
// kept.
TEST_F(ReplaceTest, BytesOutsideThePairsStayAsTheyWere)
{
    const struct {
        const char* name;
        std::string before;
        std::string search;
        std::string replacement;
        std::string after;
    } cases[] = {
        {"UTF-8", "Gr\xC3\xBC\xC3\x9F" "e caf\xC3\xA9", "\xC3\xBC", "ue", "Grue\xC3\x9F" "e caf\xC3\xA9"},
        {"UTF-8 gets a euro", "price: EUR", "EUR", "\xE2\x82\xAC", "price: \xE2\x82\xAC"},
        {"single-byte", "Gr\xFC\xDF" "e caf\xE9 \x80\x81", "\xC3\xBC", "ue", "Grue\xDF" "e caf\xE9 \x80\x81"},
        {"CR LF lines", "one\r\ntwo\r\n", "two", "2", "one\r\n2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir::WriteFile(file, c.before);
        Run({file, c.search, c.replacement});
        EXPECT_EQ(c.after, TempDir::ReadFile(file));
    }
    EXPECT_EQ(Lines{}, sink.lines);
}

// All three existing files stay byte for byte. The empty file gives no report, even for an empty
// search text with True. The missing file gives the open report, which also names the element
// lookup.
TEST_F(ReplaceTest, FilesThatCannotBeTakenAreLeftAlone)
{
    const std::string zero("text\0more", 9);
    TempDir::WriteFile(dir / "zero.bin", zero);
    TempDir::WriteFile(dir / "latin.txt", "caf\xE9");
    TempDir::WriteFile(dir / "empty.txt", "");
    Run({dir / "zero.bin", "more", "less"});
    Run({dir / "latin.txt", "caf", "\xE2\x82\xAC"});
    Run({dir / "empty.txt", "", "x", "True"});
    Run({dir / "missing.txt", "a", "b"});
    EXPECT_EQ(zero, TempDir::ReadFile(dir / "zero.bin"));
    EXPECT_EQ("caf\xE9", TempDir::ReadFile(dir / "latin.txt"));
    EXPECT_EQ("", TempDir::ReadFile(dir / "empty.txt"));
    EXPECT_EQ((Lines{"Execute Replace: File holds a zero byte, left unchanged: " + dir / "zero.bin",
                     "Execute Replace: Replacement does not fit the file's encoding, left unchanged: " +
                         dir / "latin.txt",
                     "Execute Replace: Cant open file: " + dir / "missing.txt" +
                         "or find Element with such ID"}),
              sink.lines);
}

// The size limit makes the longer write fail: the old text stays, no other file is left, and one
// report names the file.
TEST_F(ReplaceTest, AFailedWriteLeavesTheFileAsItWas)
{
    TempDir::WriteFile(file, "short");
    {
        ScopedFileSizeLimit limit(16);
        Run({file, "short", "a text much longer than the limit allows"});
    }
    EXPECT_EQ("short", TempDir::ReadFile(file));
    EXPECT_EQ((std::set<std::string>{"file.txt"}), FilesBelow(dir.path()));
    EXPECT_EQ(Lines{"Execute Replace: Cant write to file: " + file}, sink.lines);
}

// The failed first parameter keeps its slot, so the target is empty and the path, x and y are not
// moved up into target and pair. The file stays untouched, and the three reports follow the order
// of making and running.
TEST_F(ReplaceTest, ATargetThatFailedToBeMadeDoesNotShiftTheSearchTextIntoItsPlace)
{
    TempDir::WriteFile(file, "x marks");
    Make(REPLACE_TEXT, {Value(wxS("Gone")), Text(wxString::FromUTF8(file)), Text(wxS("x")), Text(wxS("y"))})
        ->Execute(&actions);
    EXPECT_EQ("x marks", TempDir::ReadFile(file));
    EXPECT_EQ((Lines{"ParameterFactory: Cant find Element: Gone", "Execute Replace: Parameter Not Initialized.",
                     "Execute Replace: Cant open file: or find Element with such ID"}),
              sink.lines);
}
