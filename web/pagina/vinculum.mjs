// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The binding as the page uses it: one method per C function of the module
// (web/vinculum.cpp), texts in and out as JavaScript strings, JSON answers
// parsed. It decides nothing: every rule is the module's.
//
//   const v = await paravinculum();           // in the page: scandor.js loaded
//   const v = await paravinculum(Scandor, { wasmBinary });   // under Node
//   v.nexus("", "I", "1"); const s = v.status();  // s.ordines[0].cellae[k].n === "littera a"

export class Vinculum {
  constructor(modulus) {
    this.m = modulus;
  }

  // a C call with its string arguments copied into the module and freed after
  #voca(nomen, ...args) {
    const m = this.m;
    const liberandi = [];
    const a = args.map((x) => {
      if (typeof x !== "string") return x;
      const n = m.lengthBytesUTF8(x) + 1;
      const p = m._malloc(n);
      m.stringToUTF8(x, p, n);
      liberandi.push(p);
      return p;
    });
    try {
      return m["_scandor_" + nomen](...a);
    } finally {
      for (const p of liberandi) m._free(p);
    }
  }
  #textus(nomen, ...args) { return this.m.UTF8ToString(this.#voca(nomen, ...args)); }
  #json(nomen, ...args) { return JSON.parse(this.#textus(nomen, ...args)); }
  // bytes copied into the module: (pointer, length) and then the other arguments
  #octeti(nomen, octeti, ...args) {
    const m = this.m;
    const p = m._malloc(Math.max(octeti.length, 1));
    m.HEAPU8.set(octeti, p);
    try {
      return this.#voca(nomen, p, octeti.length, ...args);
    } finally {
      m._free(p);
    }
  }

  // What the page offers: {opera:[{nomen, titulus, abbreviatio, elegi, libri:[{numerus, nomen, titulus}]}],
  // opusinitiale, liberinitialis, optiones, magnitudomaxima}
  catalogus() { return this.#json("catalogus"); }
  // Everything to draw now; sona, conatus and nuntius only once.
  status() { return this.#json("status"); }

  // book n of a work by its name ("aeneis", "metamorphoses", "amores")
  eligelibrum(opus, n) { return this.#voca("eligelibrum", opus, n) !== 0; }
  aperitextum(octeti, nomen) { return this.#octeti("aperitextum", octeti, nomen) !== 0; }
  versuslibri(numerus) { return this.#textus("versuslibri", numerus); }
  consentio(numerus, versus) { return this.#voca("consentio", numerus, versus) !== 0; }
  sortire(semen) { return this.#voca("sortire", semen) !== 0; }
  // a link's work ("" for the Aeneid), book and verse, as the link gives them
  nexus(opus, liber, versus) { return this.#voca("nexus", opus, liber, versus) !== 0; }

  // ordo 0 marks, 1 verse; botton 0 left or tap, 2 right or long touch; columna from 1 (0 beside the cells)
  remissio(ordo, botton, columna) { this.#voca("remissio", ordo, botton, columna); }
  clavis(ordo, nomen) { return this.#voca("clavis", ordo, nomen) !== 0; }

  laboravi() { this.#voca("laboravi"); }
  pergisne() { this.#voca("pergisne"); }
  clepsydra() { this.#voca("clepsydra"); }
  commentor() { this.#voca("commentor"); }
  auxilium(aperta) { this.#voca("auxilium", aperta ? 1 : 0); }

  horologium(volo, spatium) { this.#voca("horologium", volo ? 1 : 0, spatium); }
  sonus(volo) { this.#voca("sonus", volo ? 1 : 0); }
  doctior(volo) { return this.#voca("doctior", volo ? 1 : 0) !== 0; }
  lexicon(octeti) { return this.#octeti("lexicon", octeti) !== 0; }

  acta() { return this.#json("acta"); }
  ratioactorum(ordo, columna) { return this.#textus("ratioactorum", ordo, columna); }
  imprime() { return this.#json("imprime"); }

  romanus(n) { return this.#textus("romanus", n); }
  caput() { return this.#textus("caput"); }

  // the engine alone: line `index` of book `liber` of work `opus` (0 Aeneid, 1 Metamorphoses, 2 Amores)
  // in its metre, as scande --tsv writes it, without its number
  scande(opus, liber, index, doctior) { return this.#textus("scande", opus, liber, index, doctior ? 1 : 0); }
  scandelibros(vices) { return this.#voca("scandelibros", vices); }
}

export async function paravinculum(Factor = globalThis.Scandor, optiones = {}) {
  return new Vinculum(await Factor(optiones));
}
