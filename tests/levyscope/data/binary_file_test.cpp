// The safe writer: the old file survives every failed save.
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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
