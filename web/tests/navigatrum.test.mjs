// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a real browser: Debian's Chromium, headless, driven through
// real input events by puppeteer-core. The site (SCANDOR_SITUS) is served by
// Python's static file server on a port of the loopback, and the browser keeps
// one profile for the whole run, so that a reload finds the history and the
// service worker of the earlier tests.
//   SCANDOR_SITUS=build/web/wasm/situs node --test navigatrum.test.mjs
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import puppeteer from "puppeteer-core";
import { copia } from "./copia.mjs";

const situs = process.env.SCANDOR_SITUS;
const fons = path.resolve(import.meta.dirname, "../..");
const chromium = process.env.SCANDOR_CHROMIUM || "/usr/bin/chromium";

// ---- a static server of the site, on a free port of the loopback
let servus = null;
let radix = "";
function incipeservum(portus = 0) {
  return new Promise((resolve, reject) => {
    const p = spawn("/usr/bin/python3", ["-u", "-m", "http.server", String(portus), "--bind", "127.0.0.1", "--directory", situs],
      { stdio: ["ignore", "pipe", "pipe"] });
    let textus = "";
    p.stdout.on("data", (d) => {
      textus += d;
      const m = /port (\d+)/.exec(textus);
      if (m) resolve({ processus: p, portus: Number(m[1]) });
    });
    p.on("exit", (c) => reject(new Error(`the server ended (${c})`)));
  });
}
function siste(p) {
  return new Promise((resolve) => {
    if (p.exitCode !== null) return resolve();
    p.removeAllListeners("exit");
    p.on("exit", () => resolve());
    p.kill("SIGTERM");
  });
}

let navigatrum = null;
let profilum = "";
let portus = 0;
const temporaria = mkdtempSync(path.join(tmpdir(), "scandor-navigatrum-"));

before(async () => {
  assert.ok(situs, "SCANDOR_SITUS names the built site");
  ({ processus: servus, portus } = await incipeservum());
  radix = `http://127.0.0.1:${portus}`;
  profilum = path.join(temporaria, "profilum");
  navigatrum = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profilum,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-dev-shm-usage"],
  });
});

after(async () => {
  if (navigatrum) await navigatrum.close();
  if (servus) await siste(servus);
  rmSync(temporaria, { recursive: true, force: true });
});

async function paginanova(latitudo = 1280) {
  const p = await navigatrum.newPage();
  await p.setViewport({ width: latitudo, height: 800 });
  const errores = [];
  p.on("pageerror", (e) => errores.push(String(e)));
  p.on("console", (m) => { if (m.type() === "error") errores.push(m.text()); });
  p.errores = errores;
  return p;
}

async function adi(p, quaestio = "") {
  await p.goto(`${radix}/${quaestio}`, { waitUntil: "load" });
  await p.waitForSelector("body[data-paratum]");
}

const textus = (p, sel) => p.$eval(sel, (e) => e.textContent);
const status = (p) => p.$$eval("#Status span", (s) => s.map((x) => x.textContent));

// the engine's scansion of a verse, from the native program's lines as the module gives them
// (opus 0 the Aeneid, 1 the Metamorphoses, 2 the Amores)
async function scansio(p, opus, liber, versus) {
  return p.evaluate(async (o, l, n) => {
    const m = await globalThis.Scandor();
    const r = m.UTF8ToString(m._scandor_scande(o, l, n - 1, 0));
    return r.split("\t");
  }, opus, liber, versus);
}

// the normalised verse on the student's row, from the names of its cells
const purgatus = (p) => p.$$eval("#hexamdiscipuli .cella", (c) => c.map((x) => {
  const n = x.getAttribute("aria-label");
  return n === "spatium" ? " " : n.slice("littera ".length, "littera ".length + 1);
}).join(""));

// Keys that copy the engine: to each column by Home and the arrows, in the right row, then its key.
async function notaclavibus(p, ops) {
  const claves = { P: "b", E: "e", C: "c" };
  let ordo = 0; // the marks have the focus at the start
  const adordinem = async (r) => {
    if (r !== ordo) await p.keyboard.press(r === 0 ? "ArrowUp" : "ArrowDown");
    ordo = r;
  };
  for (let i = 0; i < ops.length; ++i) {
    const [g, k] = ops[i];
    // a long mark is two quantity clicks at one column: one key "l"
    let clavis = claves[g];
    if (g === "Q") {
      const longa = i + 1 < ops.length && ops[i + 1][0] === "Q" && ops[i + 1][1] === k;
      clavis = longa ? "l" : "u";
      if (longa) ++i;
    }
    await adordinem(g === "Q" || g === "P" ? 0 : 1);
    await p.keyboard.press("Home");
    for (let j = 1; j < k; ++j) await p.keyboard.press("ArrowRight");
    await p.keyboard.press(clavis);
  }
}

describe("the page in Chromium", () => {
  test("a link opens verse I 1 ready to mark; the keys mark it, Alt+L judges, and the verdict and the counters say so", async () => {
    const p = await paginanova();
    await adi(p, "?liber=I&versus=I");
    assert.equal(await textus(p, "#Numerus"), "Nunc versum I scandimus");
    assert.equal(await p.title(), "P. Vergili Maronis Aeneidos Liber Primus");
    for (const nomen of ["Notae discipuli", "Versus discipuli", "Laboravi", "Electio", "Alea"])
      assert.ok(await p.$(`aria/${nomen}`), `${nomen} is found by its name`);
    // the keyboard's column is on the marks from the start
    assert.equal(await p.evaluate(() => document.activeElement.closest("[role=grid]").getAttribute("aria-label")), "Notae discipuli");
    const [, V, M] = await scansio(p, 0, 1, 1);
    const purgatus = await p.$$eval("#hexamdiscipuli .cella", (c) => c.map((x) => x.getAttribute("aria-label")));
    assert.equal(purgatus[0], "littera a");
    await notaclavibus(p, copia("arma virumque cano trojae qui primus ab oris", V, M));
    // the first cell now reads as the desktop's cell does
    assert.ok(await p.$("aria/littera a, longa"));
    await p.keyboard.down("Alt");
    await p.keyboard.press("KeyL");
    await p.keyboard.up("Alt");
    await p.waitForFunction(() => document.querySelector("#sententia").textContent !== "");
    assert.equal(await textus(p, "#sententia"), "Optime! Omnia recte fecisti.");
    assert.deepEqual(await status(p), ["Conatus : I", "Prosodia emendata : I", "Pedes bene secreti : I", "Caesura recte posita : I"]);
    assert.equal(await p.$eval("#Status", (e) => e.getAttribute("role")), "status");
    // wholly right: the engine's rows stay hidden, "Vt pergas" is offered
    assert.equal(await p.$eval("#scansiomagistri", (e) => e.hidden), true);
    assert.ok(await p.$("aria/Vt pergas"));
    assert.deepEqual(p.errores, []);
    await p.close();
  });

  test("a wrong attempt by mouse shows the engine's rows, frames the wrong mark and tells why", async () => {
    const p = await paginanova();
    await adi(p, "?liber=1&versus=1");
    const cellae = await p.$$("#scansiodiscipuli .cella");
    // "arma": the first a is long; one left click makes it short
    await cellae[0].click();
    // a right click places a foot bar after the second column, where the engine has none
    await cellae[1].click({ button: "right" });
    assert.equal(await p.$eval("#scansiodiscipuli", (g) => g.querySelectorAll(".cella")[2].textContent), "|");
    await (await p.$("aria/Laboravi")).click();
    await p.waitForSelector("#scansiomagistri:not([hidden])");
    assert.ok(await p.$("aria/Notae magistri"));
    assert.ok(await p.$("aria/Versus magistri"));
    assert.equal(await textus(p, "#sententia"), "Quantitates perperam notavisti. Pedes perperam divisisti. Caesuram non notavisti.");
    assert.deepEqual(await status(p), ["Conatus : I", "Prosodia emendata : ", "Pedes bene secreti : ", "Caesura recte posita : "]);
    // the wrong short mark, framed, and its reason on hover
    const prima = (await p.$$("#scansiodiscipuli .cella"))[0];
    assert.equal(await prima.evaluate((e) => e.classList.contains("falsum")), true);
    await prima.hover();
    await p.waitForSelector("#cur:not([hidden])");
    assert.equal(await textus(p, "#cur"), "Perperam : longa positione : sequuntur r et m");
    // and on the engine's row, by focus
    const magistri = await p.$$("#scansiomagistri .cella");
    await magistri[1].focus();
    assert.equal(await textus(p, "#cur"), "longa positione : sequuntur r et m");
    assert.deepEqual(p.errores, []);
    await p.close();
  });

  test("a reload finds both attempts in the history, and the export is the desktop's CSV", async () => {
    const p = await paginanova();
    await adi(p);
    await p.click("details.menu:nth-of-type(4) > summary");
    await (await p.$("aria/Conatus servati")).click();
    await p.waitForSelector("#Historia[open]");
    await p.waitForFunction(() => document.querySelector("#historiasumma").textContent.startsWith("Conatus servati : II"));
    const ordines = await p.$$eval("#historiatabula tbody tr", (r) => r.map((x) => [...x.cells].map((c) => c.textContent)));
    assert.deepEqual(ordines.map((o) => o.slice(1)), [
      ["I", "I", "Perperam", "Perperam", "Nihil"],
      ["I", "I", "Recte", "Recte", "Recte"],
    ]);
    const plica = path.join(temporaria, "exportatio");
    const cdp = await p.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: plica });
    await p.click("#Historia [data-mandatum=exportare]");
    let nomina = [];
    for (let i = 0; i < 100 && nomina.filter((n) => n.endsWith(".csv")).length === 0; ++i) {
      await new Promise((r) => setTimeout(r, 100));
      try { nomina = readdirSync(plica); } catch { /* not yet made */ }
    }
    const csv = readFileSync(path.join(plica, nomina.find((n) => n.endsWith(".csv"))), "utf8");
    const lineae = csv.split("\r\n");
    assert.equal(lineae[0], "tempus,liber,numerus,versus,notaediscipuli,versusdiscipuli,notaemagistri,versusmagistri,"
      + "nihilactum,prosodianulla,prosodiabona,prosodiamala,omniaprava,scansionulla,scansiobona,scansiomala,"
      + "caesuranulla,caesurabona,caesuramala,omniarecta,secundae,modus,errata");
    assert.equal(lineae.length, 4); // two attempts and the end of the last line
    assert.match(lineae[1], /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d,I,1,arma virumque cano trojae qui primus ab oris,/);
    assert.match(lineae[1], /,0,0,1,0,0,0,1,0,0,1,0,1,\d+,laboravi,$/);
    assert.match(lineae[2], /,laboravi,quantitas:positio /);
    assert.match(lineae[2], / linea:linea/);
    assert.deepEqual(p.errores, []);
    await p.close();
  });

  test("a link to a verse that does not exist says so and opens the book", async () => {
    const p = await paginanova();
    await adi(p, "?liber=III&versus=999");
    assert.equal(await textus(p, "#nuntius"), "Hic liber versum CMXCIX non habet ! Alium elige.");
    assert.equal(await p.title(), "P. Vergili Maronis Aeneidos Liber Tertius");
    assert.equal(await p.$eval("body", (b) => b.dataset.condicio), "otiosa");
    await adi(p, "?liber=XIII&versus=1");
    assert.equal(await textus(p, "#nuntius"), "Liber XIII non est ! Alium elige.");
    await adi(p, "?liber=2&versus=720"); // "abluero." is half a line, which no pattern fits
    assert.equal(await textus(p, "#nuntius"), "Difficilior quam ut scandam ! Alium elige.");
    await p.close();
  });

  test("a teacher's text that is binary, too large or UTF-16 gets the desktop's message, and the book stays", async () => {
    const p = await paginanova();
    await adi(p, "?liber=4");
    const picturae = path.join(fons, "resources/picturae/hicolor/48x48/apps/la.scandor.Scandor.png");
    const magnus = path.join(temporaria, "magnus.txt");
    writeFileSync(magnus, "arma virumque cano\n".repeat(60000));
    const utf16 = path.join(temporaria, "utf16.txt");
    writeFileSync(utf16, Buffer.from("\ufeffArma virumque cano, Trojae qui primus ab oris\n", "utf16le"));
    const casus = [
      [picturae, "Non est textus, sed alia data ! Alium elige."],
      [magnus, "Textus maior est quam ut legam (plus quam unum megabytum) ! Alium elige."],
      [utf16, "Textus forma UTF-16 scriptus est : serva eum forma UTF-8 ! Alium elige."],
    ];
    for (const [via, nuntius] of casus) {
      await p.click("details.menu:nth-of-type(2) > summary");
      const [electio] = await Promise.all([p.waitForFileChooser(), p.click("[data-mandatum=textum]")]);
      await electio.accept([via]);
      await p.waitForFunction((n) => document.querySelector("#nuntius").textContent === n, {}, nuntius);
      assert.equal(await p.title(), "P. Vergili Maronis Aeneidos Liber Quartus", via);
    }
    // a good one is read: the window bears its name and Alea draws from it
    const bonus = path.join(temporaria, "Catullus.txt");
    writeFileSync(bonus, Buffer.from("Arma virumque canō, Trōjae quī prīmus ab ōrīs\n", "utf8"));
    await p.click("details.menu:nth-of-type(2) > summary");
    const [electio] = await Promise.all([p.waitForFileChooser(), p.click("[data-mandatum=textum]")]);
    await electio.accept([bonus]);
    await p.waitForFunction(() => document.title === "Catullus.txt");
    await p.click("#Alea");
    assert.equal(await textus(p, "#Numerus"), "Nunc versum I scandimus");
    await p.close();
  });

  test("Machina doctior fetches the lexicon only when first switched on", async () => {
    const p = await paginanova();
    const petita = [];
    p.on("request", (r) => petita.push(new URL(r.url()).pathname));
    await adi(p);
    assert.equal(petita.filter((x) => x.endsWith("quantitates.tsv.gz")).length, 0);
    await p.click("details.menu:nth-of-type(3) > summary");
    await p.click("#doctior");
    await p.waitForFunction(() => document.querySelector("#doctior").getAttribute("aria-checked") === "true", { timeout: 30000 });
    assert.equal(petita.filter((x) => x.endsWith("quantitates.tsv.gz")).length, 1);
    // VI 19, which two patterns fit by the rules alone, is settled by the lexicon (remembered across the reload)
    await adi(p, "?liber=6&versus=19");
    assert.equal(await textus(p, "#Numerus"), "Nunc versum XIX scandimus");
    assert.equal(petita.filter((x) => x.endsWith("quantitates.tsv.gz")).length, 2);
    await p.close();
  });

  test("every work: Met. III 339 by a link, an Amores pentameter judged, the book remembered, the work in the history", async () => {
    const p = await paginanova();
    // "Machina doctior" is still on from the test before: only the lexicon scans this verse
    await adi(p, "?opus=metamorphoses&liber=III&versus=339");
    assert.equal(await p.title(), "P. Ovidi Nasonis Metamorphoseon Liber Tertius");
    assert.equal(await textus(p, "#Numerus"), "Nunc versum CCCXXXIX scandimus");
    await (await p.$$("#scansiodiscipuli .cella"))[0].click();
    await p.click("[data-mandatum=laboravi]");
    await p.waitForSelector("#Pergisne:not([hidden])");
    await p.click("#Pergisne");
    // without it the verse is refused, and the book is open
    await p.click("details.menu:nth-of-type(3) > summary");
    await p.click("#doctior");
    await p.waitForFunction(() => document.querySelector("#doctior").getAttribute("aria-checked") === "false");
    await adi(p, "?opus=metamorphoses&liber=III&versus=339");
    assert.equal(await textus(p, "#nuntius"), "Difficilior quam ut scandam ! Alium elige.");
    assert.equal(await p.title(), "P. Ovidi Nasonis Metamorphoseon Liber Tertius");

    // the second line of a couplet: a pentameter, copied from the engine by keys and judged right
    await adi(p, "?opus=amores&liber=I&versus=2");
    assert.equal(await p.title(), "P. Ovidi Nasonis Amorum Liber Primus");
    assert.match(await textus(p, "#Numerus"), /^Nunc versum II scandimus \(.+, versus II\)$/);
    const [, V, M] = await scansio(p, 2, 1, 2);
    assert.match(V, /\/\//);
    await notaclavibus(p, copia(await purgatus(p), V, M));
    await p.click("[data-mandatum=laboravi]");
    await p.waitForFunction(() => document.querySelector("#sententia").textContent !== "");
    assert.equal(await textus(p, "#sententia"), "Optime! Omnia recte fecisti.");
    assert.deepEqual(await status(p), ["Conatus : I", "Prosodia emendata : I", "Pedes bene secreti : I", "Caesura recte posita : I"]);
    await p.click("#Pergisne");

    // the book menu offers every work; the book chosen there is there after a reload
    await p.click("details.menu:nth-of-type(2) > summary");
    assert.equal(await p.$$eval("#menulibri [data-liber]", (b) => b.length), 12 + 15 + 3);
    assert.deepEqual(await p.$$eval("#menulibri .opus", (t) => t.map((x) => x.textContent)), ["Aeneis", "Metamorphoses", "Amores"]);
    await (await p.$("aria/XV. P. Ovidi Nasonis Metamorphoseon Liber Quintus Decimus")).click();
    assert.equal(await p.title(), "P. Ovidi Nasonis Metamorphoseon Liber Quintus Decimus");
    await adi(p);
    assert.equal(await p.title(), "P. Ovidi Nasonis Metamorphoseon Liber Quintus Decimus");
    assert.equal(await p.$eval("#menulibri [data-opus=metamorphoses][data-liber='15']", (b) => b.getAttribute("aria-checked")), "true");
    assert.equal(await p.$("#menulibri [data-opus=aeneis][data-liber='15']"), null);

    // the history keeps the work with the book: the newest row is the Amores' verse
    await p.click("details.menu:nth-of-type(4) > summary");
    await (await p.$("aria/Conatus servati")).click();
    await p.waitForSelector("#Historia[open]");
    await p.waitForFunction(() => document.querySelectorAll("#historiatabula tbody tr").length > 0);
    const ordines = await p.$$eval("#historiatabula tbody tr", (r) => r.map((x) => [...x.cells].map((c) => c.textContent)));
    assert.deepEqual(ordines[0].slice(1), ["Am. I", "II", "Recte", "Recte", "Recte"]);
    assert.deepEqual(ordines[1].slice(1, 3), ["Met. III", "CCCXXXIX"]);
    assert.deepEqual(p.errores, []);
    await p.close();
  });

  test("on a touch screen a tap marks as the left button and a long touch as the right", async () => {
    const p = await paginanova(360);
    await p.setViewport({ width: 360, height: 740, hasTouch: true, isMobile: true });
    await adi(p, "?liber=1&versus=1");
    const media = async (k) => {
      const r = await (await p.$$("#scansiodiscipuli .cella"))[k].boundingBox();
      return [r.x + r.width / 2, r.y + r.height / 2];
    };
    const [x0, y0] = await media(0);
    await p.touchscreen.tap(x0, y0); // the a of arma: short
    const [x1, y1] = await media(1);
    await p.touchscreen.touchStart(x1, y1); // held on the r: a bar after it
    await new Promise((r) => setTimeout(r, 700));
    await p.touchscreen.touchEnd();
    assert.deepEqual(await p.$$eval("#scansiodiscipuli .cella", (c) => c.slice(0, 3).map((x) => x.textContent)), ["U", " ", "|"]);
    assert.deepEqual(p.errores, []);
    await p.close();
  });

  test("Vestigia puts the log and its summary on the page to print, and Visus shows the log with its reasons", async () => {
    const p = await paginanova();
    await adi(p, "?liber=1&versus=3");
    await (await p.$$("#scansiodiscipuli .cella"))[1].click();
    await p.click("#Laboravi");
    await p.waitForSelector("#Pergisne:not([hidden])");
    await p.click("#Pergisne");
    await p.click("#Imprimere");
    await p.waitForFunction(() => document.querySelectorAll("#impressio pre").length > 0);
    const lineae = await p.$$eval("#impressio pre", (l) => l.map((x) => [x.className, x.textContent]));
    assert.deepEqual(lineae.at(-1), ["niger", " Scandere conatus es I  versum."]);
    assert.equal(lineae[0][0], "caeruleus"); // the student's marks in blue, as on the screen
    await p.click("#Videre");
    await p.waitForSelector("#OmnesScansi:not([hidden])");
    const cella = await p.$("#ordinesactorum [data-o='0'][data-c='2']");
    await cella.hover();
    await p.waitForSelector("#cur:not([hidden])");
    assert.match(await textus(p, "#cur"), /^(Perperam|Recte|Deest) : /);
    assert.deepEqual(p.errores, []);
    await p.close();
  });

  test("after one visit the page works offline: the server stops, a reload opens a linked verse", async () => {
    const p = await paginanova();
    await adi(p, "?liber=5");
    await p.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
    });
    await siste(servus);
    servus = null;
    await p.setOfflineMode(true);
    await adi(p, "?liber=V&versus=II");
    assert.equal(await textus(p, "#Numerus"), "Nunc versum II scandimus");
    assert.equal(await p.title(), "P. Vergili Maronis Aeneidos Liber Quintus");
    await p.click("[data-mandatum=laboravi]");
    await p.waitForFunction(() => document.querySelector("#sententia").textContent !== "");
    assert.equal(await textus(p, "#sententia"), "Nihil fecisti! Conare saltem.");
    await p.close();
  });
});

describe("a browser that keeps nothing", () => {
  test("refused storage is told in Latin, and training goes on", async () => {
    const servus2 = await incipeservum();
    const b = await puppeteer.launch({ executablePath: chromium, headless: true, args: ["--no-sandbox", "--disable-gpu"] });
    try {
      const p = await b.newPage();
      // as a browser whose storage is switched off answers
      await p.evaluateOnNewDocument(() => {
        IDBFactory.prototype.open = () => { throw new DOMException("The user denied permission to access the database.", "SecurityError"); };
      });
      await p.goto(`http://127.0.0.1:${servus2.portus}/?liber=1&versus=1`);
      await p.waitForSelector("body[data-paratum]");
      await p.waitForFunction(() => document.querySelector("#nuntius").textContent.startsWith("Historia servari non potest"));
      const cellae = await p.$$("#scansiodiscipuli .cella");
      await cellae[0].click();
      await p.click("[data-mandatum=laboravi]");
      await p.waitForFunction(() => document.querySelector("#sententia").textContent !== "");
      assert.equal(await p.$eval("#Status span", (e) => e.textContent), "Conatus : I");
      assert.equal(await p.$eval("#scansiomagistri", (e) => e.hidden), false);
    } finally {
      await b.close();
      await siste(servus2.processus);
    }
  });
});
