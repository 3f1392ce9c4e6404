# shellcheck shell=bash
# Sourced by the scripts that run Windows programs: the project's own 32-bit
# Wine prefix, made once and set up for a display without a window manager.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${TESSALY_WINEPREFIX:-$repo/build/wine}
export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko download prompt; no menu entries in the home from the
# menu builder, which turns Start-menu shortcuts into desktop entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Starts a private Xvfb when there is no display, and sets DISPLAY to it.
# Xvfb picks the number itself (-displayfd), one no other X server holds,
# and writes it once it takes connections: runs side by side, of this tree
# or another, never clash. The caller stops it with stop_private_display.
private_xvfb=
ensure_display() {
    [ -n "${DISPLAY:-}" ] && return 0
    local number _
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    private_xvfb=$!
    for _ in $(seq 300); do
        if [ -s "$number" ]; then
            DISPLAY=:$(cat "$number")
            export DISPLAY
            rm -f "$number"
            return 0
        fi
        kill -0 "$private_xvfb" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$number"
    kill "$private_xvfb" 2>/dev/null || true
    private_xvfb=
    echo "could not start Xvfb" >&2
    return 1
}

# A private Xvfb of this shell's own, whatever display it was given: for
# programs whose windows must not meet another's.
own_display() {
    unset DISPLAY
    private_xvfb=
    ensure_display
}

stop_private_display() {
    if [ -n "$private_xvfb" ]; then
        wineserver -k 2>/dev/null || true
        if [ -n "$private_wm" ]; then
            kill "$private_wm" 2>/dev/null || true
            wait "$private_wm" 2>/dev/null || true
            private_wm=
        fi
        kill "$private_xvfb" 2>/dev/null || true
        wait "$private_xvfb" 2>/dev/null || true
        private_xvfb=
    fi
}

# Runs Debian's openbox on the private display, so that windows get the
# frame and the focus a desktop gives them. Its settings and cache stay in
# build/, out of the home.
private_wm=
start_window_manager() {
    local state=$repo/build/openbox
    rm -rf "$state"
    mkdir -p "$state/openbox"
    # Debian's theme; and every new window gets the focus, as one started by
    # a click would (Wine maps windows shown without user input as not
    # wanting it).
    sed 's|</applications>|<application class="tessaly.exe"><focus>no</focus></application><application title="Tessaly"><focus>yes</focus></application>&|' \
        /etc/xdg/openbox/rc.xml >"$state/openbox/rc.xml"
    XDG_CONFIG_HOME=$state XDG_CACHE_HOME=$state XDG_DATA_HOME=$state \
        openbox --sm-disable --startup "touch $(printf %q "$state/ready")" >"$state/log" 2>&1 &
    private_wm=$!
    local _
    for _ in $(seq 50); do
        [ -e "$state/ready" ] && return 0
        kill -0 "$private_wm" 2>/dev/null || break
        sleep 0.1
    done
    echo "could not start openbox; its log, $state/log:" >&2
    cat "$state/log" >&2
    return 1
}

# Without a window manager Wine would wait 2 s for one at every new window,
# and a crash would leave a dialog up and hang the run. A prefix for a
# desktop with a window manager (TESSALY_WINE_MANAGED=1) leaves the windows
# to it: unmanaged, an owner clicked on could cover the page it owns.
ensure_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [ -f "$WINEPREFIX/.tessaly-ready" ] && exit 0
        wineboot -i >/dev/null 2>&1
        [ "${TESSALY_WINE_MANAGED:-0}" = 1 ] ||
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.tessaly-ready"
    ) 9>"$WINEPREFIX.lock"
}

# Points WINEPREFIX at a fresh copy of the project's prefix that no other
# process has: copy N is taken with a lock on N.lock, held until this shell
# and what it started (wineserver too) have ended, so that shards, and two
# test commands at once, each get their own wineserver, focus and files.
# Wine's own DLLs in system32, nine tenths of the prefix and never written
# in place, are hard links; the rest is copied.
own_prefix() {
    ensure_prefix || return 1
    local base=$WINEPREFIX copies=$WINEPREFIX-copies n lock
    mkdir -p "$copies"
    for n in $(seq 1 256); do
        exec {lock}>>"$copies/$n.lock"
        if flock -n "$lock"; then
            rm -rf "${copies:?}/$n"
            mkdir -p "$copies/$n/drive_c/windows"
            cp -al "$base/drive_c/windows/system32" "$copies/$n/drive_c/windows/"
            tar -C "$base" --exclude=./drive_c/windows/system32 -cf - . | tar -C "$copies/$n" -xf -
            export WINEPREFIX=$copies/$n
            return 0
        fi
        exec {lock}>&-
    done
    echo "no free copy of the Wine prefix in $copies" >&2
    return 1
}
