// The store's contract over a shared catalogue on the test run's PostgreSQL
// server: each test a fresh database of its own.
#include "PostgresServer.h"
#include "StoreContract.h"

namespace contract {
namespace {

class ServerCatalogue : public Place {
public:
    ServerCatalogue() : database_((testserver::useServer(), std::make_unique<testserver::Database>())) {}
    storage::Location location() const override { return {storage::Location::Kind::Server, database_->conninfo()}; }
    void exec(const std::string& sql) override {
        testserver::Connection c = testserver::connect(database_->conninfo());
        testserver::exec(c.get(), sql);
    }
    std::string writer(const std::string&) const override {
        testserver::Connection c = testserver::connect(database_->conninfo());
        return testserver::exec(c.get(), "SELECT session_user");
    }

private:
    std::unique_ptr<testserver::Database> database_;
};

INSTANTIATE_TEST_SUITE_P(ServerCatalogue, StoreContract,
                         ::testing::Values(Backend{"ServerCatalogue", [] { return std::make_unique<ServerCatalogue>(); }}),
                         backendName);

}  // namespace
}  // namespace contract
