#!/usr/bin/env bash
# Times the same big-number workload in our ZBBigDouble (Google Benchmark) and in the npm package
# break_infinity.js under Node, and prints our operations per second over theirs for add, multiply,
# compare and to-text. The goal is at least 10 on every line.
# Usage: bench/framework/compare-break-infinity.sh [path/to/framework_bench]   (use a Release build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-$here/../../build/bin/framework_bench}
[ -x "$bench" ] || { echo "no benchmark binary at $bench (build the framework_bench target)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm init -y >/dev/null && npm install --silent --no-audit --no-fund break_infinity.js >/dev/null)

cat >"$tmp/run.js" <<'JS'
// The workload of ZBBigDoubleBench.cpp: 1024 pairs, mantissa in [1, 1000) scaled, exponent steps 0..3
// of 10^150 each, the same pseudo-random sequence.
const Decimal = require("break_infinity.js");
const N = 1024;
let seed = 12345;
const next = () => { seed = (Math.imul(seed, 1103515245) + 12345) >>> 0; return (seed >>> 8) & 0xFFFF; };
const a = [], b = [];
for (let i = 0; i < N; i++) {
  const m = 1 + (next() % 99900) / 100;
  a.push(Decimal.fromMantissaExponent(m * 1e10, 150 * (i % 4)));
  const m2 = 1 + (next() % 99900) / 100;
  b.push(Decimal.fromMantissaExponent(m2 * 1e12, 150 * (Math.floor(i / 4) % 4)));
}
// The best of three one-second runs, as for the C++ side: the machine may be shared.
function time(fn) { return Math.max(time1(fn), time1(fn), time1(fn)); }
function time1(fn) {
  let sink = 0, rounds = 0;
  for (let w = 0; w < 200; w++) sink ^= fn();       // warm-up for the JIT
  const start = process.hrtime.bigint();
  let elapsed = 0;
  while (elapsed < 1e9) {
    for (let k = 0; k < 50; k++) { sink ^= fn(); rounds++; }
    elapsed = Number(process.hrtime.bigint() - start);
  }
  if (sink === 0.5) console.error("");
  return rounds * N / (elapsed / 1e9);
}
const out = {
  add: time(() => { let s = 0; for (let i = 0; i < N; i++) s ^= a[i].add(b[i]).exponent; return s; }),
  multiply: time(() => { let s = 0; for (let i = 0; i < N; i++) s ^= a[i].mul(b[i]).exponent; return s; }),
  compare: time(() => { let s = 0; for (let i = 0; i < N; i++) s ^= a[i].cmp(b[i]); return s; }),
  totext: time(() => { let s = 0; for (let i = 0; i < N; i++) s ^= a[i].toString().length; return s; }),
};
console.log(JSON.stringify(out));
JS

node "$tmp/run.js" >"$tmp/js.json"
"$bench" --benchmark_filter='^BM_(Add|Multiply|Compare|ToString_G7)$' --benchmark_min_time=1 \
  --benchmark_repetitions=3 --benchmark_format=json >"$tmp/cpp.json" 2>/dev/null

node - "$tmp/cpp.json" "$tmp/js.json" <<'JS'
const fs = require("fs");
const cpp = JSON.parse(fs.readFileSync(process.argv[2]));
const js = JSON.parse(fs.readFileSync(process.argv[3]));
const ours = {};
for (const b of cpp.benchmarks) {
  if (b.run_type === "aggregate") continue;
  const name = b.run_name || b.name;
  ours[name] = Math.max(ours[name] || 0, b.items_per_second);
}
const rows = [["add", "BM_Add"], ["multiply", "BM_Multiply"], ["compare", "BM_Compare"], ["to-text", "BM_ToString_G7", "totext"]];
console.log("operation   ZBBigDouble ops/s   break_infinity.js ops/s   ratio");
let worst = Infinity;
for (const [label, name, key] of rows) {
  const theirs = js[key || label];
  const ratio = ours[name] / theirs;
  worst = Math.min(worst, ratio);
  console.log(`${label.padEnd(11)} ${ours[name].toExponential(3).padStart(17)}   ${theirs.toExponential(3).padStart(23)}   ${ratio.toFixed(1).padStart(5)}`);
}
console.log(worst >= 10 ? "goal met: at least 10 times on every operation" : "goal NOT met on every operation (10 times)");
JS
