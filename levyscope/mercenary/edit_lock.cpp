#include "levyscope/mercenary/edit_lock.h"

#include <limits>
#include <string>

#include "levyscope/db/database.h"
#include "levyscope/db/text.h"

namespace {

std::string Literal(const wxString& text)
{
    return "'" + Database::Instance().Escape(TextToBytes(text)) + "'";
}

// The name in `user` as this program's bytes (the connection's character
// set), NULL as the empty name, compared byte for byte: the column's
// collation may ignore case and trailing blanks.
constexpr const char* kUserBytes = "BINARY CONVERT(COALESCE(`user`, '') USING latin1)";

} // namespace

bool ReadVersionRow(VersionRow& row)
{
    Database& db = Database::Instance();
    if (!db.Query("SELECT * FROM versionControl"))
        return false;
    unsigned rows = 0, columns = 0;
    const auto table = db.FetchStrings(0, rows, columns);
    if (!table || rows != 1 || columns != 2 || table->size() != 1)
        return false;
    row.user = BytesToText((*table)[0][0]);
    row.version = BytesToText((*table)[0][1]);
    return true;
}

uint64_t VersionNumber(const wxString& version)
{
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    for (const wxUniChar c : version) {
        if (c < '0' || c > '9')
            break;
        const uint64_t digit = static_cast<uint64_t>(c.GetValue() - '0');
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

wxString VersionText(uint64_t version)
{
    return BytesToText(std::to_string(version));
}

std::string EditLock::Mine() const
{
    return std::string(kUserBytes) + " = " + Literal(owner_);
}

std::string EditLock::FreeOrMine() const
{
    return std::string(kUserBytes) + " IN ('', " + Literal(owner_) + ")";
}

EditLock::Answer EditLock::Check() const
{
    VersionRow row;
    if (!ReadVersionRow(row))
        return {Result::Failed, wxString(), wxString()};
    if (row.user.empty() || row.user == owner_)
        return {Result::Done, row.user, row.version};
    return {Result::HeldByOther, row.user, row.version};
}

EditLock::Answer EditLock::BeforeExport(const wxString& heldVersion) const
{
    Answer answer = Check();
    if (answer.result == Result::Done && VersionNumber(answer.version) > VersionNumber(heldVersion))
        answer.result = Result::NewerVersion;
    return answer;
}

EditLock::Answer EditLock::TakeForExport(const wxString& heldVersion) const
{
    // The reads first: a refused export writes nothing.
    const Answer before = BeforeExport(heldVersion);
    if (before.result != Result::Done || before.holder == owner_)
        return before;
    // Free a moment ago: another program may have taken it since (Take
    // then names it), or even exported and given it back (a newer version).
    Answer taken = Take();
    if (taken.result == Result::Done && VersionNumber(taken.version) > VersionNumber(heldVersion)) {
        Release();
        taken.result = Result::NewerVersion;
    }
    return taken;
}

EditLock::Answer EditLock::Take() const
{
    if (!FitsInBytes(owner_))
        return {Result::NameNotStorable, wxString(), wxString()};
    // A program that read the lock as free a moment ago may lose it here to
    // another that took it in between: the statement then changes nothing,
    // and the read below shows the winner.
    if (!Database::Instance().Query("UPDATE versionControl SET `user`=" + Literal(owner_) + " WHERE " +
                                    FreeOrMine()))
        return {Result::Failed, wxString(), wxString()};
    VersionRow row;
    if (!ReadVersionRow(row))
        return {Result::Failed, wxString(), wxString()};
    if (row.user == owner_)
        return {Result::Done, row.user, row.version};
    if (row.user.empty())
        return {Result::Failed, row.user, row.version};
    return {Result::HeldByOther, row.user, row.version};
}

EditLock::Answer EditLock::Acquire() const
{
    const Answer check = Check();
    if (check.result != Result::Done)
        return check;
    return Take();
}

EditLock::Answer EditLock::Release() const
{
    const Answer check = Check();
    if (check.result != Result::Done || !FitsInBytes(owner_))
        return check;
    if (!Database::Instance().Query("UPDATE versionControl SET `user`='' WHERE " + Mine()))
        return {Result::Failed, check.holder, check.version};
    return {Result::Done, wxString(), check.version};
}

EditLock::Answer EditLock::ReleaseWithVersion(const wxString& version) const
{
    if (!FitsInBytes(owner_))
        return {Result::NameNotStorable, wxString(), wxString()};
    const Answer check = Check();
    if (check.result != Result::Done)
        return check;
    if (!Database::Instance().Query("UPDATE versionControl SET `user`='', `version`=" + Literal(version) +
                                    " WHERE " + FreeOrMine()))
        return {Result::Failed, check.holder, check.version};
    // The statement may have matched nothing (another program took the lock
    // in between): only the row read back tells whether the version is in.
    VersionRow row;
    if (!ReadVersionRow(row))
        return {Result::Failed, wxString(), wxString()};
    if (row.version == version && row.user != owner_)
        return {Result::Done, row.user, row.version};
    if (!row.user.empty() && row.user != owner_)
        return {Result::HeldByOther, row.user, row.version};
    return {Result::Failed, row.user, row.version};
}
