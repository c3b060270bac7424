#!/usr/bin/env bash
# Times the same big-number workloads in our ZBBigDouble (Google Benchmark) and in the npm package
# break_infinity.js under Node, and prints our operations per second over theirs for add, multiply,
# compare and to-text. Two workloads: 1024 pairs whose exponent steps follow a fixed pattern, and
# 65,536 pairs whose steps are drawn at random on both sides ("random"). The goal is at least 10 on
# every line of both.
# Usage: bench/framework/compare-break-infinity.sh [path/to/framework_bench] [rounds]   (Release build)
#
# The machine may be shared, so the two sides are timed in turns (one Node run, then one benchmark
# run, rounds times) and each side's median is compared. Both sides consume every result.
# To-text walks 16 blocks of 1024 distinct values on both sides: formatting the same 1024 numbers
# every round lets V8 answer from its number-to-text cache, which no real display or save would
# see; that figure ("to-text, same 1024") is printed for reference but is not the goal's line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-$here/../../build/bin/framework_bench}
rounds=${2:-5}
[ -x "$bench" ] || { echo "no benchmark binary at $bench (build the framework_bench target)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm init -y >/dev/null && npm install --silent --no-audit --no-fund break_infinity.js >/dev/null)

cat >"$tmp/run.js" <<'JS'
// The workload of ZBBigDoubleBench.cpp: 1024 pairs, mantissa in [1, 1000) scaled, exponent steps 0..3
// of 10^150 each, the same pseudo-random sequence; 16 blocks of such values for the text.
const Decimal = require("break_infinity.js");
const N = 1024, BLOCKS = 16;
function make(seed0, withB) {
  let seed = seed0;
  const next = () => { seed = (Math.imul(seed, 1103515245) + 12345) >>> 0; return (seed >>> 8) & 0xFFFF; };
  const a = [], b = [];
  for (let i = 0; i < N; i++) {
    const m = 1 + (next() % 99900) / 100;
    a.push(Decimal.fromMantissaExponent(m * 1e10, 150 * (i % 4)));
    const m2 = 1 + (next() % 99900) / 100;
    if (withB) b.push(Decimal.fromMantissaExponent(m2 * 1e12, 150 * (Math.floor(i / 4) % 4)));
  }
  return { a, b };
}
// The random workload: 65,536 pairs, each exponent step the top two bits of the next state (a's
// before b's).
const RN = 65536;
function makeRandom(seed0) {
  let seed = seed0;
  const step = () => { seed = (Math.imul(seed, 1103515245) + 12345) >>> 0; return seed; };
  const next = () => (step() >>> 8) & 0xFFFF;
  const a = [], b = [];
  for (let i = 0; i < RN; i++) {
    const m = 1 + (next() % 99900) / 100;
    const e = step() >>> 30;
    a.push(Decimal.fromMantissaExponent(m * 1e10, 150 * e));
    const m2 = 1 + (next() % 99900) / 100;
    const e2 = step() >>> 30;
    b.push(Decimal.fromMantissaExponent(m2 * 1e12, 150 * e2));
  }
  return { ra: a, rb: b };
}
const { a, b } = make(12345, true);
const { ra, rb } = makeRandom(424242);
let rblock = 0;
const blocks = [];
for (let s = 0; s < BLOCKS; s++) blocks.push(make((12345 + 7919 * s) >>> 0, false).a);
let block = 0;
// One run of at least a second after a warm-up for the JIT; every result feeds the sink (the
// exponent of a sum or product depends on its whole mantissa, so none of it can be skipped).
function time(fn, n = N, batch = 50) {
  let sink = 0, rounds = 0;
  for (let w = 0; w < 200 * 50 / batch; w++) sink ^= fn();
  const start = process.hrtime.bigint();
  let elapsed = 0;
  while (elapsed < 1e9) {
    for (let k = 0; k < batch; k++) { sink ^= fn(); rounds++; }
    elapsed = Number(process.hrtime.bigint() - start);
  }
  if (sink === 0.5) console.error("");
  return rounds * n / (elapsed / 1e9);
}
const out = {
  add: time(() => { let s = 0; for (let i = 0; i < N; i++) s ^= a[i].add(b[i]).exponent; return s; }),
  multiply: time(() => { let s = 0; for (let i = 0; i < N; i++) s ^= a[i].mul(b[i]).exponent; return s; }),
  compare: time(() => { let s = 0; for (let i = 0; i < N; i++) s ^= a[i].cmp(b[i]); return s; }),
  totext: time(() => { const v = blocks[block]; block = (block + 1) % BLOCKS; let s = 0; for (let i = 0; i < N; i++) s ^= v[i].toString().length; return s; }),
  totext_same: time(() => { let s = 0; for (let i = 0; i < N; i++) s ^= a[i].toString().length; return s; }),
  add_random: time(() => { let s = 0; for (let i = 0; i < RN; i++) s ^= ra[i].add(rb[i]).exponent; return s; }, RN, 1),
  multiply_random: time(() => { let s = 0; for (let i = 0; i < RN; i++) s ^= ra[i].mul(rb[i]).exponent; return s; }, RN, 1),
  compare_random: time(() => { let s = 0; for (let i = 0; i < RN; i++) s ^= ra[i].cmp(rb[i]); return s; }, RN, 1),
  totext_random: time(() => { const o = rblock * N; rblock = (rblock + 1) % (RN / N); let s = 0; for (let i = 0; i < N; i++) s ^= ra[o + i].toString().length; return s; }),
  totext7: time(() => { const v = blocks[block]; block = (block + 1) % BLOCKS; let s = 0; for (let i = 0; i < N; i++) s ^= v[i].toPrecision(7).length; return s; }),
};
console.log(JSON.stringify(out));
JS

for r in $(seq 1 "$rounds"); do
  node "$tmp/run.js" >"$tmp/js.$r.json"
  "$bench" --benchmark_filter='^BM_(Add|Multiply|Compare|ToString_G7)(_Random)?$|^BM_ToString_G7_Repeated$' --benchmark_min_time=0.5 \
    --benchmark_format=json >"$tmp/cpp.$r.json" 2>/dev/null
done

node - "$tmp" "$rounds" <<'JS'
const fs = require("fs");
const [dir, rounds] = [process.argv[2], +process.argv[3]];
const ours = {}, theirs = {};
const push = (m, k, v) => (m[k] = m[k] || []).push(v);
for (let r = 1; r <= rounds; r++) {
  for (const b of JSON.parse(fs.readFileSync(`${dir}/cpp.${r}.json`)).benchmarks) push(ours, b.name, b.items_per_second);
  const js = JSON.parse(fs.readFileSync(`${dir}/js.${r}.json`));
  for (const k in js) push(theirs, k, js[k]);
}
const median = (xs) => { const s = [...xs].sort((p, q) => p - q); const n = s.length; return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2; };
const rows = [
  ["add", "BM_Add", "add", true],
  ["multiply", "BM_Multiply", "multiply", true],
  ["compare", "BM_Compare", "compare", true],
  ["to-text", "BM_ToString_G7", "totext", true],
  ["add, random", "BM_Add_Random", "add_random", true],
  ["multiply, random", "BM_Multiply_Random", "multiply_random", true],
  ["compare, random", "BM_Compare_Random", "compare_random", true],
  ["to-text, random", "BM_ToString_G7_Random", "totext_random", true],
  ["to-text, same 1024", "BM_ToString_G7_Repeated", "totext_same", false],
  ["to-text vs toPrecision(7)", "BM_ToString_G7", "totext7", false],
];
console.log(`medians of ${rounds} alternating runs`);
console.log("operation                  ZBBigDouble ops/s   break_infinity.js ops/s   ratio");
let worst = Infinity;
for (const [label, name, key, goal] of rows) {
  const o = median(ours[name]), t = median(theirs[key]);
  const ratio = o / t;
  if (goal) worst = Math.min(worst, ratio);
  console.log(`${(label + (goal ? "" : " *")).padEnd(26)} ${o.toExponential(3).padStart(17)}   ${t.toExponential(3).padStart(23)}   ${ratio.toFixed(1).padStart(5)}`);
}
console.log("* for reference, not part of the goal");
console.log(worst >= 10 ? "goal met: at least 10 times on every operation" : "goal NOT met on every operation (10 times)");
JS
