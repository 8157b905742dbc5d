// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's pictures for the README, in headless Chromium (scripts/web.sh imagines):
//   node imagines.mjs SITE OUTDIR
// A judged attempt on verse I 1 (a slip in the first foot, so that the
// engine's rows show, and the reason of the slip under the pointer), at
// 1280 and at 360 pixels wide.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { copia } from "./copia.mjs";

const [situs, exitus] = process.argv.slice(2);
const servus = spawn("/usr/bin/python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", situs],
  { stdio: ["ignore", "pipe", "ignore"] });
const portus = await new Promise((resolve) => {
  let t = "";
  servus.stdout.on("data", (d) => { t += d; const m = /port (\d+)/.exec(t); if (m) resolve(m[1]); });
});
const profilum = mkdtempSync(path.join(tmpdir(), "scandor-imagines-"));
const b = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, userDataDir: profilum,
  args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"] });
try {
  for (const [latitudo, altitudo] of [[1280, 640], [360, 740]]) {
    const p = await b.newPage();
    await p.setViewport({ width: latitudo, height: altitudo, deviceScaleFactor: 1 });
    await p.goto(`http://127.0.0.1:${portus}/?liber=1&versus=1`);
    await p.waitForSelector("body[data-paratum]");
    const [, V, M] = await p.evaluate(async () => {
      const m = await globalThis.Scandor();
      return m.UTF8ToString(m._scandor_scande(0, 1, 0, 0)).split("\t");
    });
    // the engine's scansion by mouse, but the second syllable long
    const ops = copia("arma virumque cano trojae qui primus ab oris", V, M);
    for (const [g, k] of ops) {
      const ordo = g === "Q" || g === "P" ? "#scansiodiscipuli" : "#hexamdiscipuli";
      const cella = (await p.$$(`${ordo} .cella`))[k - 1];
      await cella.click({ button: g === "P" || g === "C" ? "right" : "left" });
    }
    const secunda = (await p.$$("#scansiodiscipuli .cella"))[3];
    await secunda.click();
    await p.click("#Laboravi");
    await p.waitForSelector("#scansiomagistri:not([hidden])");
    await secunda.hover();
    await p.waitForSelector("#cur:not([hidden])");
    await p.screenshot({ path: path.join(exitus, `pagina-${latitudo}.png`), fullPage: latitudo < 600 });
    await p.close();
  }
} finally {
  await b.close();
  servus.kill();
  rmSync(profilum, { recursive: true, force: true });
}
