#!/usr/bin/env bash
# Builds the reverse engineering fuzz target with clang (libFuzzer, ASan,
# UBSan) and runs it for a fixed budget shared by the readers. Each reader's corpus starts
# from the schema generator's golden scripts of its family and the inputs
# kept under tests/fixtures/reverse/fuzz/<reader>/ (an input a run found
# faulty is kept there once mended). Exits 77, a skip, without clang.
# Usage: fuzz.sh SOURCE_DIR BUILD_DIR
# ZOCASE_FUZZ_S: seconds of fuzzing in all, shared evenly by the readers
# (20 by default; ZOCASE_FUZZ_S=300 ctest -R fuzz for a longer run).
set -euo pipefail
racine=$1
build=$2
mkdir -p "$build"

# reader name, ZO_FAMILLE, ZO_VERSION, seed files (globs under tests/fixtures)
cibles=(
  "oracle Oracle dos physiq/ventes/oracle-*.sql"
  "paradox-dos Paradox dos physiq/lignes/paradox-*.sc"
  "paradox-windows Paradox windows physiq/lignes/paradox-*.sc"
  "supernova SuperNOVA dos physiq/lignes/supernova-*.lgc"
  "image Image dos physiq/lignes/image-*.src"
)

budget=${ZOCASE_FUZZ_S:-20}
if ! [[ "$budget" =~ ^[0-9]+$ ]] || [ "$budget" -lt 1 ]; then
  echo "ZOCASE_FUZZ_S must be a whole number of seconds, not \"$budget\""
  exit 1
fi
secondes=$((budget / ${#cibles[@]}))
[ "$secondes" -ge 1 ] || secondes=1

compilateur=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$compilateur" ]; then
  echo "clang++ is not installed: fuzzing skipped"
  exit 77
fi
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }\n' >"$build/essai.cpp"
if ! "$compilateur" -fsanitize=fuzzer,address,undefined "$build/essai.cpp" -o "$build/essai" 2>"$build/essai.log"; then
  echo "libFuzzer or the sanitizers are missing (libclang-rt-14-dev): fuzzing skipped"
  exit 77
fi

cmake -S "$racine/tests/fuzz/projet" -B "$build/projet" -DCMAKE_CXX_COMPILER="$compilateur" \
  -DCMAKE_BUILD_TYPE=Debug >"$build/cmake.log" || { cat "$build/cmake.log"; exit 1; }
cmake --build "$build/projet" -j"$(nproc)" >"$build/build.log" 2>&1 || { tail -50 "$build/build.log"; exit 1; }

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
echec=0
for cible in "${cibles[@]}"; do
  read -r nom famille version graines <<<"$cible"
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
  for g in $graines; do
    for f in "$racine"/tests/fixtures/$g; do [ -f "$f" ] && cp "$f" "$corpus/"; done
  done
  if [ -d "$racine/tests/fixtures/reverse/fuzz/$nom" ]; then cp "$racine/tests/fixtures/reverse/fuzz/$nom"/* "$corpus/" 2>/dev/null || true; fi
  echo "== $nom: $(ls "$corpus" | wc -l) seeds, ${secondes}s"
  if ! ZO_FAMILLE=$famille ZO_VERSION=$version QT_QPA_PLATFORM=offscreen "$build/projet/fuzz_reverse" \
      -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
      -artifact_prefix="$build/$nom-" "$corpus" >"$build/$nom.log" 2>&1; then
    echo "FAILED: $nom (inputs kept as $build/$nom-*)"
    tail -40 "$build/$nom.log"
    echec=1
  else
    grep -E "stat::number_of_executed_units|Done" "$build/$nom.log" | head -2
  fi
  rm -rf "$corpus"
  trap - EXIT
done
exit $echec
