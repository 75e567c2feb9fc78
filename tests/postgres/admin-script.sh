#!/usr/bin/env bash
# The administrator's scripts on a fresh database of the test server: the
# schema and the roles (twice, as an administrator may), two editors and a
# reader added by add-teacher.sql. An editor's app tables can be changed
# and dropped by another editor and read by the reader; the reader can
# write nothing. Runs with PGHOST/PGPORT/PGUSER of the test server.
set -uo pipefail
scripts="$1"
db="admin_script_$$"
editor_a="lehrer_a_$$"
editor_b="lehrer_b_$$"
reader="leser_$$"
failures=0

psql_as() {
    local user="$1"; shift
    psql -X -q -v ON_ERROR_STOP=1 -d "$db" -U "$user" "$@"
}
# As a teacher: the program works as the editors' role when it may.
as_teacher() {
    local user="$1" sql="$2"
    psql_as "$user" -At -c "$sql"
}
check() {
    local what="$1" expected="$2" found="$3"
    if [ "$expected" != "$found" ]; then
        echo "FAIL: $what: expected [$expected], found [$found]"
        failures=$((failures + 1))
    else
        echo "ok: $what"
    fi
}
refused() {
    local what="$1" user="$2" sql="$3" out
    if out="$(as_teacher "$user" "$sql" 2>&1)"; then
        echo "FAIL: $what was allowed"
        failures=$((failures + 1))
    elif ! grep -qE "permission denied|must be owner" <<<"$out"; then
        echo "FAIL: $what: refused with another error: $out"
        failures=$((failures + 1))
    else
        echo "ok: $what refused"
    fi
}
cleanup() {
    dropdb -U postgres --force --if-exists "$db" >/dev/null 2>&1
    for role in "$editor_a" "$editor_b" "$reader"; do
        psql -X -q -U postgres -d postgres -c "DROP ROLE IF EXISTS $role" >/dev/null 2>&1
    done
}
trap cleanup EXIT

createdb -U postgres "$db" || exit 1
psql_as postgres -f "$scripts/appbewertung.sql" >/dev/null || { echo "FAIL: appbewertung.sql"; exit 1; }
psql_as postgres -f "$scripts/appbewertung.sql" >/dev/null || { echo "FAIL: appbewertung.sql a second time"; exit 1; }
check "the columns of apps" \
    "id integer|name text|inhalt1 text|inhalt2 text|bewertung text|linkand text|linkios text|linkonl text|linkwin text|linklin text|pfand text|pfios text|pfonl text|pfwin text|pflin text|uni text|kiga text|schule text|klab text|klbis text" \
    "$(psql_as postgres -At -c "SELECT string_agg(column_name || ' ' || data_type, '|' ORDER BY ordinal_position)
                                FROM information_schema.columns WHERE table_name = 'apps'")"

psql_as postgres -v teacher="$editor_a" -f "$scripts/add-teacher.sql" >/dev/null || failures=$((failures + 1))
psql_as postgres -v teacher="$editor_b" -f "$scripts/add-teacher.sql" >/dev/null || failures=$((failures + 1))
psql_as postgres -v teacher="$reader" -v role=appbewertung_reader -f "$scripts/add-teacher.sql" >/dev/null \
    || failures=$((failures + 1))
check "the teachers' roles" "$editor_a appbewertung_editor|$editor_b appbewertung_editor|$reader appbewertung_reader" \
    "$(psql_as postgres -At -c "SELECT string_agg(m.rolname || ' ' || g.rolname, '|' ORDER BY m.rolname)
                                FROM pg_auth_members a JOIN pg_roles m ON m.oid = a.member
                                JOIN pg_roles g ON g.oid = a.roleid WHERE m.rolname LIKE '%\_$$'")"

# Wrong uses of add-teacher.sql fail and add nobody.
for args in "" "-v teacher=x_$$ -v role=postgres"; do
    # shellcheck disable=SC2086
    if psql_as postgres $args -f "$scripts/add-teacher.sql" >/dev/null 2>&1; then
        echo "FAIL: add-teacher.sql with [$args] succeeded"
        failures=$((failures + 1))
    else
        echo "ok: add-teacher.sql with [$args] refused"
    fi
done
check "nobody added by the refused calls" "0" "$(psql_as postgres -At -c "SELECT count(*) FROM pg_roles WHERE rolname = 'x_$$'")"

# Editor A saves a new app, as the program does.
as_teacher "$editor_a" "SET ROLE appbewertung_editor;
    BEGIN;
    LOCK TABLE apps IN EXCLUSIVE MODE;
    INSERT INTO apps (id, name) VALUES (7, 'Plus und Minus');
    CREATE TABLE werte007 (gewichtung text, bewertung text, pos smallint PRIMARY KEY);
    CREATE TABLE fragen007 (frage text, pos smallint PRIMARY KEY);
    INSERT INTO werte007 VALUES ('50', '80', 1);
    INSERT INTO fragen007 VALUES ('', 1);
    COMMIT;" >/dev/null
check "editor A saved app 7" "Plus und Minus" "$(as_teacher "$editor_a" "SELECT name FROM apps WHERE id = 7")"

# The reader sees it, tables included, and may change nothing.
check "the reader reads apps" "Plus und Minus" "$(as_teacher "$reader" "SELECT name FROM apps WHERE id = 7")"
check "the reader reads werte007" "50|80" "$(as_teacher "$reader" "SELECT gewichtung, bewertung FROM werte007")"
check "the reader reads fragen007" "1" "$(as_teacher "$reader" "SELECT count(*) FROM fragen007")"
refused "the reader's INSERT into apps" "$reader" "INSERT INTO apps (id, name) VALUES (8, 'x')"
refused "the reader's UPDATE of apps" "$reader" "UPDATE apps SET name = 'x'"
refused "the reader's lock of apps" "$reader" "BEGIN; LOCK TABLE apps IN EXCLUSIVE MODE; COMMIT;"
refused "the reader's CREATE TABLE" "$reader" "CREATE TABLE werte008 (gewichtung text)"
refused "the reader's DELETE from werte007" "$reader" "DELETE FROM werte007"
refused "the reader's DROP TABLE" "$reader" "DROP TABLE fragen007"
refused "the reader's SET ROLE to the editors" "$reader" "SET ROLE appbewertung_editor"

# Editor B changes and then deletes the app that A made.
as_teacher "$editor_b" "SET ROLE appbewertung_editor;
    BEGIN;
    LOCK TABLE apps IN EXCLUSIVE MODE;
    UPDATE apps SET name = 'Plus' WHERE id = 7;
    DELETE FROM werte007;
    INSERT INTO werte007 VALUES ('60', '70', 1);
    COMMIT;" >/dev/null
check "editor B changed app 7" "Plus|60|70" \
    "$(as_teacher "$reader" "SELECT a.name, w.gewichtung, w.bewertung FROM apps a, werte007 w WHERE a.id = 7")"
as_teacher "$editor_b" "SET ROLE appbewertung_editor;
    BEGIN;
    LOCK TABLE apps IN EXCLUSIVE MODE;
    DELETE FROM apps WHERE id = 7;
    DROP TABLE fragen007;
    DROP TABLE werte007;
    COMMIT;" >/dev/null
check "editor B deleted app 7" "0|0" \
    "$(as_teacher "$reader" "SELECT (SELECT count(*) FROM apps), (SELECT count(*) FROM pg_tables WHERE tablename ~ '^(werte|fragen)')")"

# The apps' versions: editors keep, move and drop them, the reader reads
# them and changes none.
as_teacher "$editor_a" "SET ROLE appbewertung_editor;
    INSERT INTO verlauf (app, art, name) VALUES (7, 'version', 'Plus und Minus'), (7, 'stand', NULL);
    UPDATE verlauf SET app = NULL WHERE app = 7 AND art = 'version';" >/dev/null
as_teacher "$editor_b" "SET ROLE appbewertung_editor; DELETE FROM verlauf WHERE art = 'stand';" >/dev/null
check "the reader reads the versions the editors kept" "|version|Plus und Minus" \
    "$(as_teacher "$reader" "SELECT app, art, name FROM verlauf")"
refused "the reader's INSERT into verlauf" "$reader" "INSERT INTO verlauf (art) VALUES ('stand')"
refused "the reader's DELETE from verlauf" "$reader" "DELETE FROM verlauf"

[ "$failures" -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ "$failures" -eq 0 ]
