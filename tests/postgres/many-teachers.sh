#!/usr/bin/env bash
# 32 copies of the scenario driver at once on one shared catalogue, each a
# teacher who creates, changes and deletes apps of her own, on a server of
# this test's own. Afterwards the catalogue must hold every app whole
# (90 values, 18 questions, its own weights), nothing twice, no table
# without its row, and no copy may have shown a raw error.
#
#   many-teachers.sh SCENARIO_DRIVER SERVER_SCRIPT [--crash]
#
# With --crash the server is stopped as by a power cut (pg_ctl stop -m
# immediate) while the copies work, and started again: a copy whose save
# failed meanwhile says so and stops at its next step that needs the app;
# every copy that got through must have left exactly its apps.
set -uo pipefail
driver="$1"
server="$2"
crash="${3:-}"
copies=32
rounds=6
[ -n "$crash" ] && rounds=10

work="$(mktemp -d)"
state="$work/server"
cleanup() {
    "$server" stop "$state" >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
"$server" start "$state" >/dev/null || exit 1
# shellcheck disable=SC1091
source "$state/server.env"
createdb many || exit 1

# Teacher k: in round i she creates <prefix><k>-<i> (weight k, rating i),
# then rates her app of the round before 99 and deletes the one before
# that. In the end she has <prefix><k>-<rounds-1> (rating 99) and
# <prefix><k>-<rounds>. A strict teacher checks that each write got through.
write_scenarios() {
    local prefix="$1" strict="$2"
    for k in $(seq 1 $copies); do
        {
            echo 'file lang.txt "1\n"'
            echo 'file katalog.txt "dbname=many"'
            echo 'start'
            echo 'click ButStartSTART'
            echo 'expect PanMain.Visible true'
            for i in $(seq 1 $rounds); do
                echo 'click ButMainNEU'
                echo "type EditADT101 \"$prefix$k-$i\""
                echo "type EditADT102 \"Inhalt $k\""
                echo "set TBarADT2G01 $k"
                echo "set TBarADT2B01 $i"
                echo 'answer Yes'
                echo 'click ButADspeichern'
                [ -n "$strict" ] && echo 'expect PanMain.Visible true'
                if [ "$i" -ge 2 ]; then
                    echo "select-text TGridMain 0 \"$prefix$k-$((i - 1))\""
                    echo 'dblclick TGridMain'
                    echo "expect EditADT101.Text \"$prefix$k-$((i - 1))\""
                    echo 'set TBarADT2B01 99'
                    echo 'answer Yes'
                    echo 'click ButADspeichern'
                    [ -n "$strict" ] && echo 'expect PanMain.Visible true'
                fi
                if [ "$i" -ge 3 ]; then
                    echo "select-text TGridMain 0 \"$prefix$k-$((i - 2))\""
                    echo 'dblclick TGridMain'
                    echo "expect EditADT101.Text \"$prefix$k-$((i - 2))\""
                    echo 'answer Yes'
                    echo 'click ButADloeschen'
                    [ -n "$strict" ] && echo 'expect PanMain.Visible true'
                fi
            done
            echo 'click ButMainENDE'
        } >"$work/$prefix$k.scn"
    done
}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
sql() { psql -X -At -d many -c "$1"; }

# Runs the copies of one wave at once; with a crash, the server goes down
# while they work and comes back.
run_wave() {
    local prefix="$1" with_crash="$2" started=$SECONDS pids=() running=0
    for k in $(seq 1 $copies); do
        "$driver" "$work/$prefix$k.scn" >"$work/$prefix$k.out" 2>&1 &
        pids+=($!)
    done
    if [ -n "$with_crash" ]; then
        sleep 0.7
        for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && running=$((running + 1)); done
        "$server" crash "$state"
        echo "server stopped (-m immediate) with $running of $copies copies still working"
        sleep 0.5
        "$server" restart "$state" || exit 1
        echo "server started again"
    fi
    for pid in "${pids[@]}"; do wait "$pid"; done
    echo "$copies copies ($prefix) done in $((SECONDS - started)) s"
}

# What each copy of a wave shows and leaves: a strict copy passes with
# exactly her two apps; any copy that stopped did so without a raw error.
check_wave() {
    local prefix="$1" strict="$2" passed=0
    for k in $(seq 1 $copies); do
        local out="$work/$prefix$k.out"
        if grep -q "^PASS" "$out"; then
            passed=$((passed + 1))
            local names expected
            expected="$(printf '%s\n' "$prefix$k-$((rounds - 1))" "$prefix$k-$rounds" | LC_ALL=C sort | paste -sd ' ')"
            names="$(sql "SELECT string_agg(name, ' ' ORDER BY name COLLATE \"C\") FROM apps WHERE name LIKE '$prefix$k-%'")"
            [ "$names" = "$expected" ] || fail "teacher $prefix$k: expected her apps [$expected], found [$names]"
        else
            grep -q "error report" "$out" && fail "teacher $prefix$k showed a raw error: $(cat "$out")"
            if [ -n "$strict" ]; then
                fail "teacher $prefix$k: $(head -n 1 "$out")"
            else
                echo "teacher $prefix$k stopped after the outage: $(head -n 1 "$out" | sed 's/^FAIL [^:]*://' | cut -c1-120)"
            fi
        fi
    done
    echo "$passed of $copies copies ($prefix) got through"
}

if [ -z "$crash" ]; then
    write_scenarios P strict
    run_wave P ""
    check_wave P strict
else
    # A crash in the middle of the work, then a second wave on the same
    # catalogue that must go through whole.
    write_scenarios P ""
    run_wave P crash
    check_wave P ""
    write_scenarios Q strict
    run_wave Q ""
    check_wave Q strict
fi


# Nothing twice.
doubled="$(sql "SELECT string_agg(name, ' ') FROM (SELECT name FROM apps GROUP BY name HAVING count(*) > 1) d")"
[ -z "$doubled" ] || fail "apps stored twice: $doubled"

# No table without its row, no row without its tables.
orphans="$(sql "SELECT string_agg(relname, ' ') FROM pg_class c WHERE relkind = 'r'
                  AND relnamespace = 'public'::regnamespace AND relname ~ '^(werte|fragen)[0-9]{3}$'
                  AND NOT EXISTS (SELECT FROM apps a WHERE a.id = right(c.relname, 3)::integer)")"
[ -z "$orphans" ] || fail "tables without their app: $orphans"

# Every app whole, with the weight and rating its teacher gave it.
checks=""
for id in $(sql "SELECT id FROM apps ORDER BY id"); do
    n="$(printf '%03d' "$id")"
    checks+="${checks:+ UNION ALL }SELECT a.id, a.name,
        (SELECT count(*) FROM werte$n), (SELECT count(*) FROM fragen$n),
        (SELECT gewichtung FROM werte$n WHERE pos = 1), (SELECT bewertung FROM werte$n WHERE pos = 1)
        FROM apps a WHERE a.id = $id"
done
apps=0
if [ -n "$checks" ]; then
    while IFS='|' read -r id name values questions weight rating; do
        apps=$((apps + 1))
        [ "$values" = "90" ] && [ "$questions" = "18" ] || fail "app $id ($name): $values values, $questions questions"
        k="${name#[PQ]}"
        k="${k%%-*}"
        i="${name##*-}"
        [ "$weight" = "$k" ] || fail "app $id ($name) carries the weight $weight, not $k"
        [ "$rating" = "$i" ] || [ "$rating" = "99" ] || fail "app $id ($name) carries the rating $rating"
    done < <(sql "$checks") || fail "the apps' tables cannot be read"
fi
echo "$apps apps in the catalogue, each checked whole"

# The apps' past: exactly one stamp per stored app, and every version
# under a stored app or with a deleted one.
strays="$(sql "SELECT count(*) FROM verlauf v WHERE (v.app IS NOT NULL AND NOT EXISTS (SELECT FROM apps a WHERE a.id = v.app))
                  OR (v.app IS NULL AND v.art <> 'geloescht' AND NOT EXISTS
                      (SELECT FROM verlauf d WHERE d.nr = v.geloescht AND d.art = 'geloescht'))")"
[ "$strays" = "0" ] || fail "$strays rows of verlauf belong to no app"
stamps="$(sql "SELECT count(*) FROM apps a WHERE (SELECT count(*) FROM verlauf v WHERE v.app = a.id AND v.art = 'stand') <> 1")"
[ "$stamps" = "0" ] || fail "$stamps apps without exactly one stamp"
# A strict teacher's: the version that her second save of her kept app
# replaced, none of her newest app, and every app she deleted among the
# deleted, with the version it had.
strict_prefix=P
[ -n "$crash" ] && strict_prefix=Q
for k in $(seq 1 $copies); do
    teacher="$strict_prefix$k"
    past="$(sql "SELECT (SELECT count(*) FROM verlauf v JOIN apps a ON a.id = v.app
                         WHERE v.art = 'version' AND a.name = '$teacher-$((rounds - 1))'),
                        (SELECT count(*) FROM verlauf v JOIN apps a ON a.id = v.app
                         WHERE v.art = 'version' AND a.name = '$teacher-$rounds'),
                        (SELECT count(*) FROM verlauf WHERE art = 'geloescht' AND name LIKE '$teacher-%'),
                        (SELECT count(*) FROM verlauf v JOIN verlauf d ON d.nr = v.geloescht
                         WHERE d.art = 'geloescht' AND d.name LIKE '$teacher-%')")"
    [ "$past" = "1|0|$((rounds - 2))|$((rounds - 2))" ] ||
        fail "teacher $teacher: versions of her kept and newest app, deleted apps, their versions: [$past]"
done

[ "$failures" -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ "$failures" -eq 0 ]
