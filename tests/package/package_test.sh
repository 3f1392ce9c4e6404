#!/usr/bin/env bash
# The packages as built: tools/package.sh from a clean copy of the tree,
# lintian, the desktop entries, the packages' contents against a table,
# tessaly-calc from its .deb, tessaly-web's command and desktop entry opening
# its page (in Chromium from file://), the web app folder and its zip; and
# under Wine, in a copy of the tests' prefix, the
# installer and its uninstaller run silently and the zip unpacked, each
# program started and checked with the end-to-end tests' About page test.
# tools/test.sh runs it after the Windows build, whose tests it uses.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/build.sh
version=$(tessaly_version)
scratch=build/package-test
rm -rf "$scratch"
mkdir -p "$scratch"

failures=0
check() {  # NAME MESSAGE CONDITION...: runs the condition, reports it
    local name=$1 message=$2
    shift 2
    if "$@"; then
        echo "package test $name: passed"
    else
        echo "package test $name: FAILED: $message"
        failures=$((failures + 1))
    fi
}

echo "package test: building the packages (tools/package.sh)"
if ! bash tools/package.sh >"$scratch/package.log" 2>&1; then
    echo "package test build: FAILED; the end of $scratch/package.log:"
    tail -n 40 "$scratch/package.log"
    exit 1
fi
calc_deb=dist/tessaly-calc_${version}_$(dpkg --print-architecture).deb
app_deb=dist/tessaly_${version}_all.deb
web_deb=dist/tessaly-web_${version}_all.deb
setup=dist/tessaly-$version-setup.exe
zip=dist/tessaly-$version-win32.zip

# Lintian: no error and no warning.
lintian_clean() {
    lintian --pedantic "build/package/tessaly_${version}_$(dpkg --print-architecture).changes" \
        >"$scratch/lintian.txt" 2>&1 || true
    # Lintian's own note when run as root, not a finding.
    grep -v '^running with root privileges' "$scratch/lintian.txt" >"$scratch/lintian-findings.txt" || true
    local line bad=0
    while IFS= read -r line; do
        case $line in
        E:* | W:*) echo "  lintian: $line"; bad=1 ;;
        esac
    done <"$scratch/lintian-findings.txt"
    return $bad
}
check lintian "lintian found errors or warnings" lintian_clean

# Each package unpacked into a folder of its name.
dpkg-deb -x "$calc_deb" "$scratch/tessaly-calc"
dpkg-deb -x "$app_deb" "$scratch/tessaly"
dpkg-deb -x "$web_deb" "$scratch/tessaly-web"

for package in tessaly tessaly-web; do
    check "desktop-entry-$package" "desktop-file-validate rejects $package's desktop entry" \
        desktop-file-validate "$scratch/$package/usr/share/applications/$package.desktop"
done

# Package and path.
expected_contents() {
    sort <<'TABLE'
tessaly-calc /usr/bin/tessaly-calc
tessaly-calc /usr/share/doc/tessaly-calc/changelog.gz
tessaly-calc /usr/share/doc/tessaly-calc/copyright
tessaly-calc /usr/share/man/man1/tessaly-calc.1.gz
tessaly-calc /usr/share/bash-completion/completions/tessaly-calc
tessaly /usr/bin/tessaly
tessaly /usr/share/applications/tessaly.desktop
tessaly /usr/share/doc/tessaly/changelog.gz
tessaly /usr/share/doc/tessaly/copyright
tessaly /usr/share/icons/hicolor/32x32/apps/tessaly.png
tessaly /usr/share/icons/hicolor/64x64/apps/tessaly.png
tessaly /usr/share/icons/hicolor/128x128/apps/tessaly.png
tessaly /usr/share/icons/hicolor/256x256/apps/tessaly.png
tessaly /usr/share/man/man1/tessaly.1.gz
tessaly /usr/share/tessaly/tessaly.exe
tessaly-web /usr/bin/tessaly-web
tessaly-web /usr/share/applications/tessaly-web.desktop
tessaly-web /usr/share/doc/tessaly-web/changelog.gz
tessaly-web /usr/share/doc/tessaly-web/copyright
tessaly-web /usr/share/icons/hicolor/32x32/apps/tessaly-web.png
tessaly-web /usr/share/icons/hicolor/64x64/apps/tessaly-web.png
tessaly-web /usr/share/icons/hicolor/128x128/apps/tessaly-web.png
tessaly-web /usr/share/icons/hicolor/256x256/apps/tessaly-web.png
tessaly-web /usr/share/man/man1/tessaly-web.1.gz
tessaly-web /usr/share/tessaly-web/tessaly.html
TABLE
}
actual_contents() {
    local package
    for package in tessaly-calc tessaly tessaly-web; do
        (cd "$scratch/$package" && find . ! -type d) | sed "s|^\.|$package |"
    done | sort
}
contents_match() {
    diff <(expected_contents) <(actual_contents) >"$scratch/contents.diff" ||
        { sed 's/^/  /' "$scratch/contents.diff"; return 1; }
}
check contents "the packages' files differ from the table" contents_match

check depends "tessaly does not depend on wine32, wine, fonts-wine and x11-utils" \
    test "$(dpkg-deb -f "$app_deb" Depends)" = "wine32, wine, fonts-wine, x11-utils"

check depends-web "tessaly-web does not depend on xdg-utils alone, recommending x11-utils" \
    test "$(dpkg-deb -f "$web_deb" Depends)/$(dpkg-deb -f "$web_deb" Recommends)" = "xdg-utils/x11-utils"

# The README's install commands, as written there, in dist/: apt works out
# each one for a system with nothing installed (an empty status) and must
# find every package. tests/cli/readme_test.py checks that the README's
# commands are these. The Wine one takes the 32-bit Wine alone.
readme_installs() {
    cat <<'COMMANDS'
apt-get install --no-install-recommends ./tessaly-web_*_all.deb
apt-get install --no-install-recommends ./tessaly_*_all.deb ./tessaly-calc_*_amd64.deb
apt-get install --no-install-recommends ./tessaly-calc_*_amd64.deb
COMMANDS
}
installs_resolve() {
    local command bad=0
    while IFS= read -r command; do
        (cd dist && eval "${command/apt-get install/apt-get -s -o Dir::State::status=/dev/null install}") \
            >"$scratch/install.txt" 2>&1 || { echo "  apt cannot install: $command"; sed 's/^/  /' "$scratch/install.txt" | tail -n 5; bad=1; continue; }
        case $command in
        *./tessaly_*)
            grep -q '^Inst wine32:i386 ' "$scratch/install.txt" || { echo "  no wine32:i386: $command"; bad=1; }
            ! grep -E '^Inst (wine64|libwine:amd64) ' "$scratch/install.txt" | sed 's/^/  the 64-bit Wine: /' | grep . || bad=1 ;;
        esac
    done < <(readme_installs)
    return $bad
}
check readme-installs "a README install command does not install" installs_resolve

# The PNGs are the .ico's pixels, each a square of SIZE / 32.
icons_match() {
    local size package
    for size in 32 64 128 256; do
        convert build/win32/res/tessaly.ico -scale $((size * 100 / 32))% "$scratch/ico-$size.png"
        for package in tessaly tessaly-web; do
            [ "$(compare -metric AE "$scratch/$package/usr/share/icons/hicolor/${size}x$size/apps/$package.png" \
                 "$scratch/ico-$size.png" null: 2>&1)" = 0 ] ||
                { echo "  $package's ${size}x$size icon differs from tessaly.ico"; return 1; }
        done
    done
}
check icons "an icon is not the program's own" icons_match

# tessaly-web's command and its desktop entry's Exec, run from the unpacked
# package with a stand-in for xdg-open that records what it was given: the
# page, installed as it is in dist/.
web_root=$scratch/tessaly-web
mkdir -p "$scratch/stand-in"
cat >"$scratch/stand-in/xdg-open" <<'STAND_IN'
#!/bin/sh
printf '%s\n' "$@" >"$TESSALY_OPENED"
STAND_IN
chmod +x "$scratch/stand-in/xdg-open"
opens_page() {  # COMMAND: a shell command line
    local opened=$scratch/opened
    rm -f "$opened"
    env PATH="$PWD/$scratch/stand-in:$PWD/$web_root/usr/bin:$PATH" TESSALY_OPENED="$PWD/$opened" sh -c "$1" ||
        { echo "  '$1' failed"; return 1; }
    [ "$(cat "$opened" 2>/dev/null)" = /usr/share/tessaly-web/tessaly.html ] ||
        { echo "  xdg-open was given: $(cat "$opened" 2>/dev/null)"; return 1; }
    cmp -s "$web_root/usr/share/tessaly-web/tessaly.html" "dist/tessaly-$version.html" ||
        { echo "  the installed page is not dist/tessaly-$version.html"; return 1; }
}
check web-command "tessaly-web does not open its page" opens_page tessaly-web
check web-desktop-entry "tessaly-web's desktop entry does not open its page" \
    opens_page "$(sed -n 's/^Exec=//p' "$web_root/usr/share/applications/tessaly-web.desktop")"
check web-command-arguments "tessaly-web takes an argument without complaint" \
    test "$(PATH="$scratch/stand-in:$PATH" sh "$web_root/usr/bin/tessaly-web" page.html 2>/dev/null; echo $?)" = 2
web_page_works() {
    cmake --build build/native --target tessaly_web_pages >/dev/null || return 1
    TESSALY_WEB_PAGE=$PWD/$web_root/usr/share/tessaly-web/tessaly.html TESSALY_ENGINES=chromium \
        bash tests/web/run.sh --test-name-pattern='opened from file://' access.test.mjs >"$scratch/web-page.log" 2>&1 ||
        { tail -n 30 "$scratch/web-page.log" | sed 's/^/  /'; return 1; }
    grep -q '^\[chromium\] ok [0-9]* - opened from file://.*works$' "$scratch/web-page.log" ||
        { echo "  the browser test of the page from file:// did not run"; return 1; }
}
check web-page "tessaly-web's page does not work from file:// in Chromium" web_page_works

# The web app folder: the built one, zipped as it is.
app=tessaly-$version-web
unzip -q "dist/$app.zip" -d "$scratch/web-zip"
web_app_folder() {
    diff -r "build/native/web/$app" "dist/$app" >/dev/null || { echo "  dist/$app is not the build's folder"; return 1; }
    diff -r "dist/$app" "$scratch/web-zip/$app" >/dev/null || { echo "  the zip does not hold dist/$app alone"; return 1; }
    [ "$(ls "$scratch/web-zip")" = "$app" ] || { echo "  the zip holds more than the folder"; return 1; }
    cmp -s "dist/$app/index.html" "dist/tessaly-$version.html" || { echo "  index.html is not the page"; return 1; }
}
check web-app "the web app folder or its zip is not the build's" web_app_folder

check deb-calc "the .deb's tessaly-calc does not work the resonance example" \
    test "$("$scratch/tessaly-calc/usr/bin/tessaly-calc" resonance --inductance 10 --inductance-unit uh \
            --capacitance 100 --capacitance-unit pf)" = "frequency 5033.069824 kHz"

# Under Wine, in a copy of the tests' prefix and on a display of its own, so
# that other tests under Wine can run beside. Wine's menu builder is off
# (wine-env.sh): a Start-menu shortcut would otherwise become a desktop entry
# in the home.
source tools/wine-env.sh
own_display
trap stop_private_display EXIT
own_prefix
windows_path() { wine cmd /c echo "$1" | tr -d '\r'; }
about_page() {  # the Windows path of a tessaly.exe
    TESSALY_EXE=$1 wine build/win32/tessaly_e2e_tests.exe \
        --gtest_filter=AboutPage.IsShownAtStartWithItsIconAndTexts >"$scratch/about.log" 2>&1 ||
        { sed 's/^/  /' "$scratch/about.log"; return 1; }
}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaly'
registry_value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = $2 = ""; sub(/^ +/, ""); print }'; }

install_dir=$(windows_path '%LOCALAPPDATA%')'\Programs\Tessaly'
install_unix=$(winepath -u "$install_dir")
programs_unix=$(dirname "$install_unix")
shortcut=$(winepath -u "$(windows_path '%APPDATA%')\Microsoft\Windows\Start Menu\Programs\Tessaly.lnk")
touch "$scratch/stamp"
# The prefix as on a new account, whatever an interrupted run left: no
# Tessaly registered or installed, no programs folder (Tessaly's installer
# makes it).
wine reg delete "$key" /f >/dev/null 2>&1 || true
rm -rf "$install_unix"
rmdir "$programs_unix" 2>/dev/null || true

# A folder of the user's, with files of the names Tessaly installs: refused
# with its own exit status, nothing written. Its name has spaces and non-ASCII.
user_folder=$scratch/"the user's Tessaly folder é"
mkdir -p "$user_folder"
echo "the user's notes" >"$user_folder/README.txt"
echo "the user's licence" >"$user_folder/LICENSE.txt"
user_folder_status=0
# /D= takes the rest of the command line, unquoted: one word a piece, so that
# Wine puts no quotes around it.
read -ra install_to <<<"/D=$(winepath -w "$user_folder")"
wine "$setup" /S "${install_to[@]}" || user_folder_status=$?
wineserver -w
refused_user_folder() {
    [ $user_folder_status = 3 ] || { echo "  the installer exited with $user_folder_status, not 3"; return 1; }
    { [ "$(cat "$user_folder/README.txt")" = "the user's notes" ] &&
        [ "$(cat "$user_folder/LICENSE.txt")" = "the user's licence" ]; } || { echo "  the user's files changed"; return 1; }
    [ "$(find "$user_folder" -type f | wc -l)" = 2 ] || { echo "  it wrote into the folder"; return 1; }
    ! wine reg query "$key" >/dev/null 2>&1 || { echo "  it registered an uninstaller"; return 1; }
}
check installer-user-folder "the installer went into a folder of the user's files" refused_user_folder

setup_status=0
wine "$setup" /S || setup_status=$?
wineserver -w
installed() {
    local file
    [ $setup_status = 0 ] || { echo "  the installer exited with $setup_status"; return 1; }
    for file in tessaly.exe tessaly-calc.exe README.txt LICENSE.txt uninstall.exe; do
        [ -f "$install_unix/$file" ] || { echo "  missing: $install_dir\\$file"; return 1; }
    done
    cmp -s "$install_unix/tessaly.exe" build/win32/tessaly.exe || { echo "  tessaly.exe is not the build's"; return 1; }
    [ -f "$shortcut" ] || { echo "  no Start-menu shortcut"; return 1; }
}
check installer-files "the installer did not install everything" installed
registered() {
    [ "$(registry_value DisplayName)" = Tessaly ] &&
    [ "$(registry_value DisplayVersion)" = "$version" ] &&
    [ "$(registry_value Publisher)" = "The Tessaly authors" ] &&
    [ "$(registry_value UninstallString)" = "\"$install_dir\\uninstall.exe\"" ] &&
    [ "$(registry_value QuietUninstallString)" = "\"$install_dir\\uninstall.exe\" /S" ]
}
check installer-registry "the uninstaller is not registered as it should be" registered
check installer-about "the installed tessaly.exe does not show its About page" about_page "$install_dir\\tessaly.exe"

# With tessaly.exe running from the install folder, an upgrade and an
# uninstall each refuse with their exit status and change nothing. The
# uninstaller reports its status when it runs in place (_?=): started
# plainly, it hands over to a copy of itself and returns at once.
state() {  # what the install is: its files, the shortcut and the key
    (cd "$install_unix" && find . -type f -printf '%p %s %T@\n' | sort)
    [ -f "$shortcut" ] && echo shortcut
    wine reg query "$key" 2>/dev/null | tr -d '\r' | sort
}
with_running_program() {  # COMMAND...: runs it while tessaly.exe runs from the install folder
    wine "$install_unix/tessaly.exe" >"$scratch/running.log" 2>&1 &
    local program=$! status=0
    sleep 2
    "$@" || status=$?
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    wineserver -w
    return $status
}
refused_while_running() {  # NAME EXPECTED-STATUS COMMAND...
    local name=$1 expected=$2 before status=0
    shift 2
    before=$(state)
    with_running_program "$@" || status=$?
    [ "$status" = "$expected" ] || { echo "  the $name exited with $status, not $expected"; return 1; }
    [ "$(state)" = "$before" ] || { echo "  the $name changed the install:"; diff <(echo "$before") <(state) | sed 's/^/  /'; return 1; }
}
check upgrade-while-running "an upgrade went ahead while Tessaly ran" \
    refused_while_running upgrade 4 wine "$setup" /S
check uninstall-while-running "an uninstall went ahead while Tessaly ran" \
    refused_while_running uninstaller 4 wine "$install_unix/uninstall.exe" /S "_?=$install_dir"
plain_uninstall() {  # no wineserver -w: that would wait for tessaly.exe
    wine "$install_unix/uninstall.exe" /S && sleep 4
}
check uninstall-while-running-plain "the registered quiet uninstall went ahead while Tessaly ran" \
    refused_while_running uninstaller 0 plain_uninstall

# While one is registered, a second Tessaly in another folder is refused with
# its exit status, changing nothing (uninstalling the first would take the
# second's entry and shortcut); over the first it installs as before.
second_unix=$scratch/second
read -ra install_second <<<"/D=$(winepath -w "$second_unix")"
refused_elsewhere() {
    local before status=0
    before=$(state)
    wine "$setup" /S "${install_second[@]}" || status=$?
    wineserver -w
    [ $status = 5 ] || { echo "  the installer exited with $status, not 5"; return 1; }
    [ ! -e "$second_unix" ] || { echo "  it made the second folder"; return 1; }
    [ "$(state)" = "$before" ] || { echo "  it changed the install:"; diff <(echo "$before") <(state) | sed 's/^/  /'; return 1; }
}
check installer-elsewhere "a second Tessaly went into another folder" refused_elsewhere
# The same on the folder page, with a box naming the installed folder.
refused_on_folder_page() {
    local before
    before=$(state)
    TESSALY_SETUP=$(winepath -w "$setup") TESSALY_INSTALLED=$install_dir TESSALY_OTHER_FOLDER=$(winepath -w "$second_unix") \
        wine build/win32/tessaly_e2e_tests.exe --gtest_filter=Installer.AnotherFolder* >"$scratch/folder-page.log" 2>&1 ||
        { sed 's/^/  /' "$scratch/folder-page.log"; return 1; }
    wineserver -w
    [ ! -e "$second_unix" ] || { echo "  it made the second folder"; return 1; }
    [ "$(state)" = "$before" ] || { echo "  it changed the install"; return 1; }
}
check installer-elsewhere-page "the folder page took a second Tessaly's folder" refused_on_folder_page
# The folder page's text fits its control, measured in the font it is drawn in.
page_text_fits() {
    local test=Installer.TheFolderPageShowsItsWholeText
    TESSALY_SETUP=$(winepath -w "$setup") wine build/win32/tessaly_e2e_tests.exe --gtest_filter=$test \
        >"$scratch/page-text.log" 2>&1 || { sed 's/^/  /' "$scratch/page-text.log"; return 1; }
    grep -qF "[       OK ] $test" "$scratch/page-text.log" || { echo "  $test did not run"; return 1; }
}
check installer-page-text "the installer's folder page does not show its whole text" page_text_fits
setup_status=0
wine "$setup" /S || setup_status=$?
wineserver -w
check reinstall-files "installing over the installed Tessaly did not install everything" installed
check reinstall-registry "installing over the installed Tessaly did not register it as before" registered

uninstall_status=0
wine "$install_unix/uninstall.exe" /S || uninstall_status=$?
# It finishes from a copy of itself in %TEMP%.
for _ in $(seq 50); do [ -e "$install_unix" ] || break; sleep 0.2; done
wineserver -w
uninstalled() {
    [ $uninstall_status = 0 ] || { echo "  the uninstaller exited with $uninstall_status"; return 1; }
    [ ! -e "$install_unix" ] || { echo "  left: $(cd "$install_unix" && find . -mindepth 1 | tr '\n' ' ')"; return 1; }
    [ ! -e "$shortcut" ] || { echo "  left: the Start-menu shortcut"; return 1; }
    ! wine reg query "$key" >/dev/null 2>&1 || { echo "  left: $key"; return 1; }
    [ ! -e "$programs_unix" ] || { echo "  left: the empty programs folder it made"; return 1; }
}
check uninstaller "the silent uninstaller left something behind" uninstalled
home_untouched() {
    local made
    made=$(find "$HOME/.local/share/applications" "$HOME/.config/menus" -iname '*tessaly*' -newer "$scratch/stamp" 2>/dev/null)
    [ -z "$made" ] || { echo "  made: $made"; return 1; }
}
check home "Wine made menu entries in the home" home_untouched

unzip -q "$zip" -d "$scratch/zip"
zip_files() {
    [ "$(cd "$scratch/zip" && find . -type f | sort | tr '\n' ' ')" = \
      "./tessaly-$version/LICENSE.txt ./tessaly-$version/README.txt ./tessaly-$version/tessaly-$version.html ./tessaly-$version/tessaly-calc.exe ./tessaly-$version/tessaly.exe " ]
}
check zip-files "the zip does not hold the two programs, the browser page, the README and the licence" zip_files
check zip-page "the zip's browser page is not dist/tessaly-$version.html" \
    cmp -s "$scratch/zip/tessaly-$version/tessaly-$version.html" "dist/tessaly-$version.html"
# Written for a Windows user: Windows line ends, the version, tessaly-calc;
# no Linux build steps and no pictures the zip does not hold.
zip_readme() {
    local readme=$scratch/zip/tessaly-$version/README.txt
    [ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] || { echo "  not all lines end in CR LF"; return 1; }
    { grep -q "^Tessaly $version" "$readme" && grep -q 'tessaly-calc resonance' "$readme"; } ||
        { echo "  no version or no tessaly-calc example"; return 1; }
    ! grep -nE 'bash tools/|apt-get|docs/|\.png' "$readme" | sed 's/^/  /' | grep . || return 1
}
check zip-readme "the zip's README.txt is not written for a Windows user" zip_readme
check zip-about "the zip's tessaly.exe does not show its About page" \
    about_page "$(winepath -w "$scratch/zip/tessaly-$version/tessaly.exe")"
check zip-calc "the zip's tessaly-calc.exe does not work the resonance example" \
    test "$(wine "$scratch/zip/tessaly-$version/tessaly-calc.exe" resonance --inductance 10 --inductance-unit uh \
            --capacitance 100 --capacitance-unit pf | tr -d '\r')" = "frequency 5033.069824 kHz"

[ $failures -eq 0 ]
