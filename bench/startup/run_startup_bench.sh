#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: the program against a bare Qt WebEngine window (bench_bare_view, one view
# showing the same welcome text), run alternately on one virtual X server, each run with a fresh
# home folder. Prints the median of each figure and its ratio to the reference:
#   1. login dialog shown (program) / window shown (reference), from process start;
#   2. welcome text in the page, from the key press that accepts the login (program) /
#      text in the page from process start (reference);
#   3. click on a topic -> its 50-question page in the page's DOM (median of the clicks of a run);
#   4. PSS of the whole process tree once it has settled (and its private memory, which other
#      programs on the machine do not blur).
# It is a benchmark, not a test: nothing here passes or fails.
#
# Usage: bench/startup/run_startup_bench.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR defaults to build-release (configure it with -DCMAKE_BUILD_TYPE=Release and build
#   the targets tallyfern, tallyfern_content and bench_bare_view); RUNS defaults to 5.
#   LOGIN_DELAY_MS (default 1000): how long the parent takes to type the password and press Enter.
#   TALLYFERN_PROGRAM: run this executable instead of BUILD_DIR/tallyfern (with BUILD_DIR as its
#   program folder), e.g. an older build kept aside for a before/after comparison.
#   REFERENCE_WITHOUT_OPENGL=1: the reference draws without OpenGL as the program does
#   (QT_XCB_GL_INTEGRATION=none, QT_QUICK_BACKEND=software), which shows what the program costs
#   beyond a web view drawn the same way; by default the reference is a plain web view.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build-release}" && pwd)"
runs="${2:-5}"
program="${TALLYFERN_PROGRAM:-$build/tallyfern}"  # another build of the program, to compare
reference="$build/bench/startup/bench_bare_view"
for f in "$program" "$reference"; do
  [ -x "$f" ] || { echo "missing $f: build it first (see the README)" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The reference page: the welcome text as the program writes it (line breaks as <br>), ending
# with a line that reports when the text is in the document.
{
  printf '<html><head><meta charset="utf-8"><title>Tallyfern</title></head><body>'
  sed 's/\r$//; s/$/<br>/' "$root/content/texts/text5.txt"
  printf "<script>console.log('tf-bench-dom ' + Date.now())</script></body></html>\n"
} > "$work/welcome.html"

# One virtual screen for all runs.
display=""
for n in $(seq 91 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done

export QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"

descendants() {
  local p
  for p in $(pgrep -P "$1" || true); do echo "$p"; descendants "$p"; done
}
# Sum over the processes of one field of smaps_rollup: Pss, or Private (Private_Clean +
# Private_Dirty, the memory no other process shares). PSS depends on who else maps the same
# libraries: on a machine where other web-engine programs run, it drops; the private memory
# does not, so it is printed beside it.
mem_kb() {
  local pattern="$1" total=0 p v
  shift
  for p in "$@"; do
    v=$(awk -v re="$pattern" '$1 ~ re {s += $2} END {print s + 0}' "/proc/$p/smaps_rollup" 2>/dev/null || echo 0)
    total=$((total + v))
  done
  echo "$total"
}
# ms between an epoch time in ms and a start time in seconds with microseconds.
since() { awk -v t="$1" -v s="$2" 'BEGIN {printf "%.0f\n", t - s * 1000}'; }
field() { awk -v k="$1" '$1 == "tf-bench" && $2 == k {print $3; exit}' "$2"; }
median() { sort -n | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# run KIND: starts one program with a fresh home, waits until it has settled, measures, stops it.
run() {
  local kind="$1" home log pid start pids
  home="$(mktemp -d "$work/home.XXXX")"
  log="$home/out.log"
  start="$EPOCHREALTIME"
  if [ "$kind" = ref ]; then
    if [ "${REFERENCE_WITHOUT_OPENGL:-0}" = 1 ]; then
      HOME="$home" DISPLAY="$display" QT_XCB_GL_INTEGRATION=none QT_QUICK_BACKEND=software \
        "$reference" "$work/welcome.html" >"$log" 2>/dev/null &
    else
      HOME="$home" DISPLAY="$display" "$reference" "$work/welcome.html" >"$log" 2>/dev/null &
    fi
  else
    HOME="$home" DISPLAY="$display" TALLYFERN_STARTUP_BENCH=1 TALLYFERN_BENCH_LOGIN_DELAY_MS="${LOGIN_DELAY_MS:-1000}" \
      "$program" --folder "$build" >"$log" 2>/dev/null &
  fi
  pid=$!
  for _ in $(seq 600); do grep -q '^tf-bench settled' "$log" && break; sleep 0.05; done
  pids="$pid $(descendants "$pid" | tr '\n' ' ')"
  # shellcheck disable=SC2086
  local pss priv; pss=$(mem_kb '^Pss:' $pids); priv=$(mem_kb '^Private_(Clean|Dirty):' $pids)
  # shellcheck disable=SC2086
  kill $pids 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! grep -q '^tf-bench settled' "$log"; then echo "$kind run did not settle" >&2; cat "$log" >&2; return; fi
  if [ "$kind" = ref ]; then
    since "$(field window-shown "$log")" "$start" >>"$work/ref.shown"
    since "$(field text "$log")" "$start" >>"$work/ref.text"
    echo "$pss" >>"$work/ref.pss"
    echo "$priv" >>"$work/ref.priv"
  else
    since "$(field login-shown "$log")" "$start" >>"$work/tf.shown"
    echo $(( $(field welcome "$log") - $(field login-key "$log") )) >>"$work/tf.text"
    awk '$1 == "tf-bench" && $2 == "click" {print $3}' "$log" | median >>"$work/tf.click"
    echo "$pss" >>"$work/tf.pss"
    echo "$priv" >>"$work/tf.priv"
  fi
  rm -rf "$home"
}

for i in $(seq "$runs"); do
  run ref
  run tf
  echo "run $i of $runs done" >&2
done

m() { median <"$work/$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
list() { tr '\n' ' ' <"$work/$1"; }
rs=$(m ref.shown); rt=$(m ref.text); rp=$(m ref.pss); rv=$(m ref.priv)
ts=$(m tf.shown); tt=$(m tf.text); tc=$(m tf.click); tp=$(m tf.pss); tv=$(m tf.priv)
printf '%-46s %10s %10s %6s\n' "median of $runs runs" Tallyfern reference ratio
printf '%-46s %10s %10s %6s\n' "login / window shown after start (ms)" "$ts" "$rs" "$(ratio "$ts" "$rs")"
printf '%-46s %10s %10s %6s\n' "welcome text from login key / text (ms)" "$tt" "$rt" "$(ratio "$tt" "$rt")"
printf '%-46s %10s %10s %6s\n' "click -> 50-question page in DOM (ms)" "$tc" "-" "-"
printf '%-46s %10s %10s %6s\n' "PSS of the process tree (MB)" "$((${tp%.*} / 1024))" "$((${rp%.*} / 1024))" "$(ratio "$tp" "$rp")"
printf '%-46s %10s %10s %6s\n' "  private memory of the tree (MB)" "$((${tv%.*} / 1024))" "$((${rv%.*} / 1024))" "$(ratio "$tv" "$rv")"
echo "runs: shown $(list tf.shown)| ref $(list ref.shown)"
echo "      text  $(list tf.text)| ref $(list ref.text)"
echo "      click $(list tf.click)"
echo "      PSS kB $(list tf.pss)| ref $(list ref.pss)"
echo "      private kB $(list tf.priv)| ref $(list ref.priv)"
