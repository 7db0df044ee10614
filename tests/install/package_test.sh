#!/usr/bin/env bash
# The Debian package of the test build: CPack run on BUILD_DIR with the fixture word database into a
# temporary folder, then its contents (dpkg-deb -c) and lintian, which must report no error. The
# staged program folder BUILD_DIR/app is only read: the test fails if anything in it changed.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
snapshot() { (cd "$build/app" && find . -printf '%p %s %T@\n' | sort); }
before=$(snapshot)

YH_INSTALL_WORDDB=$build/fixture/Words7.dat \
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
debs=("$work"/yuhuibaohe_*.deb)
[ -f "${debs[0]}" ] || { echo "FAILED: CPack made no package"; cat "$work/cpack.log"; exit 1; }
deb=${debs[0]}

fail=0
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in \
    ./usr/bin/yuhuibaohe \
    ./usr/lib/yuhuibaohe/voicesbuild \
    ./usr/share/yuhuibaohe/Words7.dat \
    ./usr/share/yuhuibaohe/Text/Introduce.txt \
    ./usr/share/applications/cn.yuhuibaohe.Yuhuibaohe.desktop \
    ./usr/share/metainfo/cn.yuhuibaohe.Yuhuibaohe.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/yuhuibaohe.png \
    ./usr/share/icons/hicolor/128x128/apps/yuhuibaohe.png \
    ./usr/share/icons/hicolor/256x256/apps/yuhuibaohe.png \
    ./usr/share/icons/hicolor/scalable/apps/yuhuibaohe.svg \
    ./usr/share/doc/yuhuibaohe/copyright \
    ./usr/share/doc/yuhuibaohe/changelog.gz \
    ./usr/share/man/man1/yuhuibaohe.1.gz; do
    grep -qxF "$path" <<<"$contents" || { echo "FAILED: the package lacks $path"; fail=1; }
done
# Build leftovers of the staged folder never reach the package.
if grep -E "CMakeFiles|cmake_install|_autogen|\.stamp$" <<<"$contents"; then
    echo "FAILED: build leftovers in the package"
    fail=1
fi
# The scalable icon is a well-formed SVG drawn with paths (no embedded picture).
svg=$build/icons/scalable/apps/yuhuibaohe.svg
python3 - "$svg" <<'PY' || { echo "FAILED: $svg is not a vector SVG"; fail=1; }
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
assert root.tag.endswith("svg"), root.tag
tags = [element.tag.rsplit("}", 1)[-1] for element in root.iter()]
assert "path" in tags and "image" not in tags, sorted(set(tags))
PY
# The package's control data names its dependencies as dpkg-shlibdeps found them.
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6widgets6 libqt6sql6-sqlite libespeak-ng1 qt6-translations-l10n; do
    grep -q "$dependency" <<<"$depends" || { echo "FAILED: Depends lacks $dependency: $depends"; fail=1; }
done

lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
if grep -q "^E:" "$work/lintian.txt"; then
    echo "FAILED: lintian reported errors"
    fail=1
fi
cat "$work/lintian.txt"

after=$(snapshot)
if [ "$before" != "$after" ]; then
    echo "FAILED: the staged program folder $build/app changed:"
    diff <(echo "$before") <(echo "$after") | head -20
    fail=1
fi
[ $fail = 0 ] || exit 1
echo "package: $(basename "$deb") ($(du -h "$deb" | cut -f1)), contents and lintian clean"
