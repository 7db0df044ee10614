#!/usr/bin/env bash
# The installed program on a read-only prefix: `cmake --install` into a temporary prefix, the prefix
# made read-only, the program started by an unprivileged user with a temporary HOME. Its first start
# must put the user's files under $XDG_DATA_HOME/yuhuibaohe/ and write nothing under the prefix.
# Usage: installed_mode_test.sh BUILD_DIR (installs the fixture word database)
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
YH_INSTALL_WORDDB=$build/fixture/Words7.dat cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R a+rX,a-w "$prefix"
home=$work/home
mkdir -p "$home"
marker=$work/marker
touch "$marker"
sleep 1

# A display of its own that any user may draw on.
Xvfb -displayfd 3 -ac -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")
run=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/.local/share" DISPLAY="$display"
     "$prefix/bin/yuhuibaohe")
if [ "$(id -u)" = 0 ]; then
    # The superuser writes into read-only folders: the program runs as nobody, as a desktop user would.
    chown -R nobody "$home"
    run=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}")
fi
"${run[@]}" >"$work/program.log" 2>&1 &
pid=$!
userdir=$home/.local/share/yuhuibaohe
for _ in $(seq 1 60); do
    ls "$userdir"/*学习记录7.dat >/dev/null 2>&1 && break
    sleep 0.5
done
sleep 1
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

fail=0
check() { if ! eval "$1"; then echo "FAILED: $2"; fail=1; fi; }
check '[ -f "$userdir/Words7.dat" ]' "the user's copy of the word database is in $userdir"
check 'ls "$userdir"/User1学习记录7.dat >/dev/null 2>&1' "the first user's records file is in $userdir"
check '[ -L "$userdir/Image" ] && [ -f "$userdir/Image/Maintop.jpg" ]' "the pictures are linked from the prefix"
written=$(find "$prefix" -newer "$marker" | head -5)
check '[ -z "$written" ]' "nothing is written under the prefix (found: $written)"
if [ $fail != 0 ]; then
    echo "--- program output"; cat "$work/program.log"; ls -la "$userdir" 2>&1 || true
    exit 1
fi
echo "installed mode: user files in $userdir, prefix untouched"
