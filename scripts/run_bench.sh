#!/usr/bin/env bash
# Whole verify runs against the tools people use, on one folder in one go:
# makes 64 files of 16 MiB with their lists (cksfv, md5sum), reads them once
# into the page cache, runs the Run/ benchmarks on them and times cat,
# cksfv -f, rhash -c and md5sum -c on the same folder, each the same number of
# times (medians), then prints the ratios. RUNS=5 by default; TMPDIR chooses
# where the folder goes (it needs 1 GiB and is removed at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
bash scripts/setup.sh jq

folder=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-run-folder.XXXXXX")
trap 'rm -rf "$folder"' EXIT
echo "Making 64 files of 16 MiB in $folder"
for i in $(seq 0 63); do
  head -c 16M /dev/urandom >"$folder/$(printf 'F%06d.DAT' "$i")"
done
(cd "$folder" && cksfv -b F*.DAT >CHECK.SFV && md5sum F*.DAT >CHECK.MD5)
cat "$folder"/F*.DAT >/dev/null

TARVELO_RUN_FOLDER=$folder bash scripts/bench.sh --benchmark_filter='^Run/' --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true --benchmark_out="$folder/runs.json" --benchmark_out_format=json

# The median of $runs timings of a command in the folder, in milliseconds.
median_ms() {
  local times=() start end
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    (cd "$folder" && "$@" >/dev/null)
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

ours_ms() {
  jq -r --arg name "$1_median" '.benchmarks[] | select(.name == $name) | .real_time' "$folder/runs.json"
}

cat_ms=$(median_ms sh -c 'cat F*.DAT')
cksfv_ms=$(median_ms cksfv -q -f CHECK.SFV)
rhash_ms=$(median_ms rhash -c CHECK.SFV)
md5sum_ms=$(median_ms md5sum -c --quiet CHECK.MD5)
crc_ms=$(ours_ms Run/CRC32/real_time)
md5_ms=$(ours_ms Run/MD5/real_time)

echo
echo "Verify runs over 64 files of 16 MiB, medians of $runs (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-28s %8.0f ms\n' "Tarvelo, CRC-32 run" "$crc_ms" "Tarvelo, MD5 run" "$md5_ms" \
  "cat" "$cat_ms" "cksfv -f" "$cksfv_ms" "rhash -c (SFV)" "$rhash_ms" "md5sum -c" "$md5sum_ms"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo
echo "CRC-32 run / cat:       $(ratio "$crc_ms" "$cat_ms")  (target: at most 3)"
echo "rhash -c / CRC-32 run:  $(ratio "$rhash_ms" "$crc_ms")  (target: at least 4)"
echo "cksfv -f / CRC-32 run:  $(ratio "$cksfv_ms" "$crc_ms")"
echo "md5sum -c / MD5 run:    $(ratio "$md5sum_ms" "$md5_ms")  (target: at least 1)"
