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
        // The database cannot be opened (not a database, not readable).
        CannotOpen,
        // The database file is empty: it is left as it is.
        EmptyDatabase,
        // A table lacks a column the program reads (where: the table,
        // detail: the column).
        MissingColumn,
        // The daily copy could not be made; the detail says why.
        NoBackup,
        // The daily copy was not made because the database is damaged; the
        // detail is the check's verdict.
        NoBackupOfDamaged,
    };
    Kind kind = Kind::Failed;
    std::string where;
    std::string detail;
};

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
