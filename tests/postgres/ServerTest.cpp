// The test run's own PostgreSQL server: reachable, fast rather than safe,
// and with a TLS certificate that a client insisting on verify-full
// accepts for the name it was made for and for no other.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PostgresServer.h"

namespace {

class Server : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testserver::useServer(); }
};

std::string tcp(const std::string& host, const std::string& sslmode, const std::string& ca) {
    return "host=" + host + " port=" + testserver::port() + " dbname=postgres sslmode=" + sslmode +
           (ca.empty() ? std::string(" sslrootcert=/nonexistent/root.crt") : " sslrootcert=" + ca);
}

TEST_F(Server, IsTheThrowawayPostgreSql15) {
    testserver::Connection c = testserver::connect("");
    EXPECT_EQ(PQserverVersion(c.get()) / 10000, 15);
    EXPECT_EQ(testserver::exec(c.get(), "SHOW fsync"), "off");
    EXPECT_EQ(testserver::exec(c.get(), "SHOW server_encoding"), "UTF8");
}

TEST_F(Server, GivesEachTestADatabaseOfItsOwn) {
    std::string name;
    {
        testserver::Database db;
        name = db.name();
        testserver::Connection c = testserver::connect(db.conninfo());
        EXPECT_EQ(testserver::exec(c.get(), "SELECT current_database()"), name);
        EXPECT_EQ(testserver::exec(c.get(), "SELECT count(*) FROM pg_tables WHERE schemaname = 'public'"), "0");
    }
    testserver::Connection c = testserver::connect("");
    EXPECT_EQ(testserver::exec(c.get(), "SELECT count(*) FROM pg_database WHERE datname = '" + name + "'"), "0");
}

TEST_F(Server, VerifyFullAcceptsTheCertificateForLocalhost) {
    testserver::Connection c = testserver::connect(tcp("localhost", "verify-full", testserver::caFile()));
    EXPECT_EQ(PQsslInUse(c.get()), 1);
    EXPECT_EQ(testserver::exec(c.get(), "SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"), "t");
}

TEST_F(Server, VerifyFullRefusesAnotherNameOrAnUnknownCa) {
    // The certificate names localhost only.
    try {
        testserver::connect(tcp("127.0.0.1", "verify-full", testserver::caFile()));
        FAIL() << "a certificate for localhost was taken for 127.0.0.1";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("does not match host name"), std::string::npos) << e.what();
    }
    EXPECT_THROW(testserver::connect(tcp("localhost", "verify-full", "")), std::runtime_error);
    // Without verification the same address is reached, still encrypted.
    testserver::Connection c = testserver::connect(tcp("127.0.0.1", "require", ""));
    EXPECT_EQ(PQsslInUse(c.get()), 1);
}

}  // namespace
