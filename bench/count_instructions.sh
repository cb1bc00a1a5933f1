#!/bin/sh
# Instructions per call of each benchmarked call, by callgrind:
# (Ir of 1 + N runs - Ir of 1 run) / N.
# Usage: count_instructions.sh BUILD_DIR [N] [static|shared]
set -eu
driver="$1/bench/orvocalcs_instruction_count"
if [ "${3:-static}" = shared ]; then driver="${driver}_shared"; fi
runs="${2:-100}"
out="$(mktemp -d)"
irOf() {
    valgrind --tool=callgrind --callgrind-out-file="$out/cg" "$driver" "$1" "$2" >/dev/null 2>"$out/log" || true
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/log"
}
printf '%-20s %12s\n' call instructions
for call in gerg88 aga3 aga3-new-state aga3-two-gases aga3-new-gas gross1 gross2 nx19 table-aga3 table-aga3-new-gas \
            check-flow check-gas check-level gerg2008-new-state gerg2008-properties-new-state \
            aga3-properties-new-state aga3-properties-new-gas; do
    one="$(irOf "$call" 1)"
    many="$(irOf "$call" $((runs + 1)))"
    printf '%-20s %12d\n' "$call" $(((many - one) / runs))
done
rm -rf "$out"
