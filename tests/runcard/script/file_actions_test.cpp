// "CopyFile", "CopyDir", "DeleteFile" and "RenameExtension" on real folders.
#include "file_test_helpers.h"
#include "runcard/script/file_ops.h"
#include "script_fixture.h"
#include "temp_dir.h"

#include <filesystem>

namespace fs = std::filesystem;
using Files = std::set<std::string>;

// Fixture that gives each test a fresh temporary folder, also made the working directory, so
// relative script paths such as "a.txt" resolve inside it and every report holds that folder's
// full path.
class FileActionTest : public ScriptTest {
protected:
    // dir / relative gives the full path as a std::string; it is handed over as UTF-8 so non-ASCII
    // folder names survive.
    wxString Path(const std::string& relative) const { return wxString::FromUTF8(dir / relative); }
    void Write(const std::string& relative, const std::string& bytes) const
    {
        TempDir::WriteFile(dir / relative, bytes);
    }
    std::string Read(const std::string& relative) const { return TempDir::ReadFile(dir / relative); }
    bool Exists(const std::string& relative) const { return fs::exists(dir / relative); }

    // The parameter count is declared before any parameter is added, then each text becomes one
    // Text parameter in the given order, and the action runs against the fixture's action list.
    void Run(ActionType type, std::initializer_list<const char*> texts)
    {
        Action* action = Make(type, {});
        action->SetParameterCount(static_cast<unsigned>(texts.size()));
        for (const char* text : texts)
            action->AddParameter(Text(wxString::FromUTF8(text)));
        action->Execute(&actions);
    }

    // Members are built in declaration order and destroyed in reverse, so the working directory
    // moves into dir only after dir exists and is restored before dir is torn down.
    TempDir dir;
    ScopedCwd cwd{dir.path()};
};

TEST_F(FileActionTest, CopyFileCopiesPairsWithRelativeAndBackslashPaths)
{
    Write("a.txt", "alpha");
    Write("from/b.txt", "beta");
    fs::create_directory(dir / "into");
    // Parameters come in source and destination pairs: backslashes count as slashes, and a
    // destination ending in a separator is a folder, so "from\b.txt" lands as "into/b.txt" under
    // its own name.
    Run(COPY_FILE, {"a.txt", "copy-a.txt", "from\\b.txt", "into\\"});
    EXPECT_EQ("alpha", Read("copy-a.txt"));
    EXPECT_EQ("beta", Read("into/b.txt"));
    EXPECT_EQ(Lines{}, sink.lines);
}

// An optional last parameter decides about an existing destination: if it is missing or "False",
// the old file stays and a failure is reported; "True" replaces it without a report.
TEST_F(FileActionTest, CopyFileFlagDecidesAboutExistingTargets)
{
    const struct {
        const char* name;
        std::vector<const char*> extra;
        const char* expected;
        bool reported;
    } cases[] = {
        {"no flag keeps", {}, "old", true},
        {"False keeps", {"False"}, "old", true},
        {"True overwrites", {"True"}, "new", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from "new" in src.txt and "old" in dst.txt, with no lines left
        // from the case before.
        sink.lines.clear();
        Write("src.txt", "new");
        Write("dst.txt", "old");
        Action* action = Make(COPY_FILE, {});
        action->SetParameterCount(static_cast<unsigned>(2 + c.extra.size()));
        action->AddParameter(Text(wxS("src.txt")));
        action->AddParameter(Text(wxS("dst.txt")));
        for (const char* flag : c.extra)
            action->AddParameter(Text(wxString::FromUTF8(flag)));
        action->Execute(&actions);
        EXPECT_EQ(c.expected, Read("dst.txt"));
        const Lines failure{"Execute CopyFile: Copying failed. From: " + dir / "src.txt" +
                            " To: " + dir / "dst.txt"};
        EXPECT_EQ(c.reported ? failure : Lines{}, sink.lines);
    }
}

TEST_F(FileActionTest, CopyFileRefusesBadParameterCountsAndCopiesOntoItself)
{
    Write("a.txt", "alpha");
    // "maybe" is no flag, so it counts as a third path, and three paths make an odd count.
    Run(COPY_FILE, {"a.txt", "b.txt", "maybe"});
    // "True" is taken as the flag, which leaves a single path with no partner, so the count is
    // wrong again.
    Run(COPY_FILE, {"a.txt", "True"});
    // "./a.txt" resolves to the same full path as "a.txt", so the copy is refused even with
    // overwrite on.
    Run(COPY_FILE, {"a.txt", "./a.txt", "True"});
    Run(COPY_FILE, {"missing.txt", "b.txt"});
    EXPECT_EQ((Lines{"Execute CopyFile Wrong number of parameters. Execution terminated.",
                     "Execute CopyFile Wrong number of parameters. Execution terminated.",
                     "Execute CopyFile: Cant copy a file onto itself: " + dir / "a.txt",
                     "Execute CopyFile: Copying failed. From: " + dir / "missing.txt" + " To: " +
                         dir / "b.txt"}),
              sink.lines);
    // None of the four calls touched the source or created "b.txt".
    EXPECT_EQ("alpha", Read("a.txt"));
    EXPECT_FALSE(Exists("b.txt"));
}

TEST_F(FileActionTest, CopyFileSkipsEmptySlots)
{
    Write("a.txt", "alpha");
    // A last slot without a parameter ends the action; a pair with one is skipped.
    Make(COPY_FILE, {Text(wxS("a.txt")), Text(wxS("b.txt")), Value(wxS("Gone"))})->Execute(&actions);
    EXPECT_FALSE(Exists("b.txt"));
    // The first pair holds the missing slot and is skipped whole, so "b.txt" is not made, while
    // the second pair, a.txt to c.txt, is still copied.
    Make(COPY_FILE, {Value(wxS("Gone")), Text(wxS("b.txt")), Text(wxS("a.txt")), Text(wxS("c.txt"))})
        ->Execute(&actions);
    EXPECT_FALSE(Exists("b.txt"));
    EXPECT_EQ("alpha", Read("c.txt"));
    // Each Value parameter of an unknown element reports once, when it is made, not when the
    // action runs.
    EXPECT_EQ((Lines{"ParameterFactory: Cant find Element: Gone", "ParameterFactory: Cant find Element: Gone"}),
              sink.lines);
}

TEST_F(FileActionTest, CopyFileWildcardTakesMatchingFilesOfThatDirectoryOnly)
{
    Write("src/one.txt", "1");
    Write("src/two.txt", "2");
    Write("src/other.dat", "x");
    Write("src/.hidden.txt", "h");
    Write("src/deeper/three.txt", "3");
    fs::create_directory(dir / "dst");
    // "*" matches only inside "src": "deeper/three.txt" and the dot-file ".hidden.txt" are left
    // out, and "dst" without a slash is still taken as the folder to copy into.
    Run(COPY_FILE, {"src/*.txt", "dst"});
    EXPECT_EQ((Files{"one.txt", "two.txt"}), FilesBelow(dir / "dst"));
    // Each "?" matches exactly one character, so five of them match "other" but not "one" or
    // "two".
    Run(COPY_FILE, {"src/?????.dat", "dst/"});
    EXPECT_EQ((Files{"one.txt", "two.txt", "other.dat"}), FilesBelow(dir / "dst"));
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(FileActionTest, AFailedOverwriteLeavesTheTargetAsItWas)
{
    Write("target.txt", "precious");
    // The kernel's memory file reads with an error from its first byte.
    EXPECT_EQ(runcard::CopyResult::Failed,
              runcard::CopyFileSafely(wxS("/proc/self/mem"), Path("target.txt"), true));
    EXPECT_EQ("precious", Read("target.txt"));
    // The failed copy left no temporary file beside the target.
    EXPECT_EQ((Files{"target.txt"}), FilesBelow(dir.path()));

    Write("big.txt", std::string(4096, 'b'));
    {
        // While limit is in scope, writing the 4096-byte copy fails partway; the target keeps
        // "precious", no partial file stays, and exactly one failure line is reported.
        ScopedFileSizeLimit limit(100);
        Run(COPY_FILE, {"big.txt", "target.txt", "True"});
    }
    EXPECT_EQ("precious", Read("target.txt"));
    EXPECT_EQ((Files{"big.txt", "target.txt"}), FilesBelow(dir.path()));
    EXPECT_EQ(1u, sink.lines.size());
}

// With no flags only the visible files at the top of "src" are copied: ".hidden" and "sub" are
// skipped, and the existing "dst/a.txt" is kept and reported.
TEST_F(FileActionTest, CopyDirWithoutFlagsTakesVisibleTopLevelFilesAndKeepsTargets)
{
    Write("src/a.txt", "a");
    Write("src/.hidden", "h");
    Write("src/sub/b.txt", "b");
    Write("dst/a.txt", "old");
    Run(COPY_DIR, {"src", "dst"});
    EXPECT_EQ((Files{"a.txt"}), FilesBelow(dir / "dst"));
    EXPECT_EQ("old", Read("dst/a.txt"));
    EXPECT_EQ((Lines{"Execute CopyDir: Copying failed. From: " + dir / "src/a.txt" + " To: " +
                     dir / "dst/a.txt"}),
              sink.lines);
}

TEST_F(FileActionTest, CopyDirRecursiveCreatesEveryLevelAndTakesHiddenFiles)
{
    Write("src/a.txt", "a");
    Write("src/.hidden", "h");
    Write("src/sub/b.txt", "b");
    Write("src/sub/deep/.c", "c");
    Write("src/.settings/x", "x");
    Write("new/level/a.txt", "old");
    // A folder link pointing back at "src"; the expected lists hold nothing under "sub/loop", so
    // the copy does not walk through it and cannot recurse forever.
    fs::create_directory_symlink(dir / "src", dir / "src/sub/loop");
    const Files expected{"a.txt", ".hidden", ".settings/x", "sub/b.txt", "sub/deep/.c"};
    const struct {
        const char* source;
        const char* destination;
        const char* target;
    } cases[] = {
        {"src", "new/level", "new/level"},
        {"src/", "other\\deeper", "other/deeper"},
        {"src\\", "third/", "third"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        Run(COPY_DIR, {c.source, c.destination, "True", "True"});
        EXPECT_EQ(expected, FilesBelow(dir / c.target));
        EXPECT_EQ("a", Read(std::string(c.target) + "/a.txt"));
        EXPECT_EQ("c", Read(std::string(c.target) + "/sub/deep/.c"));
    }
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(FileActionTest, CopyDirReportsAMissingSourceAndCopiesOntoItself)
{
    Write("src/a.txt", "a");
    Run(COPY_DIR, {"nowhere", "dst"});
    // Copying a folder onto itself is refused file by file, so "src/a.txt" keeps its content.
    Run(COPY_DIR, {"src", "src", "True"});
    EXPECT_EQ((Lines{"Execute CopyDir: Cant open directory: " + dir / "nowhere",
                     "Execute CopyDir: Cant copy a file onto itself: " + dir / "src/a.txt"}),
              sink.lines);
    EXPECT_EQ("a", Read("src/a.txt"));
}

// A destination that is a symbolic link stays one: the copy replaces the
// file it leads to, through a temporary file in that file's own folder.
TEST_F(FileActionTest, CopiesOntoLinksReplaceTheFilesTheyLeadTo)
{
    Write("new/a.txt", "new a");
    Write("new/b.txt", "new b");
    Write("elsewhere/a.txt", "old a");
    Write("elsewhere/b.txt", "old b");
    fs::create_directory(dir / "copy");
    // The relative link is resolved from the link's own folder "copy", and the one at 207 is
    // absolute; both must still read the same after the copies (215, 216).
    fs::create_symlink("../elsewhere/a.txt", dir / "copy/a.txt");
    fs::create_symlink(dir / "elsewhere/b.txt", dir / "b.txt");
    Run(COPY_FILE, {"new/b.txt", "b.txt", "True"});
    // The single "True" turns on overwrite, so the file behind "copy/a.txt" is replaced, while
    // "copy/b.txt", which did not exist, is made as a plain file.
    Run(COPY_DIR, {"new", "copy", "True"});
    EXPECT_EQ(Lines{}, sink.lines);
    EXPECT_EQ("new a", Read("elsewhere/a.txt"));
    EXPECT_EQ("new b", Read("elsewhere/b.txt"));
    ASSERT_TRUE(fs::is_symlink(dir / "copy/a.txt"));
    ASSERT_TRUE(fs::is_symlink(dir / "b.txt"));
    EXPECT_EQ(fs::path("../elsewhere/a.txt"), fs::read_symlink(dir / "copy/a.txt"));
    EXPECT_EQ(fs::path(dir / "elsewhere/b.txt"), fs::read_symlink(dir / "b.txt"));
    // No temporary file is left; "copy/b.txt" was new and is a plain file.
    EXPECT_EQ((Files{"a.txt", "b.txt"}), FilesBelow(dir / "elsewhere"));
    EXPECT_EQ((Files{"b.txt"}), FilesBelow(dir / "copy"));
    EXPECT_EQ("new b", Read("copy/b.txt"));
}

// A link that leads to no file cannot be written through; writing beside it
// would put a plain file in its place.
TEST_F(FileActionTest, CopiesOntoALinkToNoFileFailAndChangeNothing)
{
    Write("new/a.txt", "new a");
    fs::create_directory(dir / "copy");
    const struct {
        const char* name;
        const char* target;  // of the link "copy/a.txt"
    } links[] = {
        {"dangling", "../elsewhere/a.txt"},
        {"loop", "a.txt"},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.name);
        // The link from the previous case is removed so that each case starts with only its own
        // link.
        fs::remove(dir / "copy/a.txt");
        fs::create_symlink(link.target, dir / "copy/a.txt");
        // With overwrite on or off, each of the three copies gives the same failure and leaves the
        // link as it was.
        for (const bool overwrite : {true, false}) {
            sink.lines.clear();
            const char* flag = overwrite ? "True" : "False";
            Run(COPY_FILE, {"new/a.txt", "copy/a.txt", flag});
            // A folder destination reaches the same link through the source's file name.
            Run(COPY_FILE, {"new/a.txt", "copy/", flag});
            Run(COPY_DIR, {"new", "copy", flag});
            const std::string failure = "Copying failed. From: " + dir / "new/a.txt" + " To: " + dir / "copy/a.txt";
            EXPECT_EQ((Lines{"Execute CopyFile: " + failure, "Execute CopyFile: " + failure,
                             "Execute CopyDir: " + failure}),
                      sink.lines);
            ASSERT_TRUE(fs::is_symlink(dir / "copy/a.txt"));
            EXPECT_EQ(fs::path(link.target), fs::read_symlink(dir / "copy/a.txt"));
            // Nothing beside the link either (no temporary file left).
            Files names;
            for (const auto& entry : fs::directory_iterator(dir / "copy"))
                names.insert(entry.path().filename().string());
            EXPECT_EQ(Files{"a.txt"}, names);
            // The missing folder that the dangling link names is never created.
            EXPECT_FALSE(Exists("elsewhere"));
        }
    }
}

TEST_F(FileActionTest, DeleteFileDeletesEachFileAndReportsFailures)
{
    Write("a.txt", "a");
    Write("b.txt", "b");
    fs::create_directory(dir / "folder");
    // Failures do not stop the list: "b.txt" after them is still deleted, while the missing file
    // and the folder are each reported and left alone.
    Run(DELETE_FILE, {"a.txt", "missing.txt", "folder", "b.txt"});
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_FALSE(Exists("b.txt"));
    EXPECT_TRUE(Exists("folder"));
    EXPECT_EQ((Lines{"Execute DeleteFile: Deleting failed. File: " + dir / "missing.txt",
                     "Execute DeleteFile: Deleting failed. File: " + dir / "folder"}),
              sink.lines);
}

TEST_F(FileActionTest, RenameExtensionWalksTheWholeTree)
{
    Write("data/a.txt", "a");
    Write("data/.b.txt", "b");
    Write("data/sub/c.txt", "c");
    Write("data/sub/c.bak", "old c");
    Write("data/keep.txt.gz", "k");
    Write("outside.txt", "o");
    // The walk covers subfolders and dot-files but only renames a final extension that matches
    // exactly, so "keep.txt.gz" stays and the renamed "c.txt" replaces the existing "sub/c.bak"
    // ("c" is read back).
    Run(RENAME_EXTENSION, {"data", "txt", "bak"});
    EXPECT_EQ((Files{"a.bak", ".b.bak", "sub/c.bak", "keep.txt.gz"}), FilesBelow(dir / "data"));
    EXPECT_EQ("c", Read("data/sub/c.bak"));
    EXPECT_TRUE(Exists("outside.txt"));

    // An empty new extension removes the dot too, so "c.bak" becomes "c"; the folder may be given
    // with a backslash.
    Run(RENAME_EXTENSION, {"data\\sub", "bak", ""});
    EXPECT_EQ((Files{"a.bak", ".b.bak", "sub/c", "keep.txt.gz"}), FilesBelow(dir / "data"));
    Run(RENAME_EXTENSION, {"nowhere", "txt", "bak"});
    // This report names the path as it was given, not the full path, and it is the only line from
    // the three runs.
    EXPECT_EQ(Lines{"Execute RenameExtension: Cant open direcotry: nowhere"}, sink.lines);
}
