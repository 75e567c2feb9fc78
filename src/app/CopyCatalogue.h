#pragma once
// appbewertung --copy-catalogue FROM TO: every app of one catalogue into
// another that holds none yet, a file or a server's line on either side;
// a school starts its shared catalogue from one teacher's file this way.

#include <string>

#include "catalogue/Language.h"
#include "storage/AppStore.h"

namespace app {

// A location given on the command line: a server's line, or a file.
storage::Location locationNamed(const std::string& text);

struct CopyOutcome {
    bool copied = false;
    // What the program prints: how many apps went where, or why none did.
    std::string text;
};

// Copies in one write: all apps or, on any failure, none. The target must
// hold no app.
CopyOutcome copyCatalogue(const std::string& from, const std::string& to, catalogue::Language language);

}  // namespace app
