#!/usr/bin/env bash
# Installs what is missing, builds, and passes every test: the release build, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short bounded run of each fuzz target. Every build
# here treats warnings as errors; the optimized Release build is built once too, since its inlining shows
# warnings that the other builds do not.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
tools/install-deps.sh
mkdir -p build
jobs=$(nproc)

echo "== release build and tests"
tools/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHIPDATA_WERROR=ON
ctest --test-dir build/release --output-on-failure -j"$jobs" | tee build/release-ctest.log

echo "== optimized build"
tools/build.sh build/optimized -DCMAKE_BUILD_TYPE=Release -DSHIPDATA_WERROR=ON

echo "== sanitizer build and tests"
tools/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSHIPDATA_SANITIZE=ON -DSHIPDATA_BENCH=OFF -DSHIPDATA_WERROR=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs" | tee build/sanitize-ctest.log

echo "== fuzz targets"
tools/build.sh build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHIPDATA_FUZZ=ON -DSHIPDATA_WERROR=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
seconds=${FUZZ_SECONDS:-20}
for target in build/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target"); name=${name#fuzz_}
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
  echo "-- $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$corpus" \
    >"build/fuzz/$name.log" 2>&1 || { tail -40 "build/fuzz/$name.log"; exit 1; }
done

# One closing line for both test runs.
total=0
for log in build/release-ctest.log build/sanitize-ctest.log; do
  n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")
  total=$((total + ${n:-0}))
done
echo "tests: $total passed, 0 failed"
