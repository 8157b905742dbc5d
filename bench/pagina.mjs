// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser face's figures (bench/web.sh runs it):
//   node bench/pagina.mjs SITE SERVERLOG PORT NATIVE_MS NATIVE_CPU_MS
// (the native engine's pass over the twelve books: its time and its CPU time)
// - what a first visit transfers: every file the browser asked the server for
//   (the page, the module, the recordings the service worker keeps), as
//   served and as a compressing server would send it (gzip -9);
// - from navigation to a verse ready to mark (a link to verse I 1), on a
//   first visit and on later ones (from the service worker's cache);
// - a key's effect: from the key event to the next frame the browser drew;
// - the module's scansion of the twelve books, under Node and in Chromium,
//   against the native engine's.
import { readFileSync, statSync, mkdtempSync, rmSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";

const [situs, diarium, portus, nativi, nativicpu] = process.argv.slice(2);
const require = createRequire(path.resolve(import.meta.dirname, "../web/tests/package.json"));
const puppeteer = require("puppeteer-core");
const radix = `http://127.0.0.1:${portus}`;
const medianus = (a) => { const b = [...a].sort((x, y) => x - y); return b[Math.floor((b.length - 1) / 2)]; };
const MB = (n) => (n / 1e6).toFixed(2);

const profilum = mkdtempSync(path.join(tmpdir(), "scandor-bench-"));
const b = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, userDataDir: profilum,
  args: ["--no-sandbox", "--disable-gpu"] });

// ---- the first visit
let p = await b.newPage();
await p.setViewport({ width: 1280, height: 800 });
await p.goto(`${radix}/?liber=1&versus=1`);
await p.waitForSelector("body[data-paratum]");
const primum = await p.evaluate(() => performance.getEntriesByName("paratum")[0].startTime);
await p.evaluate(async () => {
  const r = await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller)
    await new Promise((x) => navigator.serviceWorker.addEventListener("controllerchange", x, { once: true }));
  return r.active.state;
});
await new Promise((r) => setTimeout(r, 500));
const petita = new Set();
for (const l of readFileSync(diarium, "utf8").split("\n")) {
  const m = /"GET (\S+) HTTP\/1\.[01]" 200/.exec(l);
  if (m) petita.add(decodeURIComponent(m[1].split("?")[0]));
}
let crudum = 0;
let compressum = 0;
for (const u of petita) {
  const f = path.join(situs, u.endsWith("/") ? u + "index.html" : u);
  crudum += statSync(f).size;
  compressum += gzipSync(readFileSync(f), { level: 9 }).length;
}
const lexicon = statSync(path.join(situs, "quantitates.tsv.gz")).size;
console.log(`first visit: ${petita.size} files, ${MB(crudum)} MB as served, ${MB(compressum)} MB gzip-compressed `
  + `(goal <= 2.5 MB compressed); the lexicon (${MB(lexicon)} MB compressed) was ${petita.has("/quantitates.tsv.gz") ? "" : "not "}fetched`);
console.log(`  module: scandor.wasm ${MB(statSync(path.join(situs, "scandor.wasm")).size)} MB `
  + `(${MB(gzipSync(readFileSync(path.join(situs, "scandor.wasm")), { level: 9 }).length)} MB gzip), `
  + `scandor.js ${(statSync(path.join(situs, "scandor.js")).size / 1e3).toFixed(1)} kB`);

// ---- navigation to a verse ready to mark, later visits
const tempora = [];
for (let i = 0; i < 15; ++i) {
  await p.goto(`${radix}/?liber=1&versus=${1 + i}`);
  await p.waitForSelector("body[data-paratum]");
  tempora.push(await p.evaluate(() => performance.getEntriesByName("paratum")[0].startTime));
}
console.log(`navigation to a verse ready to mark: first visit ${primum.toFixed(0)} ms; later visits median `
  + `${medianus(tempora).toFixed(0)} ms, slowest ${Math.max(...tempora).toFixed(0)} ms of ${tempora.length} (goal < 1000 ms)`);

// ---- a key's effect painted
await p.goto(`${radix}/?liber=1&versus=1`);
await p.waitForSelector("body[data-paratum]");
await p.evaluate(() => {
  globalThis.mensurae = [];
  document.addEventListener("keydown", (e) => {
    const t0 = e.timeStamp;
    // after the handlers: the DOM holds the new row; the frame after it is painted
    queueMicrotask(() => {
      const tractatum = performance.now() - t0;
      requestAnimationFrame(() => {
        const ch = new MessageChannel();
        ch.port1.onmessage = () => globalThis.mensurae.push([tractatum, performance.now() - t0]);
        ch.port2.postMessage(0);
      });
    });
  }, true);
});
const claves = ["ArrowRight", "u", "ArrowRight", "l", "ArrowDown", "ArrowRight", "c", "ArrowUp", "b", "Delete"];
for (let i = 0; i < 100; ++i) {
  await p.keyboard.press(claves[i % claves.length]);
  await new Promise((r) => setTimeout(r, 30));
}
const m = await p.evaluate(() => globalThis.mensurae);
const tractata = m.map((x) => x[0]);
const picta = m.map((x) => x[1]);
console.log(`a key: handled (module and DOM) median ${medianus(tractata).toFixed(2)} ms, slowest ${Math.max(...tractata).toFixed(2)} ms; `
  + `painted (next frame drawn) median ${medianus(picta).toFixed(1)} ms, slowest ${Math.max(...picta).toFixed(1)} ms `
  + `of ${m.length} keys (goal <= 16 ms)`);

// ---- the module's speed: the twelve books (9,908 lines), five times
const vices = 5;
const inPagina = await p.evaluate(async (n) => {
  const mod = await globalThis.Scandor();
  mod._scandor_scandelibros(3); // until V8 has compiled the hot functions fully
  const t0 = performance.now();
  mod._scandor_scandelibros(n);
  return performance.now() - t0;
}, vices);
const Scandor = require(path.resolve(situs, "scandor.js"));
const mod = await Scandor({ wasmBinary: readFileSync(path.join(situs, "scandor.wasm")) });
mod._scandor_scandelibros(3); // until V8 has compiled the hot functions fully
const c0 = process.cpuUsage();
const t0 = performance.now();
mod._scandor_scandelibros(vices);
const inNode = performance.now() - t0;
const c1 = process.cpuUsage(c0);
const inNodecpu = (c1.user + c1.system) / 1000;
// per pass over the twelve books, in ms; the ratio is the module's speed over the native one
const passus = (ms) => ms / vices;
const ratio = (ms, nat) => (Number(nat) / passus(ms)).toFixed(2);
console.log(`the twelve books (9,908 lines) scanned, ms per pass: native ${Number(nativi).toFixed(1)} (CPU ${Number(nativicpu).toFixed(1)}); `
  + `module in Chromium ${passus(inPagina).toFixed(1)}, ${ratio(inPagina, nativi)} of native speed; `
  + `under Node ${passus(inNode).toFixed(1)} (CPU ${passus(inNodecpu).toFixed(1)}), ${ratio(inNode, nativi)} of native speed `
  + `(${ratio(inNodecpu, nativicpu)} by CPU time) (goal >= 0.50)`);

await b.close();
rmSync(profilum, { recursive: true, force: true });
