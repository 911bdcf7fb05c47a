// The edit lock and data version in table `versionControl`, against the real
// server: who may take and give back the lock, that a race for it has exactly
// one winner, that names compare byte for byte, and that the version is only
// reported stored when it is.
#include <gtest/gtest.h>

#include "levyscope/db/database.h"
#include "levyscope/db/text.h"
#include "levyscope/mercenary/edit_lock.h"
#include "test_database.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;
using R = EditLock::Result;

class EditLockTest : public DatabaseTest {
protected:
    // The table as the demo data and the shared databases make it: text
    // columns in a collation that ignores case and trailing blanks.
    void SetRow(const std::string& user, const std::string& version)
    {
        Exec("DROP TABLE IF EXISTS versionControl; CREATE TABLE versionControl (`user` VARCHAR(64) NOT NULL "
             "DEFAULT '', `version` VARCHAR(32) NOT NULL DEFAULT '0') DEFAULT CHARSET=latin1; INSERT INTO "
             "versionControl VALUES ('" +
             EscapeWithoutConnection(user) + "', '" + version + "')");
    }
    Rows Row() { return Select("SELECT * FROM versionControl"); }
};

TEST(VersionNumbers, LeadingDigitsCount)
{
    struct Case {
        const char* text;
        uint64_t number;
    };
    const Case cases[] = {{"0", 0},      {"1", 1},       {"42", 42},  {"7abc", 7},
                          {"abc", 0},    {"", 0},        {" 5", 0},   {"-3", 0},
                          {"007", 7},    {"99999999999999999999999", UINT64_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(c.number, VersionNumber(wxString::FromUTF8(c.text))) << c.text;
    EXPECT_EQ("18446744073709551615", VersionText(UINT64_MAX).utf8_string());
}

TEST_F(EditLockTest, TablesOfAnotherShapeFailEveryOperation)
{
    const char* const setups[] = {
        "",
        "CREATE TABLE versionControl (`user` VARCHAR(64), `version` VARCHAR(32))",
        "CREATE TABLE versionControl (`user` VARCHAR(64), `version` VARCHAR(32)); "
        "INSERT INTO versionControl VALUES ('', '1'), ('', '2')",
        "CREATE TABLE versionControl (`user` VARCHAR(64), `version` VARCHAR(32), extra INT); "
        "INSERT INTO versionControl VALUES ('', '1', 0)",
        "CREATE TABLE versionControl (`user` VARCHAR(64)); INSERT INTO versionControl VALUES ('')",
    };
    const EditLock lock(wxS("me"));
    for (const char* setup : setups) {
        SCOPED_TRACE(setup);
        Exec("DROP TABLE IF EXISTS versionControl");
        if (*setup)
            Exec(setup);
        VersionRow row;
        EXPECT_FALSE(ReadVersionRow(row));
        EXPECT_EQ(R::Failed, lock.Check().result);
        EXPECT_EQ(R::Failed, lock.Acquire().result);
        EXPECT_EQ(R::Failed, lock.Release().result);
        EXPECT_EQ(R::Failed, lock.ReleaseWithVersion(wxS("5")).result);
    }
    // Nothing was written into the two-row table.
    Exec("DROP TABLE IF EXISTS versionControl; CREATE TABLE versionControl (`user` VARCHAR(64), `version` "
         "VARCHAR(32)); INSERT INTO versionControl VALUES ('', '1'), ('', '2')");
    lock.Acquire();
    EXPECT_EQ((Rows{{"", "1"}, {"", "2"}}), Row());
}

TEST_F(EditLockTest, TakingAndGivingBack)
{
    const EditLock me(wxS("me"));
    SetRow("", "3");
    VersionRow row;
    ASSERT_TRUE(ReadVersionRow(row));
    EXPECT_EQ("3", row.version.utf8_string());
    EXPECT_EQ(R::Done, me.Check().result);

    EXPECT_EQ(R::Done, me.Acquire().result);
    EXPECT_EQ((Rows{{"me", "3"}}), Row());
    // Taking it again while holding it keeps it.
    EXPECT_EQ(R::Done, me.Acquire().result);
    EXPECT_EQ(R::Done, me.Check().result);
    EXPECT_EQ((Rows{{"me", "3"}}), Row());

    EXPECT_EQ(R::Done, me.Release().result);
    EXPECT_EQ((Rows{{"", "3"}}), Row());
    // A free lock stays free.
    EXPECT_EQ(R::Done, me.Release().result);
    EXPECT_EQ((Rows{{"", "3"}}), Row());

    EXPECT_EQ(R::Done, me.Acquire().result);
    EXPECT_EQ(R::Done, me.ReleaseWithVersion(wxS("4")).result);
    EXPECT_EQ((Rows{{"", "4"}}), Row());
    // Storing a version while the lock is free (this program lost it to
    // nobody) stores it too.
    EXPECT_EQ(R::Done, me.ReleaseWithVersion(wxS("5")).result);
    EXPECT_EQ((Rows{{"", "5"}}), Row());
}

TEST_F(EditLockTest, AnotherHoldersLockIsNeitherTakenNorFreed)
{
    const EditLock me(wxS("me"));
    SetRow("someone", "3");
    for (const EditLock::Answer& answer :
         {me.Check(), me.Acquire(), me.Take(), me.Release(), me.ReleaseWithVersion(wxS("4"))}) {
        EXPECT_EQ(R::HeldByOther, answer.result);
        EXPECT_EQ("someone", answer.holder.utf8_string());
    }
    EXPECT_EQ((Rows{{"someone", "3"}}), Row());
}

// Two programs that both found the lock free a moment ago: only the first
// to take it holds it; the second learns who does and writes nothing.
TEST_F(EditLockTest, ARaceForTheLockHasOneWinner)
{
    const EditLock first(wxS("first")), second(wxS("second"));
    SetRow("", "1");
    ASSERT_EQ(R::Done, first.Check().result);
    ASSERT_EQ(R::Done, second.Check().result);

    EXPECT_EQ(R::Done, first.Take().result);
    const EditLock::Answer lost = second.Take();
    EXPECT_EQ(R::HeldByOther, lost.result);
    EXPECT_EQ("first", lost.holder.utf8_string());
    EXPECT_EQ((Rows{{"first", "1"}}), Row());

    // The loser's giving back does not free the winner's lock.
    EXPECT_EQ(R::HeldByOther, second.Release().result);
    EXPECT_EQ((Rows{{"first", "1"}}), Row());
}

// The table's collation calls "Me", "me " and "me" equal; the lock must not.
// Names with quotes and backslashes are stored and compared unchanged.
TEST_F(EditLockTest, NamesCompareByteForByte)
{
    struct Case {
        const char* stored; // the holder's name in the table (ISO-8859-1 bytes)
        const char* me;
        bool mine;
    };
    const Case cases[] = {
        {"Me", "me", false},
        {"me ", "me", false},
        {"me", "me ", false},
        {"O'Neil\\x", "O'Neil\\x", true},
        {"O'Neil", "O'Neil\\x", false},
        {"\xE9mile", "\xE9mile", true},
        {"\xE9mile", "\xC9mile", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const EditLock lock(wxString(c.me, wxConvISO8859_1));
        SetRow(c.stored, "1");
        ASSERT_EQ(c.stored, Row()[0][0]);
        EXPECT_EQ(c.mine ? R::Done : R::HeldByOther, lock.Check().result);
        EXPECT_EQ(c.mine ? R::Done : R::HeldByOther, lock.Acquire().result);
        EXPECT_EQ(c.stored, Row()[0][0]);
        EXPECT_EQ(c.mine ? R::Done : R::HeldByOther, lock.Release().result);
        EXPECT_EQ(c.mine ? "" : c.stored, Row()[0][0]);

        // Taken from free, the name is stored as it is.
        SetRow("", "1");
        ASSERT_EQ(R::Done, lock.Acquire().result);
        EXPECT_EQ(c.me, Row()[0][0]);
        EXPECT_EQ(R::Done, lock.ReleaseWithVersion(wxS("2")).result);
        EXPECT_EQ((Rows{{"", "2"}}), Row());
    }
}

// An export may write only over what this program loaded, and never while
// another program holds the lock.
TEST_F(EditLockTest, BeforeAnExport)
{
    struct Case {
        const char* user;
        const char* version;
        R result;
    };
    const Case cases[] = {
        {"", "3", R::Done},          {"me", "3", R::Done},          {"", "2", R::Done},
        {"", "4", R::NewerVersion},  {"me", "10", R::NewerVersion}, {"someone", "3", R::HeldByOther},
    };
    const EditLock me(wxS("me"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.version);
        SetRow(c.user, c.version);
        const EditLock::Answer answer = me.BeforeExport(wxS("3"));
        EXPECT_EQ(c.result, answer.result);
        EXPECT_EQ(c.version, answer.version.utf8_string());
        EXPECT_EQ((Rows{{c.user, c.version}}), Row());
    }
    Exec("DROP TABLE versionControl");
    EXPECT_EQ(R::Failed, me.BeforeExport(wxS("3")).result);
}

// The lock taken for an export: only after the reads found nothing in the
// way, so a refused export leaves the row as it was.
TEST_F(EditLockTest, TakingTheLockForAnExport)
{
    struct Case {
        const char* user;
        const char* version;
        R result;
        const char* userAfter;
    };
    const Case cases[] = {
        {"", "3", R::Done, "me"},
        {"me", "3", R::Done, "me"},
        {"", "2", R::Done, "me"},
        {"", "4", R::NewerVersion, ""},
        {"me", "10", R::NewerVersion, "me"},
        {"someone", "3", R::HeldByOther, "someone"},
    };
    const EditLock me(wxS("me"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.version);
        SetRow(c.user, c.version);
        const EditLock::Answer answer = me.TakeForExport(wxS("3"));
        EXPECT_EQ(c.result, answer.result);
        EXPECT_EQ(c.version, answer.version.utf8_string());
        EXPECT_EQ((Rows{{c.userAfter, c.version}}), Row());
    }
    Exec("DROP TABLE versionControl");
    EXPECT_EQ(R::Failed, me.TakeForExport(wxS("3")).result);
}

// A name with characters beyond the table's single bytes would be stored as
// another name ("?-editor"), which its program could never free: nothing
// that takes the lock or stores a version writes it. Giving back never
// touches the lock of the program whose name it would be stored as.
TEST_F(EditLockTest, NamesTheTableCannotStoreAreNeverWritten)
{
    for (const char* name : {"\xC5\x81-editor", "editor\xE2\x82\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"}) {
        const EditLock lock(wxString::FromUTF8(name));
        SCOPED_TRACE(TextToBytes(lock.Owner()));
        SetRow("", "1");
        EXPECT_EQ(R::Done, lock.Check().result);
        for (const EditLock::Answer& answer :
             {lock.Take(), lock.Acquire(), lock.TakeForExport(wxS("1")), lock.ReleaseWithVersion(wxS("2"))})
            EXPECT_EQ(R::NameNotStorable, answer.result);
        EXPECT_EQ(R::Done, lock.Release().result);
        EXPECT_EQ((Rows{{"", "1"}}), Row());

        SetRow(TextToBytes(lock.Owner()), "1");
        EXPECT_EQ(R::HeldByOther, lock.Release().result);
        EXPECT_EQ((Rows{{TextToBytes(lock.Owner()), "1"}}), Row());
    }
}

TEST_F(EditLockTest, ANullUserIsAFreeLock)
{
    Exec("DROP TABLE IF EXISTS versionControl; CREATE TABLE versionControl (`user` VARCHAR(64) NULL, `version` "
         "VARCHAR(32)); INSERT INTO versionControl VALUES (NULL, '2')");
    const EditLock me(wxS("me"));
    EXPECT_EQ(R::Done, me.Check().result);
    EXPECT_EQ(R::Done, me.Acquire().result);
    EXPECT_EQ((Rows{{"me", "2"}}), Row());
}

} // namespace
