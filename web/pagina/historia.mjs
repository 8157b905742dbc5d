// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The student's history in the browser's IndexedDB: every attempt the module
// hands over at its judging (the desktop's fields, and its CSV row), kept
// across reloads, exported as the desktop's CSV table. Where the browser
// refuses to keep it (a private window, storage switched off) the attempts
// wait in memory, the student is told once, and training goes on.

const NOMEN = "scandor";
const TABULA = "conatus";

export class Historia {
  constructor() {
    this.db = null;
    this.pendentes = []; // attempts not (yet) kept on disk
    this.causa = "";     // why the history cannot be kept, in Latin; empty while it can
  }

  async aperi() {
    try {
      this.db = await new Promise((resolve, reject) => {
        const r = indexedDB.open(NOMEN, 1);
        r.onupgradeneeded = () => r.result.createObjectStore(TABULA, { keyPath: "id", autoIncrement: true });
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => reject(r.error);
        r.onblocked = () => reject(new Error("blocked"));
      });
    } catch (e) {
      this.db = null;
      this.causa = "Historia servari non potest : hic navigator eam servare non sinit.\n"
        + "Exercitatio pergit : conatus huius paginae in memoria tenentur.";
    }
    return this.db !== null;
  }

  #transactio(modus, f) {
    return new Promise((resolve, reject) => {
      const t = this.db.transaction(TABULA, modus);
      const s = t.objectStore(TABULA);
      let valor;
      Promise.resolve(f(s)).then((v) => { valor = v; });
      t.oncomplete = () => resolve(valor);
      t.onerror = () => reject(t.error);
      t.onabort = () => reject(t.error);
    });
  }

  // Keeps an attempt; false when it had to stay in memory.
  async inscribe(conatus) {
    this.pendentes.push(conatus);
    if (!this.db) return false;
    try {
      const omnes = this.pendentes;
      await this.#transactio("readwrite", (s) => { for (const c of omnes) s.add(c); });
      this.pendentes = [];
      return true;
    } catch (e) {
      this.causa = "Historia servari non potest : " + (e && e.name === "QuotaExceededError"
        ? "spatium deficit." : "navigator scribere non sinit.")
        + "\nExercitatio pergit : conatus huius paginae in memoria tenentur.";
      return false;
    }
  }

  // Every attempt, oldest first; those waiting in memory last.
  async lege() {
    let servati = [];
    if (this.db) {
      servati = await this.#transactio("readonly", (s) => new Promise((resolve) => {
        const r = s.getAll();
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => resolve([]);
      }));
    }
    return [...(servati || []), ...this.pendentes];
  }

  async dele() {
    this.pendentes = [];
    if (this.db) await this.#transactio("readwrite", (s) => { s.clear(); });
  }

  // The desktop's CSV: its header row (from the module) and each attempt's row as the module wrote it.
  static tabula(caput, conatus) {
    return caput + conatus.map((c) => c.tabula).join("");
  }
}
