#pragma once
// A fresh, empty database on the PostgreSQL server that the environment
// names (PGHOST, PGPORT, PGUSER): a shared catalogue for one scenario file,
// dropped at its end.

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
    std::string line() const { return "dbname=" + name_; }

private:
    std::string name_;
};

}  // namespace scenario
