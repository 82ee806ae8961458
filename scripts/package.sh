#!/usr/bin/env bash
# Builds the Debian package, checks it with Debian's own tools, and plays the installed copy.
#
#   scripts/package.sh            everything below; the .deb ends up in build/package/
#
# 1. installs the build dependencies and the packaging tools from Debian's archive;
# 2. copies the source tree to build/package/ and runs dpkg-buildpackage -us -uc -b there
#    (which builds, runs the tests and makes the .deb; DEB_BUILD_OPTIONS=nocheck neither builds
#    nor runs the tests: scripts/test.sh sets it, as its own builds have just run every test;
#    it also sets RUNNER_PACKAGE_WERROR=ON, warnings as errors as in its other builds). After a
#    check build with the package's flags (scripts/test.sh makes one), every compile is found in
#    the compiler cache (scripts/compiler-cache.sh);
# 3. lintian (no errors allowed), then desktop-file-validate and appstreamcli validate on the
#    files the package installs, and apt-get's dry run of installing it (its dependencies resolve);
# 4. unpacks the .deb into a temporary root (dpkg -x: nothing on this machine changes), deletes
#    the copied sources, and runs the installed game headless on a fresh record: the start
#    screen, then level 1 played by the computer for a few hundred frames, with a screenshot;
#    then the menu entry's command in a window under Xvfb, with a screenshot of the start screen.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/package"
. "$root/scripts/compiler-cache.sh"

"$root/scripts/install-deps.sh" --package

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
# One version everywhere: the package, the build (project VERSION) and the newest AppStream release.
cmake_version="$(sed -n 's/^project(runner VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
release="$(grep -m1 -o '<release version="[^"]*"' "$root/dist/runner.metainfo.xml.in" | cut -d'"' -f2)"
if [ "$version" != "$cmake_version" ] || [ "$version" != "$release" ]; then
  echo "package: versions differ: debian/changelog $version, CMakeLists.txt $cmake_version, metainfo $release" >&2
  exit 1
fi
src="$out/runner-$version"
rm -rf "$out"
mkdir -p "$src"
# The files git knows of (tracked, or new and not ignored): what a fresh clone would hold.
(cd "$root" && git ls-files -z --cached --others --exclude-standard) |
  (cd "$root" && xargs -0 cp --parents -t "$src" 2>/dev/null || true)
[ -f "$src/debian/rules" ] || { echo "package: copying the sources failed" >&2; exit 1; }

echo "== dpkg-buildpackage -us -uc -b"
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$RUNNER_JOBS ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b)
deb="$(ls "$out"/runner_"$version"_*.deb)"
changes="$(ls "$out"/runner_"$version"_*.changes)"

echo "== lintian"
lintian --fail-on error --display-info "$changes"
echo "lintian: no errors"

rootfs="$out/root"
dpkg -x "$deb" "$rootfs"
echo "== desktop-file-validate"
desktop-file-validate "$rootfs"/usr/share/applications/*.desktop
echo "desktop-file-validate: passed"
# The menu entry starts the packaged program and names an icon the package has.
entry="$(ls "$rootfs"/usr/share/applications/*.desktop)"
exec_path="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")"
icon="$(sed -n 's/^Icon=//p' "$entry")"
[ -x "$rootfs$exec_path" ] || { echo "package: the menu entry starts $exec_path, which the package lacks" >&2; exit 1; }
for size in scalable/apps/"$icon".svg 48x48/apps/"$icon".png 256x256/apps/"$icon".png; do
  [ -f "$rootfs/usr/share/icons/hicolor/$size" ] || { echo "package: no icon $size" >&2; exit 1; }
done
echo "menu entry: starts $exec_path, icon $icon"
echo "== appstreamcli validate"
appstreamcli validate --no-net --explain "$rootfs"/usr/share/metainfo/*.metainfo.xml
echo "== dependencies (apt-get install --simulate)"
apt-get install --simulate "$deb" >"$out/apt-simulate.log" || { cat "$out/apt-simulate.log"; exit 1; }
echo "Depends: $(dpkg-deb -f "$deb" Depends)"

echo "== the installed game, with the sources gone"
rm -rf "$src"
game="$rootfs/usr/games/runner"
# The program says the package's version, and its manual page (written from its own option
# table) is installed.
case "$("$game" --version)" in
  "runner $version" | "runner $version ("*) echo "version: $("$game" --version)" ;;
  *) echo "package: the program says '$("$game" --version)', the package is $version" >&2; exit 1 ;;
esac
[ -f "$rootfs/usr/share/man/man6/runner.6.gz" ] || { echo "package: no manual page runner.6" >&2; exit 1; }
data="$out/record"
"$game" --headless --frames 60 --data-dir "$data"   # the start screen's first run gives the lives
"$game" --headless --autoplay --seed 3 --frames 600 --trace --data-dir "$data" \
  --screenshot "$out/installed-level1.png" >"$out/installed-trace.txt"
if grep -Ei "error|cannot|placeholder|no usable zone" "$data/runner.log" >/dev/null; then
  echo "package: the installed game reported problems:" >&2
  cat "$data/runner.log" >&2
  exit 1
fi
grep -q "pickup Coin" "$out/installed-trace.txt" || { echo "package: no coin collected in 600 frames" >&2; exit 1; }
# And as the menu starts it: the entry's command, in a window (under Xvfb), on the start screen.
xvfb-run -a -s "-screen 0 1280x720x24" "$rootfs$exec_path" --frames 120 --data-dir "$data" \
  --screenshot "$out/installed-home.png"
[ -s "$out/installed-home.png" ] || { echo "package: the installed game drew no window" >&2; exit 1; }
echo "package: $deb"
echo "package: screenshots of the installed game: $out/installed-level1.png (level 1, frame 600)," \
  "$out/installed-home.png (the start screen in a window)"
