#!/usr/bin/env bash
# A throwaway PostgreSQL 15 server for the tests of the shared catalogue.
#
#   server.sh start STATE     initdb in a new temporary folder, certificates
#                             made with openssl, the server started on a free
#                             port; STATE/server.env tells how to reach it
#   server.sh stop STATE      stops it and removes its folder
#   server.sh crash STATE     stops it as a power cut would (-m immediate)
#   server.sh restart STATE   starts a crashed or stopped server again, on
#                             the same port, with the same data
#   server.sh run STATE -- COMMAND...
#                             runs COMMAND with the environment of
#                             STATE/server.env (PGHOST, PGPORT, PGUSER, ...)
#
# As root the server runs as the user postgres, otherwise as the current
# user. The server keeps nothing safe on disk (fsync off): it lives for one
# test run.
set -euo pipefail

bin=/usr/lib/postgresql/15/bin
command="${1:-}"
state="${2:-}"
[ -n "$command" ] && [ -n "$state" ] || { echo "usage: $0 start|stop|crash|restart|run STATE [-- COMMAND...]" >&2; exit 2; }
env_file="$state/server.env"

# Runs a server program from / so that a working folder the server's user
# cannot enter does not matter.
as_server() {
    if [ "$(id -u)" -eq 0 ]; then
        (cd / && runuser -u postgres -- "$@")
    else
        (cd / && "$@")
    fi
}

# The value of NAME in the state's env file.
setting() { sed -n "s/^export $1=//p" "$env_file" | tr -d "'"; }

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

server_start() {
    local folder="$1" port="$2"
    as_server "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 30 \
        -o "-p $port -k $folder/socket -c listen_addresses=localhost" start >/dev/null
}

# A CA and a server certificate for "localhost" signed by it, so that a
# client with the CA's certificate can insist on verify-full. Elliptic-curve
# keys take milliseconds to make.
make_certificates() {
    local tls="$1"
    mkdir -p "$tls"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
        -subj "/CN=AppBewertung test CA" -keyout "$tls/ca.key" -out "$tls/ca.crt" 2>/dev/null
    openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
        -subj "/CN=localhost" -keyout "$tls/server.key" -out "$tls/server.csr" 2>/dev/null
    printf 'subjectAltName=DNS:localhost\n' >"$tls/server.ext"
    openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.crt" -CAkey "$tls/ca.key" -CAcreateserial \
        -days 2 -extfile "$tls/server.ext" -out "$tls/server.crt" 2>/dev/null
    chmod 600 "$tls/server.key" "$tls/ca.key"
    chmod 644 "$tls/ca.crt" "$tls/server.crt"
}

do_stop() {
    local mode="$1"
    [ -f "$env_file" ] || return 0
    local folder
    folder="$(setting APPBEWERTUNG_TEST_PGFOLDER)"
    if [ -n "$folder" ] && [ -d "$folder/data" ]; then
        as_server "$bin/pg_ctl" -D "$folder/data" -m "$mode" -w -t 30 stop >/dev/null 2>&1 || true
    fi
}

do_start() {
    mkdir -p "$state"
    # A server left behind by a run that was killed goes first.
    if [ -f "$env_file" ]; then
        do_stop immediate
        rm -rf "$(setting APPBEWERTUNG_TEST_PGFOLDER)"
        rm -f "$env_file"
    fi

    local folder
    folder="$(mktemp -d "${TMPDIR:-/tmp}/appbewertung-pg.XXXXXX")"
    chmod 755 "$folder"
    mkdir "$folder/socket"
    make_certificates "$folder/tls"
    if [ "$(id -u)" -eq 0 ]; then
        chown postgres: "$folder" "$folder/socket" "$folder/tls/server.key" "$folder/tls/server.crt"
    fi

    as_server "$bin/initdb" -D "$folder/data" -U postgres -A trust -E UTF8 --no-locale --no-sync \
        >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }

    # Everyone may connect without a password, over TLS or not, except the
    # members of the role password_required: the tests of the password
    # prompt make their users members of it.
    cat >"$folder/data/pg_hba.conf" <<EOF
local all +password_required scram-sha-256
host  all +password_required 127.0.0.1/32 scram-sha-256
host  all +password_required ::1/128 scram-sha-256
local all all trust
host  all all 127.0.0.1/32 trust
host  all all ::1/128 trust
EOF
    cat >>"$folder/data/postgresql.conf" <<EOF
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 200
ssl = on
ssl_cert_file = '$folder/tls/server.crt'
ssl_key_file = '$folder/tls/server.key'
EOF

    local port tries=0
    while :; do
        port=$((20000 + RANDOM % 40000))
        port_in_use "$port" && continue
        server_start "$folder" "$port" && break
        tries=$((tries + 1))
        if [ "$tries" -ge 5 ]; then
            cat "$folder/server.log" >&2
            exit 1
        fi
    done

    cat >"$env_file.new" <<EOF
export PGHOST='$folder/socket'
export PGPORT='$port'
export PGUSER='postgres'
export PGDATABASE='postgres'
export APPBEWERTUNG_TEST_PGFOLDER='$folder'
export APPBEWERTUNG_TEST_PGCA='$folder/tls/ca.crt'
EOF
    mv "$env_file.new" "$env_file"
    echo "PostgreSQL 15 on port $port, socket folder $folder/socket"
}

case "$command" in
    start) do_start ;;
    stop)
        do_stop fast
        [ -f "$env_file" ] && rm -rf "$(setting APPBEWERTUNG_TEST_PGFOLDER)"
        rm -f "$env_file"
        ;;
    crash) do_stop immediate ;;
    restart)
        [ -f "$env_file" ] || { echo "no server in $state" >&2; exit 1; }
        server_start "$(setting APPBEWERTUNG_TEST_PGFOLDER)" "$(setting PGPORT)"
        ;;
    run)
        shift 2
        [ "${1:-}" = "--" ] && shift
        [ -f "$env_file" ] || { echo "no server in $state: did the fixture postgres.start run?" >&2; exit 1; }
        # shellcheck disable=SC1090
        source "$env_file"
        exec "$@"
        ;;
    *) echo "unknown command $command" >&2; exit 2 ;;
esac
