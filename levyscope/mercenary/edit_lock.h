#pragma once
// The edit lock and the data version of the mercenary data: the one row of
// table `versionControl`, read by position. Column 0 (`user`) names the
// program that holds the lock (its remoteUser setting), empty while the lock
// is free; column 1 (`version`) is the data version of the tables
// `mercenaries` and `Pools`, a decimal number as text. Any other shape of the
// table counts as a failure of the operation that reads it.
//
// Several copies of the program share the row, so taking the lock is one
// conditional statement (it only ever writes over an empty name or this
// program's own), checked afterwards by reading the row back; two programs
// can never both hold it. Giving it back likewise only clears this program's
// own name, so no program frees another's lock. Names compare exactly, byte
// for byte, whatever the column's collation says about case or trailing
// blanks.
//
// This class only runs the statements and reports; the main window shows
// the messages.

#include <cstdint>
#include <string>
#include <wx/string.h>

struct VersionRow {
    wxString user;
    wxString version;
};

// Reads the row; false unless the table answers exactly one row of two
// columns.
bool ReadVersionRow(VersionRow& row);

// A data version as a number: its leading decimal digits (a text without
// them counts as 0), saturated rather than overflowing.
uint64_t VersionNumber(const wxString& version);
wxString VersionText(uint64_t version);

class EditLock {
public:
    enum class Result {
        Done,         // the lock is free or this program's (Check), or the change was made
        HeldByOther,  // another program holds it: Answer::holder names it
        NewerVersion, // another program exported since (BeforeExport): Answer::version
        Failed,       // the table could not be read or written, or has another shape
        // This program's name holds characters that the table's single-byte
        // text cannot store: nothing was written. Stored, the name would read
        // back as another one, which this program could never free.
        NameNotStorable,
    };
    struct Answer {
        Result result = Result::Failed;
        wxString holder;  // the name in `user` when it was read
        wxString version; // the data version, when it was read
    };

    explicit EditLock(const wxString& owner) : owner_(owner) {}

    // Whether the lock is free or held by this program.
    Answer Check() const;
    // Check, then Take: the lock as this program's, or who holds it.
    Answer Acquire() const;
    // The conditional statement that takes a free lock (or keeps this
    // program's), and the read that shows who holds it afterwards. Done only
    // when this program holds it. Every way of taking the lock comes here.
    Answer Take() const;
    // Gives the lock back when this program holds it; a free lock stays
    // free. HeldByOther (nothing run) while another program holds it. A name
    // the table cannot store is never the one in it: nothing is run then.
    Answer Release() const;
    // Gives the lock back and stores the new data version in the same
    // statement, while the lock is this program's or free. Done only when
    // the row reads back with that version and without this program's name.
    Answer ReleaseWithVersion(const wxString& version) const;

    // Whether an export may write the tables: the lock is free or this
    // program's, and the tables hold no data version newer than the one this
    // program loaded. (An export gives the lock back while Edit Mode goes on;
    // another program may then take it, or export, before the next export.)
    Answer BeforeExport(const wxString& heldVersion) const;
    // BeforeExport, then takes a free lock (Take), so that no other program
    // can write the tables while the export does; a lock already this
    // program's is kept. Done: the lock is this program's and the export may
    // write. A newer version found only once the lock was taken gives that
    // lock back: the row is then as it was.
    Answer TakeForExport(const wxString& heldVersion) const;

    const wxString& Owner() const { return owner_; }

private:
    // `user` compared exactly with the empty name or this program's.
    std::string FreeOrMine() const;
    std::string Mine() const;

    wxString owner_;
};
