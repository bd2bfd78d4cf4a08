#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build folder and installs it into a throwaway root: the programs, the
# program folder's content (GBK text files), the menu entry and icon are where a desktop expects
# them, apt can resolve its dependencies, and the installed command-line program finds its
# content in the shared folder.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/tallyfern_*.deb)
echo "package: $(basename "$deb")"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/tallyfern usr/bin/tallyfern-cli usr/bin/tallyfern-server usr/share/tallyfern/help.htm usr/share/tallyfern/kvologin.ini \
         usr/share/tallyfern/zimu/jb.gif usr/share/applications/tallyfern.desktop \
         usr/share/icons/hicolor/256x256/apps/tallyfern.png; do
    [ -e "$root/$f" ] || { echo "missing in the package: $f" >&2; exit 1; }
done
# Text files are installed as the program reads them: GBK with CR LF.
if iconv -f GBK -t UTF-8 "$root/usr/share/tallyfern/1.txt" >/dev/null 2>&1 && grep -q $'\r' "$root/usr/share/tallyfern/1.txt"; then
    :
else
    echo "1.txt is not GBK with CR LF in the package" >&2; exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
case "$depends" in *libqt6webenginewidgets6*) ;; *) echo "the package does not depend on Qt WebEngine" >&2; exit 1 ;; esac
case "$depends" in *libqt6sql6-sqlite*) ;; *) echo "the package does not depend on the SQLite driver" >&2; exit 1 ;; esac
grep -q '^Exec=tallyfern$' "$root/usr/share/applications/tallyfern.desktop"

# apt resolves what the package needs (without changing this machine).
if command -v apt-get >/dev/null; then
    apt-get install -s "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; exit 1; }
fi

# The installed command-line program finds the shared content beside its bin folder.
out=$("$root/usr/bin/tallyfern-cli" page --tab 规律运算 '$7787701')
[ "$out" = "navigate Browser2 zimu/补数.htm" ] || { echo "installed tallyfern-cli: $out" >&2; exit 1; }
"$root/usr/bin/tallyfern-cli" page +10 --seed 3 | grep -q 'name=finish'

# The installed server serves a worked problem from the shared content and keeps an upload.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$root/usr/bin/tallyfern-server" --listen "127.0.0.1:$port" --database "$work/scores.sqlite" >"$work/server.log" 2>&1 &
server=$!
# (Under "set -e" a failing kill in the trap would become the script's exit status: the server
# may already be gone.)
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT
# A busy machine may take a while to start it; a server that never says it listens is a failure.
for _ in $(seq 300); do grep -q listening "$work/server.log" && break; sleep 0.1; done
grep -q listening "$work/server.log" || { echo "the installed server did not start:" >&2; cat "$work/server.log" >&2; exit 1; }
python3 - "$port" <<'PY'
import sys, urllib.request, urllib.parse
base = "http://127.0.0.1:%s" % sys.argv[1]
page = urllib.request.urlopen(base + "/qorvu/yyts/yyt4.asp?ID=1").read().decode("utf-8")
assert 'name=finish' in page, page[:200]
q = urllib.parse.urlencode({"difsort": "加减乘除/10以内加法【20题】", "fenshutime": "42", "name": "小明",
                            "location": "北京", "age": "三年级", "date": "2026/12/12"})
answer = urllib.request.urlopen(base + "/plim/qorvu.asp?" + q).read().decode("utf-8")
assert "现在排第<b>1</b>名" in answer, answer
PY
kill $server
wait $server 2>/dev/null || true
echo "the package installs and runs"
