#!/usr/bin/env bash
# The Debian launcher, debian/bin/tessaly, as a process in a scratch home,
# with stand-ins for wine, wineboot and wineserver that log their calls (and
# wineboot makes a prefix's registry, or fails when told, as wine does), and
# for xdpyinfo, to which one display does not answer. Each case checks
# the exit status, the message, where the prefix went and that nothing was
# written outside the scratch home.
set -euo pipefail
cd "$(dirname "$0")/../.."
launcher=$PWD/debian/bin/tessaly
check_prefix="launcher test"
source tests/scripts/check.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

stubs=$scratch/stubs
mkdir -p "$stubs"
cat >"$stubs/wineboot" <<'EOF'
#!/bin/sh
echo "wineboot $WINEPREFIX" >>"$STUB_LOG"
[ "${STUB_WINEBOOT_STATUS:-0}" = 0 ] || { echo "wine: could not load kernel32.dll, status c0000135"; exit "$STUB_WINEBOOT_STATUS"; }
mkdir -p "$WINEPREFIX" && touch "$WINEPREFIX/system.reg"
EOF
cat >"$stubs/wine" <<'EOF'
#!/bin/sh
echo "wine $*" >>"$STUB_LOG"
exit "${STUB_WINE_STATUS:-0}"
EOF
# Display :999 is one that does not answer.
cat >"$stubs/xdpyinfo" <<'EOF'
#!/bin/sh
[ "$DISPLAY" != :999 ] || { echo "xdpyinfo:  unable to open display \":999\"." >&2; exit 1; }
EOF
printf '#!/bin/sh\n' >"$stubs/wineserver"
chmod +x "$stubs"/*

# CASE: each runs in $scratch/CASE, with home/ (the HOME unless the case
# says otherwise), work/ (the current folder) and victim/ (a folder a link
# may point at). EXPECTED: the exit status, a piece of the message, and the
# prefix the launcher must have made (from the case's folder) or "-". In a
# message, ~ stands for the case's home.
# clang-format off
cases=(
    # case              status  prefix                          message
    "first-start        0       home/.local/share/tessaly/wine  making the Wine prefix"
    "second-start       0       home/.local/share/tessaly/wine  -"
    "xdg-data-home      0       home/data/tessaly/wine          making the Wine prefix"
    "relative-xdg       0       home/.local/share/tessaly/wine  making the Wine prefix"
    "no-display         1       -                               needs a graphical session"
    "wayland-only       1       -                               DISPLAY is not set"
    "display-dead       1       -                               cannot open the display :999"
    "wine-fails         3       home/.local/share/tessaly/wine  Wine could not run Tessaly, or it ended abnormally (exit status 3)"
    "home-unset         1       -                               HOME is not set"
    "home-wine-refuses  1       -                               Wine cannot work in a folder"
    "wineboot-fails     1       -                               Wine could not make its prefix"
    "symlink-prefix     1       -                               is not a folder but a link"
    "symlink-folder     1       -                               is not a folder but a link"
    "others-folder      1       -                               is not yours"
    "xdg-data-file      1       -                               but ~/data is a file, not a folder; move the file away or set XDG_DATA_HOME"
    "read-only-home     1       -                               but ~ is read-only to you; make it writable or set XDG_DATA_HOME"
)
# clang-format on

# Sets up the case's folders and prints its environment, one NAME=VALUE a line.
prepare() {
    local dir=$1 home=$1/home
    echo "DISPLAY=:0"
    case $2 in
    second-start)
        mkdir -p "$home/.local/share/tessaly/wine"
        touch "$home/.local/share/tessaly/wine/.tessaly-ready" ;;
    xdg-data-home) echo "XDG_DATA_HOME=$home/data" ;;
    relative-xdg) echo "XDG_DATA_HOME=data" ;;
    no-display) echo "DISPLAY=" ;;
    wayland-only) printf '%s\n' "DISPLAY=" "WAYLAND_DISPLAY=wayland-0" ;;
    display-dead) echo "DISPLAY=:999" ;;
    wine-fails) echo "STUB_WINE_STATUS=3" ;;
    home-unset) home= ;;
    home-wine-refuses)
        home=$dir/home/a\"b
        mkdir -p "$home" ;;
    wineboot-fails) echo "STUB_WINEBOOT_STATUS=53" ;;
    symlink-prefix)
        mkdir -p "$home/.local/share/tessaly"
        ln -s "$dir/victim" "$home/.local/share/tessaly/wine" ;;
    symlink-folder)
        mkdir -p "$home/.local/share"
        ln -s "$dir/victim" "$home/.local/share/tessaly" ;;
    others-folder)
        mkdir -p "$home/.local"
        chown nobody "$home/.local" ;;
    xdg-data-file)
        touch "$home/data"
        echo "XDG_DATA_HOME=$home/data" ;;
    read-only-home)
        # Root writes anywhere: as root, the case runs as nobody.
        [ "$(id -u)" -ne 0 ] || { chmod a+x "$scratch" "$dir"; chown nobody "$home"; echo RUN_AS=nobody; }
        chmod a-w "$home" ;;
    esac
    [ -z "$home" ] || echo "HOME=$home"
}
start() {  # DIR ENVIRONMENT-FILE: runs the launcher once, gives its status
    local status=0 environment=() as=()
    mapfile -t environment <"$2"
    ! grep -qx RUN_AS=nobody "$2" || as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    (cd "$1/work" && "${as[@]}" env -i PATH="$stubs:/usr/bin:/bin" STUB_LOG="$1/calls" "${environment[@]}" \
        sh "$launcher" --from-test) >>"$1/output" 2>&1 || status=$?
    echo $status
}
outcome() {  # CASE STATUS PREFIX MESSAGE
    local dir=$scratch/$1 status made=
    mkdir -p "$dir/home" "$dir/work" "$dir/victim"
    : >"$dir/calls"
    prepare "$dir" "$1" >"$dir/environment"
    touch "$dir/stamp"
    sleep 0.01
    status=$(start "$dir" "$dir/environment")
    [ "$status" = "$2" ] || { echo "  exit status $status, not $2:"; sed 's/^/  /' "$dir/output"; return 1; }
    if [ "$4" != - ]; then
        set -- "$1" "$2" "$3" "${4//\~/$dir/home}"
        grep -qF "$4" "$dir/output" || { echo "  no message \"$4\":"; sed 's/^/  /' "$dir/output"; return 1; }
    fi
    # What the start wrote, outside its own logs: only in the home.
    made=$(cd "$dir" && find . -newer stamp ! -name calls ! -name output ! -name environment ! -path './home*' ! -path .)
    [ -z "$made" ] || { echo "  wrote outside the home: $made"; return 1; }
    if [ "$3" = - ]; then
        [ -z "$(find "$dir/home" "$dir/victim" -name .tessaly-ready)" ] || { echo "  a prefix was marked ready"; return 1; }
        [ -z "$(ls -A "$dir/victim")" ] || { echo "  wrote into the folder a link points at"; return 1; }
        ! grep -q '^wine ' "$dir/calls" || { echo "  started the program"; return 1; }
    else
        [ -f "$dir/$3/.tessaly-ready" ] || { echo "  no prefix marked ready in $3"; return 1; }
        grep -qx "wine /usr/share/tessaly/tessaly.exe --from-test" "$dir/calls" ||
            { echo "  did not start the program with its arguments"; return 1; }
    fi
    case $1 in
    no-display | wayland-only | display-dead | home-unset)
        [ ! -s "$dir/calls" ] || { echo "  ran Wine before refusing"; return 1; }
        [ -z "$(ls -A "$dir/home")" ] || { echo "  made a folder before refusing"; return 1; } ;;
    xdg-data-file | read-only-home)
        [ "$(wc -l <"$dir/output")" = 1 ] || { echo "  more than one line:"; sed 's/^/  /' "$dir/output"; return 1; } ;;
    wineboot-fails)
        # Not marked ready: the next start tries again.
        start "$dir" "$dir/environment" >/dev/null
        [ "$(grep -c '^wineboot ' "$dir/calls")" = 2 ] || { echo "  the next start did not try again"; return 1; } ;;
    esac
}
for row in "${cases[@]}"; do
    read -r name status prefix message <<<"$row"
    if [ "$name" = others-folder ] && [ "$(id -u)" -ne 0 ]; then
        echo "$check_prefix $name: skipped (making another user's folder needs root)"
        continue
    fi
    check "$name" "the launcher did not behave as the table says" outcome "$name" "$status" "$prefix" "$message"
done
# tessaly-web on a machine with no browser: the real xdg-open, in a PATH of
# stand-ins that holds no browser (and no desktop's own opener), with a
# stand-in xmessage that logs what it would show. With the page at a path of
# the test's own, as xdg-open first checks that the file exists.
web=$scratch/web
mkdir -p "$web/bin" "$web/empty" "$web/home"
for tool in sh xdg-open xdg-mime sed grep egrep cat mktemp rm tr cut head basename dirname \
    readlink uname id env sort ls awk which file; do
    ln -s "$(command -v "$tool")" "$web/bin/$tool"
done
# The same PATH without x11-utils, on a desktop that has zenity.
mkdir -p "$web/zenity-bin" && cp -P "$web/bin/"* "$web/zenity-bin/"
for stub in bin/xmessage zenity-bin/zenity; do
    cat >"$web/$stub" <<'EOF'
#!/bin/sh
echo "${0##*/} $*" >>"$STUB_LOG"
EOF
    chmod +x "$web/$stub"
done
echo '<!doctype html>' >"$web/tessaly.html"
sed "s|^page=.*|page=$web/tessaly.html|" debian/bin/tessaly-web >"$web/tessaly-web"
no_browser_line="tessaly-web: no web browser found; install one (firefox-esr or chromium, say) and open $web/tessaly.html in it."
# CASE: how it is started. WINDOW: whether the line must show in a window.
# clang-format off
web_cases=(
    # case             window
    "no-display        no"
    "from-the-menu     xmessage"
    "menu-with-zenity  zenity"
    "in-a-terminal     no"
)
# clang-format on
no_browser() {  # CASE WINDOW
    local run=(env -i PATH="$web/bin" HOME="$web/home" XDG_DATA_DIRS="$web/empty"
        XDG_CONFIG_DIRS="$web/empty" STUB_LOG="$web/$1.shown") status=0
    case $1 in
    no-display) "${run[@]}" sh "$web/tessaly-web" >"$web/$1.out" 2>&1 || status=$? ;;
    from-the-menu) "${run[@]}" DISPLAY=:0 sh "$web/tessaly-web" >"$web/$1.out" 2>&1 </dev/null || status=$? ;;
    menu-with-zenity)
        "${run[@]}" PATH="$web/zenity-bin" DISPLAY=:0 sh "$web/tessaly-web" >"$web/$1.out" 2>&1 </dev/null ||
            status=$? ;;
    # script(1) gives it a terminal for its standard error.
    in-a-terminal)
        script -qec "$(printf '%q ' "${run[@]}" DISPLAY=:0 sh "$web/tessaly-web")" /dev/null >"$web/$1.out" 2>&1 ||
            status=$?
        sed -i 's/\r$//' "$web/$1.out" ;;
    esac
    [ "$status" = 5 ] || { echo "  exit status $status, not 5:"; sed 's/^/  /' "$web/$1.out"; return 1; }
    [ "$(cat "$web/$1.out")" = "$no_browser_line" ] || { echo "  said, not one line:"; sed 's/^/  /' "$web/$1.out"; return 1; }
    local shown=no
    case $2 in
    xmessage) shown="xmessage -center $no_browser_line" ;;
    zenity) shown="zenity --error --text=$no_browser_line" ;;
    esac
    if [ "$2" != no ]; then
        [ "$(cat "$web/$1.shown" 2>/dev/null)" = "$shown" ] ||
            { echo "  showed in a window: $(cat "$web/$1.shown" 2>/dev/null)"; return 1; }
    else
        [ ! -e "$web/$1.shown" ] || { echo "  showed a window: $(cat "$web/$1.shown")"; return 1; }
    fi
}
for row in "${web_cases[@]}"; do
    read -r name window <<<"$row"
    check "web-$name" "tessaly-web with no browser did not say so in one line" no_browser "$name" "$window"
done
finish
