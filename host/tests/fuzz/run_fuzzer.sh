#!/bin/sh
# Runs the bridge fuzzer, then reports how far it got.
# usage: run_fuzzer.sh <fuzzer> <seconds> <dictionary> <work corpus> <oversized seed folder> <seed folder>...
#
# The oversized seeds (around the size limit) are each run once as they are: mutating
# megabyte inputs would leave little time for anything else. The fuzzing itself starts from
# the other seeds, with inputs of up to 16 KiB.
set -eu
fuzzer=$1
seconds=$2
dictionary=$3
work=$4
oversized=$5
shift 5
"$fuzzer" "$oversized"/*
"$fuzzer" -max_total_time="$seconds" -seed=1 -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
  -max_len=16384 -use_value_profile=1 -dict="$dictionary" "$work" "$@"
inputs=$(find "$work" -type f | wc -l)
bytes=$(find "$work" -type f -exec cat {} + | wc -c)
largest=$(find "$work" -type f -printf '%s\n' | sort -n | tail -1)
echo "corpus: $inputs inputs, $bytes bytes, largest ${largest:-0} bytes"
