#pragma once
// What went wrong, as a value: which kind of failure, where (a file's path,
// a catalogue's name) and the detail as the failing part told it. The layers
// that fail throw it; catalogue/ turns it into a sentence in the interface
// language, which the form's dispatcher reports.

#include <stdexcept>
#include <string>

namespace ui {

struct Failure {
    enum class Kind {
        // An operation on the apps failed; the detail says why.
        Failed,
        // The database cannot be opened (not readable, not creatable).
        CannotOpen,
        // The database file is empty: it is left as it is.
        EmptyDatabase,
        // The database is damaged: it cannot be read as a database, or its
        // check found faults (the detail: the database's message or the
        // check's output).
        Damaged,
        // A write failed because the disk is full.
        DiskFull,
        // A write failed because the database, or its folder, may only be
        // read.
        ReadOnly,
        // Another program held the database longer than the program waits.
        Busy,
        // A table lacks a column the program reads (where: the table,
        // detail: the column).
        MissingColumn,
        // A text that should be a whole number is not (detail: the text).
        NotANumber,
        // A folder cannot be made (where: the folder, detail: why).
        FolderNotMade,
        // An app's values cannot be read because its row carries no id
        // (where: the app's name, detail: its id cell).
        NoId,
        // The daily copy could not be made; the detail says why.
        NoBackup,

        // A shared catalogue on a server (where: the server, database: the
        // catalogue's database):
        // cannot be reached; the detail is the client's own message.
        Unreachable,
        // asks for a password, and none was given (detail: the user).
        PasswordNeeded,
        // did not take the password given (detail: the server's words).
        PasswordRefused,
        // holds no table apps, and this user may not make it.
        NotSetUp,
        // stayed held by someone else's write for longer than the program
        // waits: nothing was written.
        ServerBusy,
        // was lost in the middle of the work: nothing of it was written.
        Interrupted,
        // may only be read by this user.
        ServerReadOnly,
        // The password could not be kept in the password file (where).
        NoPasswordFile,
    };
    Kind kind = Kind::Failed;
    std::string where;
    std::string detail;
    std::string database = {};
};

// Whether the failure is one of a shared catalogue's that the program tells
// in a plain message: nothing of the action was done, and the program goes
// on as before.
inline bool isCatalogueTrouble(const Failure& failure) {
    switch (failure.kind) {
        case Failure::Kind::Unreachable:
        case Failure::Kind::PasswordNeeded:
        case Failure::Kind::PasswordRefused:
        case Failure::Kind::NotSetUp:
        case Failure::Kind::ServerBusy:
        case Failure::Kind::Interrupted:
        case Failure::Kind::ServerReadOnly:
        case Failure::Kind::NoPasswordFile: return true;
        default: return false;
    }
}

// A failure thrown. Its what() is the detail alone, as the failing part
// told it; the sentence comes from catalogue/.
class FailureError : public std::runtime_error {
public:
    explicit FailureError(Failure failure) : std::runtime_error(failure.detail), failure_(std::move(failure)) {}
    const Failure& failure() const { return failure_; }

private:
    Failure failure_;
};

}  // namespace ui
