// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The same judge: the page's module, under Node, against the native program.
//   node idem_iudex.mjs SITE SCANDE LEXICON
//   - every line of every book of the three works (the Aeneid, the
//     Metamorphoses, the Amores with their pentameters), with and without
//     "Machina doctior", scanned by the module as scande --tsv --all scans
//     it, byte for byte;
//   - 2,000 scripted attempts (verses of every book of every work, clicks at every kind of
//     column, a quarter of them the engine's own scansion copied, a quarter
//     that copy with a slip or three), with and without the lexicon, judged
//     by the module through the page's own calls (the link to the verse, the
//     releases of the buttons, Laboravi) exactly as scande --attempt judges them.
// Prints "N passed, N failed" and exits non-zero on any difference.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { paravinculum } from "../pagina/vinculum.mjs";
import { copia } from "./copia.mjs";

const [situs, scande, lexicon] = process.argv.slice(2);
if (!situs || !scande || !lexicon) {
  console.error("usus: node idem_iudex.mjs SITE SCANDE LEXICON");
  process.exit(2);
}
const require = createRequire(import.meta.url);
const Scandor = require(path.resolve(situs, "scandor.js"));
const v = await paravinculum(Scandor, { wasmBinary: readFileSync(path.join(situs, "scandor.wasm")) });

let passed = 0;
let failed = 0;
function compara(nomen, exspectatum, inventum) {
  if (exspectatum === inventum) {
    ++passed;
    return;
  }
  ++failed;
  if (failed <= 10) console.log(`FAIL ${nomen}\n  scande: ${JSON.stringify(exspectatum)}\n  module: ${JSON.stringify(inventum)}`);
}

// scande's bytes are Latin-1; the module's texts are the same characters
function natum(args) {
  try {
    return { status: 0, out: execFileSync(scande, args, { maxBuffer: 1 << 26, stdio: ["ignore", "pipe", "pipe"] }).toString("latin1") };
  } catch (e) {
    return { status: e.status, out: e.stdout ? e.stdout.toString("latin1") : "" };
  }
}

const catalogus = v.catalogus();
// every book of every work: [index of the work, its name, the book's number]
const libri = catalogus.opera.flatMap((o, k) => o.libri.map((l) => [k, o.nomen, l.numerus]));

// ---- every verse, byte for byte
function scandeomnes(doctior) {
  const numeri = [];
  for (const [k, opus, n] of libri) {
    const linea = natum(["--opus", opus, "--liber", String(n), "--tsv", "--all", ...(doctior ? ["--doctior"] : [])])
      .out.split("\n");
    linea.pop(); // after the last line end
    numeri.push(linea.length);
    let omnes = linea.length > 0;
    if (!omnes) compara(`${opus} ${n}: scande gave no line`, "lines", "");
    for (let i = 0; i < linea.length; ++i) {
      const exspectatum = linea[i].slice(linea[i].indexOf("\t") + 1);
      const inventum = v.scande(k, n, i, doctior);
      if (exspectatum !== inventum) {
        omnes = false;
        compara(`${opus} ${n} versus ${i + 1}${doctior ? " doctior" : ""}`, exspectatum, inventum);
      }
    }
    if (omnes) ++passed; // one book, every line the same
  }
  return numeri;
}

const initium = performance.now();
const lineae = scandeomnes(false);
if (!v.lexicon(readFileSync(lexicon))) {
  console.log("FAIL the module does not take the lexicon");
  ++failed;
}
scandeomnes(true);

const scansae = performance.now();

// ---- scripted attempts
let semen = 25;
function alea() { // mulberry32: the same 2,000 attempts every run
  semen = (semen + 0x6d2b79f5) | 0;
  let t = Math.imul(semen ^ (semen >>> 15), 1 | semen);
  t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const numerus = (n) => Math.floor(alea() * n);

const GENERA = "QPEC";
function mutatio(longitudo) { return [GENERA[numerus(4)], numerus(longitudo + 4)]; }

const ORDO = { Q: [0, 0], P: [0, 2], E: [1, 0], C: [1, 2] };
let acta = 0;
let copiae = 0;
let recti = 0;
let pentametri = 0;
for (let a = 0; a < 2000; ++a) {
  const b = numerus(libri.length);
  const [k, opus, liber] = libri[b];
  const n = 1 + numerus(lineae[b]);
  const doctior = a % 2 === 1;
  v.doctior(doctior);
  const accepit = v.nexus(opus, String(liber), String(n));
  let s = v.status();
  let ops = [];
  const modus = a % 4;
  if (accepit) {
    const P = s.exercitium.versuspurgatus;
    const longitudo = P.length;
    if (modus < 2) {
      const [, V, M] = v.scande(k, liber, n - 1, doctior).split("\t");
      ops = copia(P, V, M);
      ++copiae;
      if (modus === 1) for (let k = 1 + numerus(3); k > 0; --k) ops.splice(numerus(ops.length + 1), 0, mutatio(longitudo));
    } else {
      for (let k = numerus(26); k > 0; --k) ops.push(mutatio(longitudo));
    }
  } else {
    ops = [mutatio(40)];
  }
  const textusops = ops.map(([g, p]) => g + p).join(" ");
  const args = ["--opus", opus, "--liber", String(liber), "--attempt", String(n), textusops, ...(doctior ? ["--doctior"] : [])];
  const r = natum(args);
  if (!accepit) {
    compara(`conatus ${a}: scande ${args.join(" ")} (refused)`, 1, r.status);
    compara(`conatus ${a}: the module's refusal`, "Difficilior quam ut scandam ! Alium elige.", s.nuntius);
    continue;
  }
  for (const [g, p] of ops) v.remissio(ORDO[g][0], ORDO[g][1], p);
  v.laboravi();
  s = v.status();
  const x = s.exercitium;
  const log = v.acta().lineae;
  let out = `notaediscipuli\t${x.notaediscipuli}\nversusdiscipuli\t${x.versusdiscipuli}\nversusservatus\t${x.versusservatus}`
    + `\nlineaepedum\t${x.lineaepedum}\nflags\t${x.vexilla}\n`;
  for (const l of log.slice(acta)) out += `log\t${l}\n`;
  acta = log.length;
  if (x.vexilla.endsWith("1")) ++recti;
  if (x.metrum === "pentameter") ++pentametri;
  compara(`conatus ${a}: scande ${args.join(" ")}`, r.out, out);
  v.pergisne();
}
console.log(`lines per book: ${libri.map(([, o, n], b) => `${o} ${n}: ${lineae[b]}`).join(", ")}; attempts that copied the engine: ${copiae}; wholly right: ${recti}; pentameters: ${pentametri}`);
const secundae = (a, b) => ((b - a) / 1000).toFixed(0);
console.log(`seconds: every line twice ${secundae(initium, scansae)}, the attempts ${secundae(scansae, performance.now())}`);
console.log(`idem iudex: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
