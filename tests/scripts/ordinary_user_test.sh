#!/usr/bin/env bash
# The README's scripts as an ordinary user, the way a new user takes them.
# As root (CI), it makes a throwaway unprivileged user, clones the committed
# tree into its home and, as that user and with no display, runs
# tools/run.sh twice, then as root in that tree (as sudo would) and then
# tools/package.sh: each must exit 0 and leave build/ all that user's. The packages are installed already (tools/test.sh
# set them up), so nothing needs sudo. The user and its home go afterwards.
# Run by an ordinary user, the test command is itself that user's run: this
# only checks that build/ stayed theirs.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/build.sh
check_prefix="ordinary-user test"
source tests/scripts/check.sh

if [ "$(id -u)" -ne 0 ]; then
    check own-build "build/ holds another user's files" check_build_owner build "$(id -u)"
    finish
    exit
fi

user=tessaly-test-$$
top=$PWD
commit=$(git rev-parse HEAD)
logs=$top/build/ordinary-user
rm -rf "$logs"
mkdir -p "$logs"

useradd --create-home --shell /bin/bash --user-group "$user"
uid=$(id -u "$user")
home=$(getent passwd "$user" | cut -d: -f6)
remove_user() {
    local _
    # Wine's server lingers a moment after its last program.
    for _ in $(seq 20); do
        as_user wineserver -k 2>/dev/null || true
        userdel --remove "$user" 2>/dev/null && break
        sleep 0.5
    done
    if id "$user" >/dev/null 2>&1; then
        echo "ordinary-user test: could not remove the user $user" >&2
    fi
    rm -rf "/tmp/.wine-$uid"
}
trap remove_user EXIT

# What CI has: the committed tree, not the working copy's changes.
git clone -q --no-hardlinks "$top" "$home/tessaly"
git -C "$home/tessaly" checkout -q --detach "$commit"
chown -R "$user:$user" "$home/tessaly"

# A login's plain environment: no display, no sudo, no root's variables.
as_user() {
    runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 CI=true \
        WINEPREFIX="$home/tessaly/build/wine" bash -c 'cd ~/tessaly && "$@"' bash "$@"
}
step() {  # LOG COMMAND...: runs it as the user; exit 0 and build/ all theirs
    local log=$logs/$1.log
    shift
    as_user "$@" </dev/null >"$log" 2>&1 ||
        { echo "  '$*' failed; the end of $log:"; tail -n 30 "$log" | sed 's/^/  /'; return 1; }
    check_build_owner "$home/tessaly/build" "$uid" 2>&1 | sed 's/^/  /'
    [ "${PIPESTATUS[0]}" -eq 0 ]
}
first_run() {
    step run-1 bash tools/run.sh || return 1
    [ -s "$home/tessaly/build/screen.png" ] || { echo "  no screenshot in build/screen.png"; return 1; }
}
check run "the first bash tools/run.sh failed" first_run
check run-again "the second bash tools/run.sh failed" step run-2 bash tools/run.sh
# As with sudo bash tools/run.sh: root in the user's tree builds as the user.
as_root() {
    (cd "$home/tessaly" && env -u DISPLAY -u WAYLAND_DISPLAY HOME=/root bash tools/run.sh) </dev/null >"$logs/run-root.log" 2>&1 ||
        { echo "  failed; the end of $logs/run-root.log:"; tail -n 30 "$logs/run-root.log" | sed 's/^/  /'; return 1; }
    check_build_owner "$home/tessaly/build" "$uid" 2>&1 | sed 's/^/  /'
    [ "${PIPESTATUS[0]}" -eq 0 ]
}
check run-as-root "bash tools/run.sh as root in the user's tree did not build as the user" as_root
packaged() {
    step package bash tools/package.sh || return 1
    compgen -G "$home/tessaly/dist/*.deb" >/dev/null || { echo "  no .deb in dist/"; return 1; }
}
check package "bash tools/package.sh failed" packaged
finish
