// The rules of a shared catalogue that need no server: which connections
// must check the server's certificate, the panel's fields in and out of a
// line, katalog.txt and the command line, and the texts cleaned before
// they reach the server.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "TempFolder.h"
#include "app/CatalogueFile.h"
#include "app/CommandLine.h"
#include "storage/ServerLine.h"
#include "storage/postgres/CleanText.h"
#include "storage/postgres/Conninfo.h"

namespace {

using storage::postgres::defaultsFor;
using storage::postgres::parseConninfo;

// The sslmode the program puts before the line, or "" for none.
std::string insisted(const std::string& line) {
    // defaultsFor lists the settings put before the parsed line. Only sslmode is looked at, and a
    // line that gets none yields an empty string.
    for (const auto& [key, value] : defaultsFor(parseConninfo(line)))
        if (key == "sslmode") return value;
    return "";
}

TEST(CatalogueLine, ConnectionsThatLeaveTheMachineInsistOnVerifyFull) {
    // Both variables are cleared first, since a PGHOST left in the environment would count as the
    // line's host and change the expected answers.
    unsetenv("PGHOST");
    unsetenv("PGHOSTADDR");
    const struct {
        const char* line;
        const char* sslmode;
    } cases[] = {
        {"host=schulserver.example dbname=appbewertung", "verify-full"},
        {"postgresql://lehrer@schulserver.example/appbewertung", "verify-full"},
        {"host=192.168.1.5 dbname=appbewertung", "verify-full"},
        {"host=localhost,schulserver.example dbname=x", "verify-full"},
        // The line's own choice, or its service file's, stands.
        {"host=schulserver.example sslmode=require", ""},
        {"service=schule", ""},
        // This computer: no certificate is asked for.
        {"host=localhost dbname=appbewertung", ""},
        {"host=127.0.0.1 dbname=appbewertung", ""},
        {"host=::1 dbname=appbewertung", ""},
        {"host=/var/run/postgresql dbname=appbewertung", ""},
        {"dbname=appbewertung", ""},
        // hostaddr is where the connection goes.
        {"host=localhost hostaddr=10.0.0.7 dbname=x", "verify-full"},
    };
    // Each line is checked on its own, and the line appears in the message of any mismatch.
    for (const auto& c : cases) EXPECT_EQ(insisted(c.line), c.sslmode) << c.line;
    // What the line leaves out comes from the environment.
    setenv("PGHOST", "schulserver.example", 1);
    // dbname alone names no host, so the remote PGHOST decides, and verify-full is asked for.
    EXPECT_EQ(insisted("dbname=appbewertung"), "verify-full");
    // Cleared again so that later tests see no host from here.
    unsetenv("PGHOST");
}

TEST(CatalogueLine, ThePanelsFieldsComeOutOfALineAndGoBackKeepingTheRest) {
    const storage::ServerLine read =
        storage::readServerLine("host=schulserver.example port=5433 dbname=katalog user=lehrer_a sslrootcert=/etc/ca.crt");
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.fields.host, "schulserver.example");
    EXPECT_EQ(read.fields.port, "5433");
    EXPECT_EQ(read.fields.database, "katalog");
    EXPECT_EQ(read.fields.user, "lehrer_a");
    // In the expectation, the new host and database replace the old ones, the empty port stays
    // out, a user with a space is quoted, sslrootcert is kept, and password=geheim does not come
    // back.
    EXPECT_EQ(storage::serverLineWith("host=alt sslrootcert=/etc/ca.crt password=geheim",
                                      {"neu.example", "", "appbewertung", "Frau Müller"}),
              "host=neu.example dbname=appbewertung user='Frau Müller' sslrootcert=/etc/ca.crt");
    // A key without '=' is reported as a problem rather than read.
    EXPECT_NE(storage::readServerLine("host=x dbname").problem, "");
    // Host and port are joined with a colon, with port 5433 included.
    EXPECT_EQ(storage::serverOfLine("host=schulserver.example port=5433"), "schulserver.example:5433");
    EXPECT_EQ(storage::databaseOfLine("host=x dbname=katalog user=a"), "katalog");
}

TEST(CatalogueLine, KatalogTxtChoosesTheCatalogueUnlessTheCommandLineDoes) {
    TempFolder folder;
    const std::string data = folder.path().string() + "/";
    const app::Options none;
    // Without katalog.txt, the catalogue is appbewertung.db in the data folder.
    EXPECT_EQ(app::locationOf(none, data).kind, storage::Location::Kind::File);
    EXPECT_EQ(app::locationOf(none, data).where, data + "appbewertung.db");
    // The file holds only blanks and a CR LF: it names nothing, so the own file stays.
    std::ofstream(data + "katalog.txt") << "  \r\n";
    EXPECT_EQ(app::locationOf(none, data).kind, storage::Location::Kind::File);
    app::writeCatalogueLine(data + "katalog.txt", "host=schulserver.example dbname=appbewertung",
                             catalogue::Language::German);
    EXPECT_EQ(app::locationOf(none, data).kind, storage::Location::Kind::Server);
    EXPECT_EQ(app::locationOf(none, data).where, "host=schulserver.example dbname=appbewertung");
    app::Options given;
    // A catalogue from the command line wins over katalog.txt.
    given.catalogue = "dbname=anders";
    EXPECT_EQ(app::locationOf(given, data).where, "dbname=anders");
    // The own file again: katalog.txt goes.
    app::writeCatalogueLine(data + "katalog.txt", "", catalogue::Language::German);
    EXPECT_FALSE(std::filesystem::exists(data + "katalog.txt"));
}

TEST(CatalogueLine, TheCommandLineTakesACatalogueAndACopy) {
    // The value may follow as its own argument or after '='. A missing value is a Mistake.
    app::CommandLine line = app::parseCommandLine({"--catalogue", "dbname=x host=y"});
    EXPECT_EQ(line.action, app::CommandLine::Action::Run);
    EXPECT_EQ(line.options.catalogue, "dbname=x host=y");
    EXPECT_EQ(app::parseCommandLine({"--catalogue=dbname=x"}).options.catalogue, "dbname=x");
    EXPECT_EQ(app::parseCommandLine({"--catalogue"}).action, app::CommandLine::Action::Mistake);
    // --copy-catalogue takes a source and a target. With only one argument it is a Mistake.
    line = app::parseCommandLine({"--copy-catalogue", "mein.db", "dbname=schule"});
    EXPECT_EQ(line.action, app::CommandLine::Action::CopyCatalogue);
    EXPECT_EQ(line.copyFrom, "mein.db");
    EXPECT_EQ(line.copyTo, "dbname=schule");
    EXPECT_EQ(app::parseCommandLine({"--copy-catalogue", "mein.db"}).action, app::CommandLine::Action::Mistake);
    // A conninfo line or a postgresql URI names a server; a file path does not.
    EXPECT_TRUE(storage::namesServer("dbname=schule"));
    EXPECT_TRUE(storage::namesServer("postgresql://schulserver.example/appbewertung"));
    EXPECT_FALSE(storage::namesServer("/home/lehrerin/appbewertung.db"));
}

TEST(CatalogueLine, HelpNamesTheCatalogueInUse) {
    const app::CommandLine help = app::parseCommandLine({"--help"});
    // answerOf builds the help text for a language and a data folder, with the described catalogue
    // in it. Each check looks for a whole line.
    const std::string server = app::answerOf(
        help, catalogue::Language::German, "/daten/",
        app::describeLocation({storage::Location::Kind::Server, "host=schulserver.example dbname=appbewertung"},
                              catalogue::Language::German));
    EXPECT_NE(server.find("\nKatalog: host=schulserver.example dbname=appbewertung\n"), std::string::npos) << server;
    // The German help names the option's argument ZEILE.
    EXPECT_NE(server.find("--catalogue ZEILE"), std::string::npos);
    const std::string own = app::answerOf(
        help, catalogue::Language::English, "/data/",
        app::describeLocation({storage::Location::Kind::File, "/data/appbewertung.db"}, catalogue::Language::English));
    EXPECT_NE(own.find("\nCatalogue: own file /data/appbewertung.db\n"), std::string::npos) << own;
}

TEST(CatalogueLine, TextsAreCleanedOfWhatTheServerCannotStore) {
    using storage::postgres::cleanText;
    // U+FFFD in UTF-8, which is what each byte that cannot be stored becomes.
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(cleanText("Zahlenfuchs äöü 😀"), "Zahlenfuchs äöü 😀");
    // A NUL byte is dropped, not replaced.
    EXPECT_EQ(cleanText(std::string("a\0b", 3)), "ab");
    EXPECT_EQ(cleanText("a\xFF" "b"), "a" + fffd + "b");
    // A character cut off, an overlong form, a surrogate, beyond U+10FFFF.
    EXPECT_EQ(cleanText("\xC3"), fffd);
    EXPECT_EQ(cleanText("\xC0\xAF"), fffd + fffd);
    EXPECT_EQ(cleanText("\xED\xA0\x80"), fffd + fffd + fffd);
    EXPECT_EQ(cleanText("\xF4\x90\x80\x80"), fffd + fffd + fffd + fffd);
}

}  // namespace
