// The safe writer: the old file survives every failed save.
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "levyscope/data/binary_file.h"
#include "temp_dir.h"

namespace {

size_t FilesIn(const std::string& folder)
{
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++n;
    }
    return n;
}

TEST(AtomicFileWriter, ReplacesTheTargetOnlyOnCommit)
{
    TempDir dir;
    TempDir::WriteFile(dir / "data.bin", "old contents");
    {
        AtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(dir / "data.bin"));
        writer.WriteU8(7);
        writer.WriteU16(0x1234);
        writer.WriteField("abc", 5);
        EXPECT_EQ("old contents", TempDir::ReadFile(dir / "data.bin"));
        ASSERT_TRUE(writer.Commit());
    }
    EXPECT_EQ(std::string("\x07\x34\x12" "abc\0\0", 8), TempDir::ReadFile(dir / "data.bin"));
    EXPECT_EQ(1u, FilesIn(dir.path()));  // no temporary left behind
}

TEST(AtomicFileWriter, AbandonedWriteLeavesOldFileAndNoTemporary)
{
    TempDir dir;
    TempDir::WriteFile(dir / "data.bin", "old contents");
    {
        AtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(dir / "data.bin"));
        writer.Write("new", 3);
    }
    EXPECT_EQ("old contents", TempDir::ReadFile(dir / "data.bin"));
    EXPECT_EQ(1u, FilesIn(dir.path()));
}

// A write that fails half-way (here: the process's file size limit, which
// makes write() fail with EFBIG as a full disk would with ENOSPC).
TEST(AtomicFileWriter, FailedWriteFailsTheCommitAndKeepsTheOldFile)
{
    TempDir dir;
    TempDir::WriteFile(dir / "data.bin", "old contents");

    struct rlimit old;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));

    AtomicFileWriter writer;
    const bool opened = writer.Open(dir / "data.bin");
    writer.Write(std::string(200000, 'x').data(), 200000);
    const bool committed = writer.Commit();

    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(opened);
    EXPECT_FALSE(committed);
    EXPECT_EQ("old contents", TempDir::ReadFile(dir / "data.bin"));
    EXPECT_EQ(1u, FilesIn(dir.path()));
}

TEST(AtomicFileWriter, TargetInAMissingFolderCannotBeOpened)
{
    TempDir dir;
    AtomicFileWriter writer;
    EXPECT_FALSE(writer.Open(dir / "missing/data.bin"));
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(writer.Commit());
}

TEST(AtomicFileWriter, KeepsTheModeOfTheFileItReplaces)
{
    TempDir dir;
    TempDir::WriteFile(dir / "data.bin", "old");
    chmod((dir / "data.bin").c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(dir / "data.bin", "new"));
    struct stat st;
    ASSERT_EQ(0, stat((dir / "data.bin").c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 0777);
}

// A save whose file is a symbolic link (say, linked into the game's data
// folder) replaces the file the link leads to and keeps the link; an
// abandoned save changes nothing there either.
struct Link {
    const char* path;   // in the test folder
    std::string target; // as stored in the link; "@" stands for the test folder
};

void MakeLinks(const TempDir& dir, const std::vector<Link>& links)
{
    for (const Link& link : links) {
        std::string target = link.target;
        if (!target.empty() && target[0] == '@')
            target = dir.path() + target.substr(1);
        std::filesystem::create_symlink(target, dir / link.path);
    }
}

void ExpectLinksKept(const TempDir& dir, const std::vector<Link>& links)
{
    for (const Link& link : links) {
        const std::string path = dir / link.path;
        ASSERT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(path))) << link.path;
        std::string target = link.target;
        if (!target.empty() && target[0] == '@')
            target = dir.path() + target.substr(1);
        EXPECT_EQ(target, std::filesystem::read_symlink(path).string()) << link.path;
    }
}

TEST(AtomicFileWriter, WritesThroughSymbolicLinks)
{
    struct Case {
        const char* name;
        std::vector<Link> links; // the first is the path saved to
        const char* written;     // the file that gets the new content
        bool existed;
    };
    const Case cases[] = {
        {"into another folder", {{"work/data.bin", "@/game/data.bin"}}, "game/data.bin", true},
        {"relative", {{"work/data.bin", "../game/data.bin"}}, "game/data.bin", true},
        // A relative hop counts from the folder of the link that holds it.
        {"chain", {{"work/data.bin", "@/mid/hop.bin"}, {"mid/hop.bin", "../game/data.bin"}}, "game/data.bin", true},
        {"chain of three",
         {{"work/data.bin", "../mid/hop.bin"}, {"mid/hop.bin", "hop2.bin"}, {"mid/hop2.bin", "@/game/data.bin"}},
         "game/data.bin",
         true},
        // As writing through the link would, the save creates the file.
        {"dangling, its folder there", {{"work/data.bin", "../game/new.bin"}}, "game/new.bin", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (const char* folder : {"work", "game", "mid"})
            std::filesystem::create_directory(dir / folder);
        if (c.existed) {
            TempDir::WriteFile(dir / c.written, "old contents");
            chmod((dir / c.written).c_str(), 0640);
        }
        MakeLinks(dir, c.links);
        const size_t files = FilesIn(dir / "work") + FilesIn(dir / "game") + FilesIn(dir / "mid");
        {
            AtomicFileWriter abandoned;
            ASSERT_TRUE(abandoned.Open(dir / "work/data.bin"));
            abandoned.Write("new", 3);
        }
        ExpectLinksKept(dir, c.links);
        EXPECT_EQ(c.existed, std::filesystem::exists(dir / c.written));
        if (c.existed)
            EXPECT_EQ("old contents", TempDir::ReadFile(dir / c.written));

        ASSERT_TRUE(WriteFileAtomically(dir / "work/data.bin", "new contents"));
        ExpectLinksKept(dir, c.links);
        EXPECT_EQ("new contents", TempDir::ReadFile(dir / c.written));
        EXPECT_EQ("new contents", TempDir::ReadFile(dir / "work/data.bin"));
        struct stat st;
        ASSERT_EQ(0, stat((dir / c.written).c_str(), &st));
        if (c.existed)
            EXPECT_EQ(0640u, st.st_mode & 0777);
        // No temporary file left anywhere; a new file is the one addition.
        EXPECT_EQ(files + (c.existed ? 0 : 1), FilesIn(dir / "work") + FilesIn(dir / "game") + FilesIn(dir / "mid"));
    }
}

// A link that leads into a folder that does not exist, or round in a loop,
// cannot be saved to (as opening it could not): nothing is created and the
// links stay.
TEST(AtomicFileWriter, LinksThatLeadNowhereCannotBeOpened)
{
    struct Case {
        const char* name;
        std::vector<Link> links;
    };
    const Case cases[] = {
        {"into a missing folder", {{"work/data.bin", "../missing/data.bin"}}},
        {"to itself", {{"work/data.bin", "data.bin"}}},
        {"loop of two", {{"work/data.bin", "other.bin"}, {"work/other.bin", "data.bin"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::filesystem::create_directory(dir / "work");
        MakeLinks(dir, c.links);
        AtomicFileWriter writer;
        EXPECT_FALSE(writer.Open(dir / "work/data.bin"));
        EXPECT_FALSE(writer.Commit());
        EXPECT_FALSE(WriteFileAtomically(dir / "work/data.bin", "new"));
        ExpectLinksKept(dir, c.links);
        EXPECT_EQ(c.links.size(), FilesIn(dir / "work"));
        EXPECT_EQ(1u, FilesIn(dir.path()));
    }
}

TEST(BinaryReader, FieldsStopAtZeroAndNeedTheirFullWidth)
{
    BinaryReader in;
    in.OpenBytes(std::string("ab\0cd" "efgh" "\x34\x12", 11));
    std::string field;
    ASSERT_TRUE(in.ReadField(5, field));
    EXPECT_EQ("ab", field);
    ASSERT_TRUE(in.ReadField(4, field));
    EXPECT_EQ("efgh", field);
    uint16_t value;
    ASSERT_TRUE(in.ReadU16(value));
    EXPECT_EQ(0x1234, value);
    uint8_t byte;
    EXPECT_FALSE(in.ReadU8(byte));

    BinaryReader shortField;
    shortField.OpenBytes("abc");
    EXPECT_FALSE(shortField.ReadField(4, field));
}

} // namespace
