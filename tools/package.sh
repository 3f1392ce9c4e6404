#!/usr/bin/env bash
# Makes Tessaly's packages in dist/: the browser page as one file, and as a
# web app folder for a web server, zipped beside it; the Debian packages
# tessaly, tessaly-web and tessaly-calc, built by dpkg-buildpackage from a
# clean copy of the tree in build/package; and for Windows a portable zip
# and an NSIS installer.
# Writes nothing outside build/ and dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build.sh
bash tools/setup.sh package
drop_root tools/package.sh "$@"

version=$(tessaly_version)
changelog_version=$(dpkg-parsechangelog -S Version)
if [ "$changelog_version" != "$version" ]; then
    echo "tessaly: debian/changelog is at $changelog_version, res/version.h at $version" >&2
    exit 1
fi
work=build/package
source=$work/tessaly-$version
rm -rf "$work" dist
mkdir -p "$source" dist

# The tree as committed plus new files, without anything built or ignored.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf - | tar -xf - -C "$source"
else
    tar --exclude=./build --exclude=./dist --exclude=./.git -cf - . | tar -xf - -C "$source"
fi

# The browser page, one HTML file, from the native build: first, since dist/
# and the zip carry it, and a machine that cannot build it says why.
read -r -a testing <<<"$(testing_option build/native)"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release "${testing[@]}" >/dev/null
cmake --build build/native --target tessaly_web >/dev/null || {
    echo "tessaly: no packages made: the browser page could not be built" >&2
    exit 1
}
cp "build/native/web/tessaly-$version.html" dist/
cp -r "build/native/web/tessaly-$version-web" dist/
(cd dist && zip -qrX "tessaly-$version-web.zip" "tessaly-$version-web")

# The test command has run the tests already, so neither the tests nor
# GoogleTest, their build dependency; no debug symbol package.
(cd "$source" &&
 DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-"nocheck noddebs parallel=$(nproc)"} \
 DEB_BUILD_PROFILES=${DEB_BUILD_PROFILES:-nocheck} \
     dpkg-buildpackage -us -uc -b >../dpkg-buildpackage.log 2>&1) || {
    echo "tessaly: dpkg-buildpackage failed; the end of $work/dpkg-buildpackage.log:" >&2
    tail -n 40 "$work/dpkg-buildpackage.log" >&2
    exit 1
}
cp "$work"/*.deb dist/

# Windows: the same two programs in a zip and in an installer, the texts
# with Windows line ends so that Notepad shows them. The zip carries the
# browser page too.
build_win32 --target tessaly tessaly-calc >/dev/null
files=$work/win32/tessaly-$version
mkdir -p "$files"
cp build/win32/tessaly.exe build/win32/tessaly-calc.exe "$files"/
cp "dist/tessaly-$version.html" "$files"/
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' tools/README-windows.txt >"$files/README.txt"
sed 's/$/\r/' LICENSE >"$files/LICENSE.txt"
(cd "$work/win32" && zip -qrX "$OLDPWD/dist/tessaly-$version-win32.zip" "tessaly-$version")
makensis -V2 -DVERSION="$version" -DFILES="$PWD/$files" -DICON="$PWD/build/win32/res/tessaly.ico" \
         -DOUTFILE="$PWD/dist/tessaly-$version-setup.exe" tools/tessaly.nsi
ls -l dist
