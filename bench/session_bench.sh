#!/usr/bin/env bash
# Feeds one long scripted session through the calculator (the road of one
# cycle: 125 kHz, 42 dBuA/m, 10 m, ground, E_1kW 80, noise 30, 9000 Hz, log
# on) and reports cycles per second and peak memory, beside a plain C program
# that only writes the same bytes (bench/session_baseline.c), with and
# without a flush before every reply.
# Usage: bench/session_bench.sh [path/to/looprange] [cycles]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "${1:-$here/../build/looprange}")
cycles=${2:-100000}
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT; [ -n "${KEEP:-}" ] && echo "work: $work"
cd "$work"

cycle='125\n42\n10\ny\n80\nn\n30\n9000\nn\n'
awk -v n="$cycles" -v c="$cycle" 'BEGIN {
  gsub(/\\n/, "\n", c); printf "y\n";
  for (i = 1; i <= n; i++) printf "%s%s\n", c, (i < n ? "y" : "n") }' >replies

# The yardstick's pieces: the screen text of the second cycle of a two-cycle
# run, cut after each prompt, and the log text of one cycle.
head -n 21 replies | sed '$s/.*/n/' >two_cycles
"$exe" <two_cycles >screen.two || true
python3 - <<'PY'
screen = open("screen.two").read()
marker = "Do you want to do another calculation (Y), or to exit (N): "
first = screen.index(marker)
cycle = screen[screen.index("\n", first) + 1:]
prompts = ("Input ", "or airborne", " level (Y)", "Is the interference broadband", marker)
pieces, current = [], ""
for line in cycle.splitlines(keepends=True):
    current += line
    if line.startswith(prompts):
        pieces.append(current)
        current = ""
start = screen.index("(y/n):\n") + len("(y/n):\n")
open("piece.0", "w").write(screen[:start])
for i, p in enumerate(pieces, 1):
    open(f"piece.{i}", "w").write(p)
open("pieces", "w").write(str(len(pieces)))
log = open("LOGFILE").read()
start = log.index("The input data are:")
open("log.cycle", "w").write(log[start:])
PY
cc -O2 -o baseline "$here/session_baseline.c"

measure() {  # label command...
  /usr/bin/time -o timing -f '%e %M' "${@:2}" <replies >/dev/null 2>&1 || true
  read -r secs kib < <(tail -n 1 timing)
  awk -v l="$1" -v s="$secs" -v k="$kib" -v n="$cycles" 'BEGIN {
    printf "%-34s %7.2f s  %10.0f cycles/s  peak %6.1f MiB\n", l, s, (s > 0 ? n / s : 0), k / 1024 }'
}
rm -f LOGFILE
measure "looprange" "$exe"
ls -l LOGFILE | awk '{printf "  (LOGFILE %.1f MiB)\n", $5 / 1048576}'
measure "baseline, flush before each reply" ./baseline "$(cat pieces)"
measure "baseline, no flush" ./baseline "$(cat pieces)" noflush
