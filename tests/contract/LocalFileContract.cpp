// The store's contract over the local file.
#include <SQLiteCpp/Database.h>

#include "StoreContract.h"
#include "TempFolder.h"

namespace contract {
namespace {

// A place whose store is a single SQLite file in a temporary folder held by this object.
class LocalFile : public Place {
public:
    storage::Location location() const override {
        return {storage::Location::Kind::File, (folder_.path() / "appbewertung.db").string()};
    }
    void exec(const std::string& sql) override {
        // A connection of its own for each statement, created if absent, so setup SQL can run
        // before any store has opened the file. It closes when db leaves scope.
        SQLite::Database db(location().where, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(sql);
    }

private:
    TempFolder folder_;
};

INSTANTIATE_TEST_SUITE_P(LocalFile, StoreContract,
                         ::testing::Values(Backend{"LocalFile", [] { return std::make_unique<LocalFile>(); }}),
                         backendName);

}  // namespace
}  // namespace contract
