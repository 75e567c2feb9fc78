#pragma once
// Where the program keeps its two files (appbewertung.db and lang.txt) and
// finds its tutorial and logo, and the claim that keeps a second running
// copy off the same data.

#include <optional>
#include <string>

namespace app {

// The data folder, ending in '/': the folder asked for on the command line;
// else the executable's folder when it can be written (a portable program
// keeps its data beside itself); else the user's data folder.
std::string chooseDataFolder(const std::optional<std::string>& requested, const std::string& executableFolder,
                             const std::string& userDataFolder);

// Whether a file can be created in the folder (tried, not guessed).
bool canWriteIn(const std::string& folder);

// Creates the folder and its parents when missing; throws
// std::runtime_error naming it when that fails.
void makeFolder(const std::string& folder);

// The folder of the tutorial page and the logo: beside the executable, or
// where an installed program has them (../share/appbewertung/ from the
// executable's folder); the executable's folder when neither has them.
std::string resourceFolder(const std::string& executableFolder);

// A running copy's claim on its data folder: the operating system's lock on
// the folder, which ends with the process however it ends, so that nothing
// is left behind by a copy that crashed or was killed.
class FolderClaim {
public:
    enum class Outcome {
        Claimed,       // this copy holds the folder
        HeldElsewhere, // another running copy holds it
        Unsupported,   // the folder cannot be locked (a network share): go on without
    };

    FolderClaim() = default;
    ~FolderClaim() { release(); }
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    // Claiming a folder this claim holds already succeeds at once.
    Outcome claim(const std::string& folder);
    void release();

private:
    int fd_ = -1;
    std::string folder_;
};

}  // namespace app
