#!/usr/bin/env bash
# Whole verify runs against the tools people use, on the same folders in one
# go: makes 64 files of 16 MiB and 100,000 files of 1000 to 1700 bytes, each
# folder with its lists (cksfv, md5sum), reads them once into the page cache,
# runs the Run/ benchmarks on the big folder and the whole small-file jobs
# (SmallFiles/job/) on the small one, and times cat, cksfv -f, rhash -c and
# md5sum -c on the same folders, each the same number of times (medians),
# then prints the ratios. RUNS=5 by default; TMPDIR chooses where the folders
# go (they need 1.2 GiB and are removed at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
bash scripts/setup.sh jq

folder=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-run-folder.XXXXXX")
small=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-small-folder.XXXXXX")
trap 'rm -rf "$folder" "$small"' EXIT
echo "Making 64 files of 16 MiB in $folder"
for i in $(seq 0 63); do
  head -c 16M /dev/urandom >"$folder/$(printf 'F%06d.DAT' "$i")"
done
(cd "$folder" && cksfv -b F*.DAT >CHECK.SFV && md5sum F*.DAT >CHECK.MD5)
cat "$folder"/F*.DAT >/dev/null

echo "Making 100,000 files of 1000 to 1700 bytes in $small"
python3 - "$small" <<'MAKE'
import os, random, sys
random.seed(1)
for i in range(100000):
    with open(os.path.join(sys.argv[1], "F%06d.DAT" % i), "wb") as f:
        f.write(random.randbytes(random.randint(1000, 1700)))
MAKE
# More names than one command line takes: the tools get them in parts, in order.
(cd "$small" && printf '%s\n' F*.DAT | xargs cksfv -b >CHECK.SFV && printf '%s\n' F*.DAT | xargs md5sum >CHECK.MD5)
find "$small" -name 'F*.DAT' -exec cat {} + >/dev/null

TARVELO_RUN_FOLDER=$folder TARVELO_SMALL_FOLDER=$small bash scripts/bench.sh \
  --benchmark_filter='^(Run/|SmallFiles/job/)' --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true --benchmark_out="$folder/runs.json" --benchmark_out_format=json

# The median of $runs timings of a command in a folder, in milliseconds.
median_ms_in() {
  local where=$1 times=() start end
  shift
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    (cd "$where" && "$@" >/dev/null)
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}
median_ms() { median_ms_in "$folder" "$@"; }

ours_ms() {
  jq -r --arg name "$1_median" '.benchmarks[] | select(.name == $name) | .real_time' "$folder/runs.json"
}

cat_ms=$(median_ms sh -c 'cat F*.DAT')
cksfv_ms=$(median_ms cksfv -q -f CHECK.SFV)
rhash_ms=$(median_ms rhash -c CHECK.SFV)
md5sum_ms=$(median_ms md5sum -c --quiet CHECK.MD5)
crc_ms=$(ours_ms Run/CRC32/real_time)
md5_ms=$(ours_ms Run/MD5/real_time)
small_cksfv_ms=$(median_ms_in "$small" cksfv -q -f CHECK.SFV)
small_rhash_ms=$(median_ms_in "$small" rhash -c CHECK.SFV)
small_md5sum_ms=$(median_ms_in "$small" md5sum -c --quiet CHECK.MD5)
small_crc_ms=$(ours_ms SmallFiles/job/CRC32/real_time)
small_md5_ms=$(ours_ms SmallFiles/job/MD5/real_time)

echo
echo "Verify runs over 64 files of 16 MiB, medians of $runs (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-28s %8.0f ms\n' "Tarvelo, CRC-32 run" "$crc_ms" "Tarvelo, MD5 run" "$md5_ms" \
  "cat" "$cat_ms" "cksfv -f" "$cksfv_ms" "rhash -c (SFV)" "$rhash_ms" "md5sum -c" "$md5sum_ms"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo
echo "CRC-32 run / cat:       $(ratio "$crc_ms" "$cat_ms")  (target: at most 1)"
echo "rhash -c / CRC-32 run:  $(ratio "$rhash_ms" "$crc_ms")  (target: at least 3.5)"
echo "cksfv -f / CRC-32 run:  $(ratio "$cksfv_ms" "$crc_ms")"
echo "md5sum -c / MD5 run:    $(ratio "$md5sum_ms" "$md5_ms")  (target: at least 1)"

echo
echo "Whole verify jobs over 100,000 files of 1000 to 1700 bytes, medians of $runs (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-28s %8.0f ms\n' "Tarvelo, CRC-32 job" "$small_crc_ms" "Tarvelo, MD5 job" "$small_md5_ms" \
  "cksfv -f" "$small_cksfv_ms" "rhash -c (SFV)" "$small_rhash_ms" "md5sum -c" "$small_md5sum_ms"
echo
echo "CRC-32 job / rhash -c:  $(ratio "$small_crc_ms" "$small_rhash_ms")  (target: at most 1)"
echo "CRC-32 job / cksfv -f:  $(ratio "$small_crc_ms" "$small_cksfv_ms")  (target: at most 1)"
echo "MD5 job / md5sum -c:    $(ratio "$small_md5_ms" "$small_md5sum_ms")  (target: at most 1)"
