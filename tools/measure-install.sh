#!/usr/bin/env bash
# Measures what the README's commands cost on a bare Debian 12, each from
# the bare system: the packages, download and disk apt reports, the disk
# used as du sees it, and the time. Run it as a user with sudo in a fresh
# clone on a minimal Debian that has nothing else, as fresh-debian.sh makes:
#   sudo bash ../shared/tools/fresh-debian.sh REPO 'bash tools/measure-install.sh'
# It installs and removes packages system-wide: never on a machine of use.
#   package  bash tools/package.sh, from the bare system
#   debian   each "apt-get install" line of the README, in dist/, from the
#            bare system; the Wine one then starts tessaly in an Xvfb
#   run      bash tools/run.sh, from the bare system
#   test     bash tools/test.sh after run.sh (some 15 minutes more)
# The steps to take are its arguments (all four by default); debian needs
# package's dist/. Prints a line a command, then one line each of the sizes
# of dist/'s files.
set -euo pipefail
cd "$(dirname "$0")/.."
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(package debian run test)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

installed() { dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^.i/ { print $2 }' | sort; }
installed >"$work/bare"
used_kib() { sudo du -sxk / 2>/dev/null | cut -f1; }
megabytes() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k * 1.024 / 1000 }'; }
now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f s", b - a }'; }

# apt's own summary lines of a log: packages newly installed, download (of
# "Need to get 0 B/133 kB", the first: the rest is the local .deb), disk.
apt_figures() {
    awk '/newly installed/ { n += $3 }
         /^Need to get/ { sub(/^Need to get /, ""); sub(/ of archives.*/, ""); sub(/\/.*/, ""); get = get (get ? " + " : "") $0 }
         /^After this operation/ { sub(/^After this operation, /, ""); sub(/ of additional.*/, ""); disk = disk (disk ? " + " : "") $0 }
         END { printf "%d packages, %s to download, %s installed", n, get ? get : "0 B", disk ? disk : "0 B" }' "$1"
}

# Back to the bare system: every package it did not have purged, but those
# that a package of the bare system has come to need; apt's downloads removed.
to_bare() {
    local extra
    extra=$(comm -13 "$work/bare" <(installed))
    if [ -n "$extra" ]; then
        # shellcheck disable=SC2086
        sudo apt-mark auto $extra >/dev/null
        sudo env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -q >/dev/null
    fi
    sudo apt-get clean
}

measure() {  # NAME COMMAND: runs the shell command, prints its figures
    local name=$1 command=$2 before start status=0
    before=$(used_kib)
    start=$(now)
    bash -c "$command" >"$work/log" 2>&1 || status=$?
    local end
    end=$(now)
    [ $status -eq 0 ] || { echo "measure: $name FAILED ($command), exit $status:"; tail -n 30 "$work/log"; exit 1; }
    printf 'measure: %-10s %s; %s on disk (du), %s; apt: %s\n' "$name" "$command" \
        "$(megabytes $(($(used_kib) - before)))" "$(seconds "$start" "$end")" "$(apt_figures "$work/log")"
}

# The first start of the Debian package's tessaly, in an Xvfb installed for
# it: the time until its window shows, and its prefix's size.
first_start() {
    sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb >/dev/null
    # Xvfb picks a free display itself: another machine's servers on this
    # one's network may hold any number chosen here.
    local display='' start window='' number=$work/display
    Xvfb -displayfd 3 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    local server=$!
    for _ in $(seq 300); do
        [ -s "$number" ] && break
        sleep 0.1
    done
    [ -s "$number" ] || { echo "measure: tessaly FAILED: Xvfb did not start"; exit 1; }
    display=:$(cat "$number")
    start=$(now)
    DISPLAY=$display tessaly >"$work/tessaly.log" 2>&1 &
    local program=$!
    for _ in $(seq 240); do
        window=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -o '"Tessaly"' || true)
        [ -n "$window" ] && break
        sleep 0.5
    done
    local end
    end=$(now)
    WINEPREFIX=~/.local/share/tessaly/wine wineserver -k 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    if [ -z "$window" ]; then
        echo "measure: tessaly FAILED: no window within 2 minutes:"
        cat "$work/tessaly.log"
        exit 1
    fi
    printf 'measure: %-10s its first start: window after %s, prefix %s (du)\n' tessaly "$(seconds "$start" "$end")" \
        "$(megabytes "$(du -sk ~/.local/share/tessaly | cut -f1)")"
    ! installed | grep -qxE 'wine64|libwine' || { echo "measure: the 64-bit Wine is installed"; exit 1; }
    rm -rf ~/.local/share/tessaly
}

for step in "${steps[@]}"; do
    case $step in
    package)
        measure package.sh 'bash tools/package.sh'
        for file in dist/*; do
            printf 'measure: %-10s %s: %s bytes\n' dist "${file#dist/}" \
                "$(find "$file" -type f -printf '%s\n' | awk '{ n += $1 } END { print n }')"
        done
        to_bare ;;
    debian)
        # The README's own lines, run as root in dist/.
        grep -E '^ +(dpkg --add-architecture|apt-get install) ' README.md | sed 's/^ *//' >"$work/commands"
        while IFS= read -r command; do
            case $command in
            dpkg*) measure i386 "sudo sh -c '$command'" ;;
            *)
                measure apt "cd dist && sudo env DEBIAN_FRONTEND=noninteractive sh -c '${command/apt-get install/apt-get install -y}'"
                case $command in *./tessaly_*) first_start ;; esac
                to_bare ;;
            esac
        done <"$work/commands" ;;
    run)
        to_bare
        measure run.sh 'bash tools/run.sh' ;;
    test)
        measure test.sh 'bash tools/test.sh' ;;
    *) echo "usage: measure-install.sh [package|debian|run|test]..." >&2; exit 2 ;;
    esac
done
