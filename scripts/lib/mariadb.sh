# A throwaway MariaDB server in a temporary folder, listening on port 3306 of
# a loopback address of its own (the program always uses port 3306, and an
# address such as 127.0.0.2 cannot collide with a server on 127.0.0.1).
#
#   mariadb_start <dir> <address> <database> <user> <password> [server options...]
#       starts the server (its pid goes to <dir>/m.pid), creates the database
#       and a user for '127.%' with every right (tests create and drop
#       databases of their own). Further arguments are options of the server
#       (for example --lower-case-table-names=1), given to its set-up too.
#   mariadb_stop <dir>
#       stops the server started in that folder, by the pid it recorded, and
#       waits until it is gone.

mariadb_start() {
    local dir=$1 addr=$2 db=$3 user=$4 password=$5
    shift 5
    mkdir -p "$dir/data" "$dir/tmp"
    if (exec 3<>"/dev/tcp/$addr/3306") 2>/dev/null; then
        echo "Port 3306 on $addr is already in use; stop what listens there or choose another address." >&2
        return 1
    fi
    mariadb-install-db --no-defaults --user=root --datadir="$dir/data" \
        --auth-root-authentication-method=socket --skip-test-db --tmpdir="$dir/tmp" "$@" >"$dir/install.log" 2>&1 || {
        echo "mariadb-install-db failed; see $dir/install.log" >&2; cat "$dir/install.log" >&2; return 1; }
    mariadbd --no-defaults --user=root --datadir="$dir/data" --socket="$dir/m.sock" \
        --port=3306 --bind-address="$addr" --skip-name-resolve --log-error="$dir/error.log" \
        --tmpdir="$dir/tmp" --innodb-buffer-pool-size=64M --max-connections=500 "$@" &
    local pid=$! i
    echo "$pid" >"$dir/m.pid"
    local up=""
    for i in $(seq 1 600); do
        if mariadb-admin --no-defaults --socket="$dir/m.sock" -uroot ping >/dev/null 2>&1; then
            up=1
            break
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "The MariaDB server on $addr did not start; its log:" >&2
            cat "$dir/error.log" >&2
            return 1
        fi
        sleep 0.1
    done
    if [ -z "$up" ]; then
        echo "The MariaDB server on $addr did not answer within a minute; its log:" >&2
        cat "$dir/error.log" >&2
        return 1
    fi
    mariadb --no-defaults --socket="$dir/m.sock" -uroot <<SQL || { echo "Could not create the test user on $addr." >&2; return 1; }
CREATE DATABASE IF NOT EXISTS \`$db\`;
CREATE USER '$user'@'127.%' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON *.* TO '$user'@'127.%' WITH GRANT OPTION;
FLUSH PRIVILEGES;
SQL
}

mariadb_stop() {
    local dir=$1 pid i
    [ -f "$dir/m.pid" ] || return 0
    pid=$(cat "$dir/m.pid")
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    # The server may have been started by a subshell, so wait by polling.
    for i in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
}
