#pragma once
// A fresh, empty database on the PostgreSQL server that the environment
// names (PGHOST, PGPORT, PGUSER): a shared catalogue for one scenario file,
// dropped at its end. The teacher logs in under her own name (the one the
// driver's platform gives for her, Recorder::kUserName) as the database's
// owner, who may set the catalogue up; so what names the writer of a
// version reads the same on the server as on her own file.

#include <string>

namespace scenario {

class FreshCatalogue {
public:
    // Throws std::runtime_error with the server's words when it cannot.
    FreshCatalogue();
    ~FreshCatalogue();
    FreshCatalogue(const FreshCatalogue&) = delete;
    FreshCatalogue& operator=(const FreshCatalogue&) = delete;

    // The line of katalog.txt that names it.
    std::string line() const;

private:
    std::string name_;
};

}  // namespace scenario
