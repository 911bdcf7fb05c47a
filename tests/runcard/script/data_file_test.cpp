// "SaveData" and "LoadData" against golden bytes written from the element
// data file format, round trips, and damaged or unwritable files.
#include "file_test_helpers.h"
#include "runcard/elements/simple_string.h"
#include "script_fixture.h"
#include "temp_dir.h"

#include <filesystem>

namespace {

// Bytes from a list of numbers and characters.
std::string Bytes(std::initializer_list<int> values)
{
    // Each int is narrowed to a char, so values from 128 to 255, such as 0xD0, become the byte
    // with that value.
    std::string bytes;
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

// The record of an element "AB" with the values "x" and "yz" and the
// current value "cv": 19 bytes.
const std::string kRecordAB = Bytes({19, 0, 0, 0, 2, 0, 'A', 'B', 1, 0, 'x', 2, 0, 'y', 'z', 2, 0, 'c', 'v'});
// The record of a string "S" holding "hi": its one value, then the same as
// the current value.
const std::string kRecordS = Bytes({15, 0, 0, 0, 1, 0, 'S', 2, 0, 'h', 'i', 2, 0, 'h', 'i'});

} // namespace

// S is registered before AB. A save with no IDs listed writes records in this order.
class DataFileTest : public ScriptTest {
protected:
    DataFileTest()
    {
        s.SetValue(wxS("hi"));
        ab.AddValue(wxS("x"));
        ab.AddValue(wxS("yz"));
        ab.SetValue(wxS("cv"));
        data.AddElement(&s);
        data.AddElement(&ab);
    }

    // The first parameter is the file name and the rest are element IDs, so the slot count is one
    // more than the number of IDs.
    void Save(std::initializer_list<const char*> ids, const std::string& name)
    {
        Action* action = Make(SAVE_DATA, {});
        action->SetParameterCount(static_cast<unsigned>(1 + ids.size()));
        action->AddParameter(Text(wxString::FromUTF8(name)));
        for (const char* id : ids)
            action->AddParameter(Text(wxString::FromUTF8(id)));
        action->Execute(&actions);
    }
    void Load(const std::string& name) { Make(LOAD_DATA, {Text(wxString::FromUTF8(name))})->Execute(&actions); }
    // Copies the values into a vector so EXPECT_EQ can compare and print them.
    std::vector<wxString> Values(DataInterface& element)
    {
        const wxArrayString values = element.GetValues();
        return std::vector<wxString>(values.begin(), values.end());
    }

    TempDir dir;
    // The path depends on dir, which is declared first and is therefore constructed first.
    // Reordering these members would build the path from a directory that does not exist yet.
    const std::string file = dir / "values.dat";
    SimpleString s{wxS("S")};
    TestValue ab{wxS("AB")};
};

TEST_F(DataFileTest, SaveWritesOneRecordPerElementInRegistrationOrder)
{
    // With no IDs listed, every registered element is saved.
    Save({}, file);
    EXPECT_EQ(kRecordS + kRecordAB, TempDir::ReadFile(file));
    // Listed IDs choose the elements, not the order.
    Save({"AB", "Missing", "S"}, file);
    // The missing ID is reported and the known elements are still saved. They keep registration
    // order even though the list puts AB first.
    EXPECT_EQ(kRecordS + kRecordAB, TempDir::ReadFile(file));
    Save({"AB"}, file);
    EXPECT_EQ(kRecordAB, TempDir::ReadFile(file));
    EXPECT_EQ(Lines{"Execute SaveToFile: Cant find Element with ID: Missing"}, sink.lines);
}

TEST_F(DataFileTest, SaveWithoutAFileNameOnlyReportsUnknownIDs)
{
    // An empty file name writes nothing, yet unknown IDs are still reported.
    Save({"Missing"}, "");
    EXPECT_EQ(Lines{"Execute SaveToFile: Cant find Element with ID: Missing"}, sink.lines);
    EXPECT_EQ(std::set<std::string>{}, FilesBelow(dir.path()));
}

TEST_F(DataFileTest, SaveWithoutElementsWritesAnEmptyFile)
{
    // A data registry with no elements, which still produces a file of zero bytes.
    DataHandler none;
    ActionHandler context;
    context.SetDataHandler(&none);
    context.SetErrorInterface(&sink);
    Make(SAVE_DATA, {Text(wxString::FromUTF8(file))})->Execute(&context);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ("", TempDir::ReadFile(file));
}

// A text whose characters all fit in one byte each is written so, as it
// always was; any other text as UTF-8. Loading gives every text back.
TEST_F(DataFileTest, TextsAreSingleBytesWhereTheyFitElseUtf8AndComeBackAsSaved)
{
    const struct {
        const char* name;
        const char* text;  // UTF-8
        std::string bytes;
    } cases[] = {
        {"ASCII", "hi", "hi"},
        {"Latin-1", "caf\xC3\xA9 \xC3\xBF", "caf\xE9 \xFF"},
        {"euro sign", "5 \xE2\x82\xAC", "5 \xE2\x82\xAC"},
        {"Cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
        {"mixed", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"beyond 16 bits", "\xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E"},
        // Two Latin-1 characters whose single bytes would read as one UTF-8
        // character.
        {"Latin-1 shaped like UTF-8", "\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString text = wxString::FromUTF8(c.text);
        s.SetValue(text);
        Save({"S"}, file);
        // Every case's text is shorter than 128 bytes, so its length fits in the low byte. For
        // "hi", n is 2 and the record length is 7 + 2 * (2 + 2) = 15, which matches kRecordS.
        const char n = static_cast<char>(c.bytes.size());
        EXPECT_EQ(Bytes({7 + 2 * (2 + n), 0, 0, 0, 1, 0, 'S'}) + Bytes({n, 0}) + c.bytes + Bytes({n, 0}) + c.bytes,
                  TempDir::ReadFile(file));
        s.SetValue(wxS("changed"));
        // The value is changed first so that only a working load can bring the saved text back.
        Load(file);
        EXPECT_EQ(std::vector<wxString>{text}, Values(s));
        EXPECT_EQ(text, s.GetValue());
    }
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(DataFileTest, IdsBeyondLatin1FindTheirElementAgain)
{
    SimpleString named(wxString::FromUTF8("\xD0\x98\xD0\xBC\xD1\x8F"));
    named.SetValue(wxS("v"));
    data.AddElement(&named);
    // The ID is written as UTF-8, and the load must match it back to the element.
    Save({"\xD0\x98\xD0\xBC\xD1\x8F"}, file);
    EXPECT_EQ(Bytes({18, 0, 0, 0, 6, 0, 0xD0, 0x98, 0xD0, 0xBC, 0xD1, 0x8F, 1, 0, 'v', 1, 0, 'v'}),
              TempDir::ReadFile(file));
    named.SetValue(wxS("changed"));
    Load(file);
    EXPECT_EQ(wxS("v"), named.GetValue());
    EXPECT_EQ(Lines{}, sink.lines);
}

// The 65535-byte limit counts the bytes written, not the characters.
TEST_F(DataFileTest, TheLengthLimitCountsEncodedBytes)
{
    const wxString euro = wxString::FromUTF8("\xE2\x82\xAC");
    SimpleString fits(wxS("Fits"));
    // A euro sign takes three UTF-8 bytes, so 21845 of them come to exactly 65535 bytes, while
    // 21846 come to 65538 and go over the limit.
    fits.SetValue(wxString(euro[0], 21845));  // 65535 bytes
    SimpleString huge(wxS("Huge"));
    huge.SetValue(wxString(euro[0], 21846));  // 65538 bytes
    data.AddElement(&fits);
    data.AddElement(&huge);
    Save({"Fits", "Huge"}, file);
    // Only Fits is written. Its record has four bytes of record length, a two-byte ID length and
    // the four bytes of "Fits", then its one value and the current value, each with a two-byte
    // length.
    EXPECT_EQ(size_t(4 + 2 + 4 + 2 * (2 + 65535)), TempDir::ReadFile(file).size());
    EXPECT_EQ(Lines{"Execute SaveToFile: Element Huge not saved: a text is longer than 65535 bytes."}, sink.lines);
    fits.SetValue(wxString());
    Load(file);
    EXPECT_EQ(wxString(euro[0], 21845), fits.GetValue());
}

TEST_F(DataFileTest, LoadRestoresValuesAndCurrentValue)
{
    // AB comes before S in the file, so loading follows file order rather than registration order.
    TempDir::WriteFile(file, kRecordAB + kRecordS);
    s.SetValue(wxS("changed"));
    // AB's values are changed to "other" before the load. The load must replace the list, not add
    // to it.
    ab.ClearValues();
    ab.AddValue(wxS("other"));
    Load(file);
    EXPECT_EQ((std::vector<wxString>{wxS("x"), wxS("yz")}), Values(ab));
    EXPECT_EQ(wxS("cv"), ab.GetValue());
    EXPECT_EQ(wxS("hi"), s.GetValue());
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(DataFileTest, LoadHandlesRecordsOfEveryShape)
{
    const struct {
        const char* name;
        std::string bytes;
        std::vector<wxString> values;
        const char* current;
        Lines reports;
    } cases[] = {
        {"only a current value", Bytes({10, 0, 0, 0, 2, 0, 'A', 'B', 0, 0}), {}, "", {}},
        {"current value alone", Bytes({12, 0, 0, 0, 2, 0, 'A', 'B', 2, 0, 'n', 'w'}), {}, "nw", {}},
        {"ID ends at a zero byte", Bytes({14, 0, 0, 0, 4, 0, 'A', 'B', 0, 'Z', 2, 0, 'o', 'k'}), {}, "ok", {}},
        {"other elements are skipped",
         Bytes({11, 0, 0, 0, 1, 0, 'Q', 2, 0, 'q', 'q'}) + Bytes({12, 0, 0, 0, 2, 0, 'A', 'B', 2, 0, 'g', 'o'}),
         {}, "go", {"Execute LoadFromFile: Cant find Element:Q"}},
        {"empty file", "", {wxS("x"), wxS("yz")}, "cv", {"Execute LoadFromFile: Cant find Element:"}},
        {"cut inside the texts", kRecordAB.substr(0, 12), {wxS("x"), wxS("yz")}, "cv",
         {"Execute LoadFromFile: File ends inside a record, load stopped: FILE"}},
        {"cut inside the header", kRecordS + kRecordAB.substr(0, 3), {wxS("x"), wxS("yz")}, "cv",
         {"Execute LoadFromFile: File ends inside a record, load stopped: FILE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.lines.clear();
        // Restores AB before every case, since an earlier case may have changed it.
        ab.ClearValues();
        ab.AddValue(wxS("x"));
        ab.AddValue(wxS("yz"));
        ab.SetValue(wxS("cv"));
        TempDir::WriteFile(file, c.bytes);
        Load(file);
        EXPECT_EQ(c.values, Values(ab));
        EXPECT_EQ(wxString::FromUTF8(c.current), ab.GetValue());
        Lines expected;
        // "FILE" in a report stands for the test's file path, which is only known at run time and
        // is filled in here.
        for (std::string line : c.reports) {
            if (line.find("FILE") != std::string::npos)
                line.replace(line.find("FILE"), 4, file);
            expected.push_back(line);
        }
        EXPECT_EQ(expected, sink.lines);
    }
}

TEST_F(DataFileTest, LoadReportsAFileThatCannotBeOpened)
{
    Load(dir / "missing.dat");
    // The report holds the full path of the file that could not be opened.
    EXPECT_EQ(Lines{"Execute LoadFromFile: Cant open file: " + dir / "missing.dat" + " for reading."}, sink.lines);
}

TEST_F(DataFileTest, SaveAndLoadGiveEveryValueBack)
{
    TestValue empty(wxS("Empty")), odd(wxS("Odd"));
    // Passing the length keeps the NUL at index 3, so the value is ten characters long and must
    // come back whole.
    odd.AddValue(wxString(L"nul\0inside", 10));
    odd.AddValue(wxString());
    odd.AddValue(wxString::FromUTF8("\xC3\xBF\xC2\x80"));
    // The current value is saved as typed, so "$n" is not turned into a newline.
    odd.SetValue(wxS("$n as typed"));
    data.AddElement(&empty);
    data.AddElement(&odd);
    Save({}, file);
    // Junk values are put in place so that the load has to replace them. Empty must end with no
    // values at all.
    for (TestValue* element : {&empty, &odd, &ab}) {
        element->ClearValues();
        element->AddValue(wxS("junk"));
    }
    s.SetValue(wxString());
    Load(file);
    EXPECT_EQ((std::vector<wxString>{wxString(L"nul\0inside", 10), wxString(), wxString::FromUTF8("\xC3\xBF\xC2\x80")}),
              Values(odd));
    EXPECT_EQ(wxS("$n as typed"), odd.GetValue());
    EXPECT_EQ(std::vector<wxString>{}, Values(empty));
    EXPECT_EQ(wxS(""), empty.GetValue());
    EXPECT_EQ((std::vector<wxString>{wxS("x"), wxS("yz")}), Values(ab));
    EXPECT_EQ(wxS("hi"), s.GetValue());
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(DataFileTest, ATextTooLongForTheFormatLeavesItsElementOut)
{
    // Huge holds 65536 single-byte characters, one more than the limit allows, while Fits holds
    // exactly 65535.
    SimpleString huge(wxS("Huge"));
    huge.SetValue(wxString(L'h', 65536));
    SimpleString fits(wxS("Fits"));
    fits.SetValue(wxString(L'f', 65535));
    data.AddElement(&huge);
    data.AddElement(&fits);
    Save({}, file);
    const std::string bytes = TempDir::ReadFile(file);
    const size_t fitsRecord = 4 + 2 + 4 + 2 * (2 + 65535);
    // Huge is left out entirely and reported, and the elements registered after it are still
    // saved.
    EXPECT_EQ(kRecordS.size() + kRecordAB.size() + fitsRecord, bytes.size());
    EXPECT_EQ(Lines{"Execute SaveToFile: Element Huge not saved: a text is longer than 65535 bytes."}, sink.lines);
}

TEST_F(DataFileTest, AFailedSaveLeavesTheOldFile)
{
    TempDir::WriteFile(file, "old contents");
    {
        // While the limit object is alive, the save is expected to fail with a write error. The
        // old contents must survive and no other file may be left behind, as FilesBelow checks.
        ScopedFileSizeLimit limit(20);
        Save({}, file);
    }
    EXPECT_EQ("old contents", TempDir::ReadFile(file));
    EXPECT_EQ((std::set<std::string>{"values.dat"}), FilesBelow(dir.path()));
    EXPECT_EQ(Lines{"Execute SaveToFile: Cant write to file: " + file}, sink.lines);

    sink.lines.clear();
    // A folder that does not exist makes the open fail, which is reported differently from a
    // failed write.
    Save({}, dir / "no/such/folder/values.dat");
    EXPECT_EQ(Lines{"Execute SaveToFile: Cant open file: " + dir / "no/such/folder/values.dat" + " for writing."},
              sink.lines);
}
