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
# The caller stops it with stop_private_display.
private_xvfb=
ensure_display() {
    [ -n "${DISPLAY:-}" ] && return 0
    local n
    for n in $(seq 90 130); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        private_xvfb=$!
        local _
        for _ in $(seq 50); do
            [ -e "/tmp/.X11-unix/X$n" ] && { export DISPLAY=:$n; return 0; }
            kill -0 "$private_xvfb" 2>/dev/null || break
            sleep 0.1
        done
    done
    echo "could not start Xvfb" >&2
    return 1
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
