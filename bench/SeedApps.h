#pragma once
// A database of stored apps for the benchmarks: table apps with `count`
// rows, not in name order, and each app's 90 weights and ratings and 18
// questions.

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdio>
#include <string>

#include "storage/AppRecord.h"
#include "storage/sqlite/Statements.h"

// The name of the app with the given id; names are out of id order, so that
// the list's sort has work to do.
inline std::string seededName(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "App %03d", (id * 7919) % 1000);
    return name;
}

// The row of table apps of one seeded app, as the program's INSERT writes it.
inline constexpr const char* kInsertSeededApp =
    "INSERT INTO apps (id, name, inhalt1, inhalt2, bewertung, linkand, linkios, linkonl, linkwin, linklin, pfand, "
    "pfios, pfonl, pfwin, pflin, uni, kiga, schule, klab, klbis) "
    "VALUES (?, ?, ?, ?, ?, '', '', '', '', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Apps as varied as a teacher's: further goals with umlauts and ß in every
// third, the platforms, the kindergarten, the university and the classes
// changing from app to app.
inline void insertSeededApp(SQLite::Statement& insert, int id) {
    const auto flag = [](bool yes) { return yes ? "J" : "N"; };
    insert.bind(1, id);
    insert.bind(2, seededName(id));
    insert.bind(3, "Inhalt " + std::to_string(id));
    insert.bind(4, id % 3 == 0 ? "Größen schätzen, Zählen üben" : "");
    insert.bind(5, std::to_string(id % 101));
    for (int p = 0; p < 5; ++p) insert.bind(6 + p, flag((id >> p) & 1));
    insert.bind(11, flag(id % 7 == 0));
    insert.bind(12, flag(id % 5 == 0));
    insert.bind(13, flag(id % 5 != 0));
    insert.bind(14, std::to_string(id % 4));
    insert.bind(15, std::to_string(id % 4 + id % 6));
    insert.exec();
    insert.reset();
}

inline void seedApps(const std::string& database, int count) {
    SQLite::Database db(database, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Transaction transaction(db);
    db.exec(storage::sqlite::createAppsTableSql());
    SQLite::Statement insert(db, kInsertSeededApp);
    for (int id = 1; id <= count; ++id) {
        insertSeededApp(insert, id);
        const std::string values = storage::valuesTable(id);
        const std::string questions = storage::questionsTable(id);
        db.exec("CREATE TABLE `" + values + "` (`gewichtung` TEXT,`bewertung` TEXT)");
        db.exec("CREATE TABLE `" + questions + "` (`frage` TEXT)");
        db.exec("INSERT INTO " + values +
                " WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 90) SELECT '50', '60' FROM k");
        db.exec("INSERT INTO " + questions +
                " WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 18) "
                "SELECT CASE WHEN i % 2 = 1 THEN 'Frage ' || i ELSE '' END FROM k");
    }
    transaction.commit();
}
