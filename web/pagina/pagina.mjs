// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the desktop's main window drawn in a browser. Every click, tap
// and key goes to the module (vinculum.mjs), and the page draws what the
// module's status says: the rows, the texts, the commands open now, the
// clips to play, the attempts to keep. The timers, the dialogs, the storage
// and the sound are the browser's; no rule of the trainer is decided here.
import { paravinculum } from "./vinculum.mjs";
import { Historia } from "./historia.mjs";

const $ = (id) => document.getElementById(id);
const historia = new Historia();
const soni = new Map();
let v = null;          // the binding
let s = null;          // the last status
let catalogus = null;  // the works and books, from the module
let clepsydra = null;  // the countdown's interval
let commentor = null;  // the comments' timeout
let visus = false;     // the log is shown over the exercise
let monitum = false;   // the history's fault has been told
let sententia = "";
let longus = null;     // a touch held for the right button: where and since when
const cursoresmagistri = [1, 1]; // the keyboard's column on the engine's rows (only to read them)

// ---- settings kept in this browser

const CLAVISPRAEFERENTIARUM = "scandor.praeferentiae";
function legepraeferentias() {
  try {
    return JSON.parse(localStorage.getItem(CLAVISPRAEFERENTIARUM) || "{}") || {};
  } catch (e) {
    return {};
  }
}
function scribepraeferentias(mutata) {
  const p = { ...legepraeferentias(), ...mutata };
  try {
    localStorage.setItem(CLAVISPRAEFERENTIARUM, JSON.stringify(p));
  } catch (e) { /* a browser that keeps nothing: the settings last this visit */ }
}

// ---- drawing the status

function pinge() {
  s = v.status();
  const p = s.potestates;
  document.title = s.titulus;
  $("titulus").textContent = s.titulus;
  for (const b of document.querySelectorAll("[data-liber]"))
    b.setAttribute("aria-checked", String(b.dataset.opus === s.opus && Number(b.dataset.liber) === s.liber));
  const potestas = {
    eligere: p.eligere, alea: p.alea, textum: p.libri, tempus1: p.tempus1, tempus: p.tempus, sonus: p.sonus,
    videre: p.videre, imprimere: p.imprimere, historia: true, exportare: p.historia, delere: p.historia,
  };
  for (const [m, an] of Object.entries(potestas))
    for (const b of document.querySelectorAll(`[data-mandatum="${m}"]`)) b.disabled = !an;
  for (const b of document.querySelectorAll("[data-liber]")) b.disabled = !p.libri;
  $("Laboravi").hidden = !p.laboravi;
  $("Pergisne").hidden = !p.pergisne;
  document.querySelector('[data-mandatum="sonus1"]').setAttribute("aria-checked", String(s.optiones.sonusvolo));
  $("doctior").setAttribute("aria-checked", String(s.optiones.doctior));

  // a verse of the Amores is also named by its place in its poem
  $("Numerus").textContent = s.locus ? `${s.numerus} (${s.locus})` : s.numerus;
  $("Numerus").hidden = s.numerus === "";
  $("Chrono").textContent = s.chrono;
  if (s.condicio === "notans" && visus) claudevisum();
  for (let r = 0; r < 4; ++r) pingeordinem(r, s.ordines[r]);
  for (let k = 0; k < 4; ++k) $("status" + k).textContent = s.status[k];
  if (s.sententia !== sententia) {
    sententia = s.sententia;
    $("sententia").textContent = sententia;
  }
  document.body.dataset.condicio = s.condicio;

  horologia();
  for (const c of s.sona) sona(c);
  if (s.conatus) serva(s.conatus);
  if (s.nuntius) nuntia(s.nuntius);
  if (visus) pingeacta();
}

const ORDINES = ["scansiodiscipuli", "hexamdiscipuli", "scansiomagistri", "hexammagistri"];

function pingeordinem(r, ordo) {
  const grid = $(ORDINES[r]);
  grid.hidden = !ordo.conspicuus;
  if (!ordo.conspicuus) return;
  const linea = grid.firstElementChild;
  const n = ordo.cellae.length;
  linea.style.setProperty("--n", String(n));
  while (linea.children.length < n) {
    const c = document.createElement("div");
    c.className = "cella";
    c.setAttribute("role", "gridcell");
    c.dataset.k = String(linea.children.length + 1);
    linea.appendChild(c);
  }
  while (linea.children.length > n) linea.lastElementChild.remove();
  if (ordo.lectio) grid.setAttribute("aria-description", ordo.lectio);
  grid.setAttribute("aria-disabled", String(r < 2 && !ordo.activus));
  const discipuli = r < 2;
  const cursor = discipuli ? s.cursor : Math.min(cursoresmagistri[r - 2], n);
  for (let k = 0; k < n; ++k) {
    const cella = ordo.cellae[k];
    const el = linea.children[k];
    if (cella.s) {
      el.textContent = cella.g;
      const infra = document.createElement("span");
      infra.className = "infra";
      infra.textContent = cella.s;
      el.appendChild(infra);
    } else if (el.textContent !== cella.g || el.children.length) {
      el.textContent = cella.g;
    }
    el.setAttribute("aria-label", cella.n || "spatium");
    if (cella.r) el.setAttribute("aria-description", cella.r);
    else el.removeAttribute("aria-description");
    el.classList.toggle("anceps", Boolean(cella.s));
    el.classList.toggle("brevis", r === 0 && cella.g === "U");
    el.classList.toggle("falsum", cella.i === 1);
    el.classList.toggle("omissum", cella.i === 2);
    el.classList.toggle("lineaomissa", cella.i === 3);
    el.classList.toggle("ratio", Boolean(cella.r));
    el.classList.toggle("cursor", discipuli && k + 1 === s.cursor && ordo.activus);
    el.tabIndex = k + 1 === Math.max(cursor, 1) ? 0 : -1;
  }
}

// the keyboard's cell takes the focus where the row has it
function focuscursorem(r) {
  const grid = $(ORDINES[r]);
  if (grid.hidden) return;
  const cellae = grid.firstElementChild.children;
  const k = r < 2 ? Math.max(s.cursor, 1) : cursoresmagistri[r - 2];
  const c = cellae[Math.min(k, cellae.length) - 1];
  if (c && document.activeElement !== c) c.focus();
}

function horologia() {
  if (s.clepsydra && !clepsydra) clepsydra = setInterval(() => { v.clepsydra(); pinge(); }, 1000);
  if (!s.clepsydra && clepsydra) { clearInterval(clepsydra); clepsydra = null; }
  if (s.commentor > 0 && !commentor)
    commentor = setTimeout(() => { commentor = null; v.commentor(); pinge(); }, s.commentor);
  if (s.commentor === 0 && commentor) { clearTimeout(commentor); commentor = null; }
}

function sona(nomen) {
  let a = soni.get(nomen);
  if (!a) {
    a = new Audio(`voces/${nomen}.wav`);
    soni.set(nomen, a);
  }
  a.currentTime = 0;
  a.play().catch(() => { /* no sound device, or none allowed yet: the trainer works on silently */ });
}

function nuntia(textus) {
  if ($("Scandor2").open) {
    $("NonPossum").textContent = textus;
    return;
  }
  const n = $("nuntius");
  n.textContent = textus;
  n.hidden = false;
}

async function serva(conatus) {
  const servatum = await historia.inscribe(conatus);
  if (!servatum && !monitum) {
    monitum = true;
    nuntia(historia.causa);
  }
}

// ---- the rows: mouse, touch, keys, reasons

function ordoelementi(el) { return Number(el.closest(".ordo").dataset.ordo); }

function remissio(e) {
  const r = ordoelementi(e.currentTarget);
  const cella = e.target.closest(".cella");
  const k = cella ? Number(cella.dataset.k) : 0;
  let botton = e.button === 2 ? 2 : e.button === 0 ? 0 : -1;
  if (e.pointerType === "touch") {
    botton = longus && performance.now() - longus.t >= 500 ? 2 : 0;
    longus = null;
  }
  if (botton < 0) return;
  if (r < 2 && s.condicio === "notans") {
    v.remissio(r, botton, k);
    pinge();
    focuscursorem(r);
  } else if (cella) {
    monstraratio(cella);
  }
}

// a key with Ctrl, Alt or Meta is the browser's (or Alt+L, Alt+P), unless it
// typed a sign (AltGr+7 gives "|" on a German keyboard, as Ctrl+Alt on Windows)
function clavisnavigatri(e) {
  if (e.metaKey) return true;
  if (!e.ctrlKey && !e.altKey) return false;
  return e.key.length !== 1 || /^[\p{L}\p{N}]$/u.test(e.key);
}

function clavis(e) {
  if (e.key === "Tab" || clavisnavigatri(e)) return;
  const r = ordoelementi(e.currentTarget);
  if (r >= 2) {
    const n = e.currentTarget.firstElementChild.children.length;
    const k = cursoresmagistri[r - 2];
    const novus = { ArrowLeft: k - 1, ArrowRight: k + 1, Home: 1, End: n }[e.key];
    if (e.key === "ArrowUp" || e.key === "ArrowDown") {
      const alter = e.key === "ArrowUp" ? 2 : 3;
      cursoresmagistri[alter - 2] = Math.min(k, $(ORDINES[alter]).firstElementChild.children.length);
      pingeordinem(alter, s.ordines[alter]);
      focuscursorem(alter);
      e.preventDefault();
    } else if (novus !== undefined) {
      cursoresmagistri[r - 2] = Math.max(1, Math.min(novus, n));
      pingeordinem(r, s.ordines[r]);
      focuscursorem(r);
      e.preventDefault();
    }
    return;
  }
  if (!v.clavis(r, e.key)) return;
  e.preventDefault();
  pinge();
  focuscursorem(s.ordoactivus >= 0 ? s.ordoactivus : r);
}

function monstraratio(cella) {
  const cur = $("cur");
  const r = cella.getAttribute("aria-description");
  if (!r) {
    cur.hidden = true;
    return;
  }
  cur.textContent = r;
  cur.hidden = false;
  const a = cella.getBoundingClientRect();
  const latitudo = cur.offsetWidth;
  const x = Math.max(4, Math.min(a.left + window.scrollX, window.scrollX + document.documentElement.clientWidth - latitudo - 4));
  cur.style.left = `${x}px`;
  cur.style.top = `${a.bottom + window.scrollY + 4}px`;
}

function celaratio() { $("cur").hidden = true; }

function ligaordines() {
  for (const id of ORDINES) {
    const g = $(id);
    g.addEventListener("pointerdown", (e) => {
      if (e.pointerType === "touch") longus = { t: performance.now() };
    });
    g.addEventListener("pointerup", remissio);
    g.addEventListener("contextmenu", (e) => e.preventDefault());
    g.addEventListener("keydown", clavis);
    g.addEventListener("pointerover", (e) => {
      const c = e.target.closest(".cella");
      if (c && e.pointerType !== "touch") monstraratio(c);
    });
    g.addEventListener("pointerleave", celaratio);
    g.addEventListener("focusin", (e) => {
      const c = e.target.closest(".cella");
      if (c) monstraratio(c);
    });
    g.addEventListener("focusout", celaratio);
  }
}

// ---- the book menu, from the module's catalogue

function struemenum() {
  const menu = $("menulibri");
  const ante = menu.firstElementChild;
  for (const opus of catalogus.opera) {
    if (catalogus.opera.length > 1) {
      const t = document.createElement("p");
      t.className = "opus";
      t.textContent = opus.titulus;
      menu.insertBefore(t, ante);
    }
    for (const l of opus.libri) {
      const b = document.createElement("button");
      b.setAttribute("role", "menuitemradio");
      b.dataset.opus = opus.nomen;
      b.dataset.liber = String(l.numerus);
      b.textContent = `${l.nomen}. ${l.titulus}`;
      b.addEventListener("click", () => {
        claudemenus();
        if (v.eligelibrum(opus.nomen, l.numerus)) scribepraeferentias({ opus: opus.nomen, liber: l.numerus });
        pinge();
      });
      menu.insertBefore(b, ante);
    }
  }
}

function claudemenus() {
  for (const d of document.querySelectorAll("details.menu")) d.open = false;
}

// ---- dialogs

function aperieligere() {
  $("numerusversus").value = "";
  $("Versus").value = "";
  $("NonPossum").textContent = "";
  $("fines").textContent = `I .. ${v.romanus(s.versusinlibro)}`;
  $("Scandor2").showModal();
  $("numerusversus").focus();
}

function consentio() {
  const versus = $("Versus").value;
  if (versus === "") return;
  const factum = v.consentio($("numerusversus").value, versus);
  pinge();
  if (factum) {
    $("Scandor2").close();
    focuscursorem(0);
  }
}

function struehorologium() {
  const centum = $("centum");
  for (const n of [0, 100]) centum.add(new Option(v.romanus(n) || "\u2014", String(n)));
  const decem = $("decem");
  for (let n = 10; n <= 90; n += 10) decem.add(new Option(v.romanus(n), String(n)));
}

function aperihorologium() {
  const o = s.optiones;
  const sp = o.horologiumvolo ? o.spatiumtemporis : 90;
  $(o.horologiumvolo ? "volo" : "nolo").checked = true;
  $("centum").value = sp > 100 ? "100" : "0";
  $("decem").value = String(Math.max(10, Math.min(90, Math.round((sp > 100 ? sp - 100 : sp) / 10) * 10)));
  $("Quamdiu").hidden = !o.horologiumvolo;
  $("Horologium").showModal();
}

function horologiumconsentio() {
  const volo = $("volo").checked;
  const spatium = Number($("centum").value) + Number($("decem").value);
  v.horologium(volo, spatium);
  scribepraeferentias({ horologium: volo, spatium });
  $("Horologium").close();
  pinge();
}

function aperiauxilium() {
  if (!$("Auxilia").open) {
    v.auxilium(true); // the countdown waits while the help is open
    $("Auxilia").show();
  }
  $("usus").focus();
  pinge();
}

function claudeauxilium() {
  $("Auxilia").close();
  v.auxilium(false);
  pinge();
}

function imprimeformam(genus) {
  document.body.classList.add(genus);
  const fini = () => {
    document.body.classList.remove(genus);
    window.removeEventListener("afterprint", fini);
  };
  window.addEventListener("afterprint", fini);
  window.print();
}

function imprimevestigia() {
  const lineae = v.imprime();
  if (lineae.length === 0) return;
  const forma = $("impressio");
  forma.replaceChildren();
  for (const l of lineae) {
    const pre = document.createElement("pre");
    pre.className = l.c;
    pre.textContent = l.t;
    forma.appendChild(pre);
  }
  pinge();
  imprimeformam("imprimens");
}

// ---- the log, "Visus"

function pingeacta() {
  const a = v.acta();
  const grid = $("ordinesactorum");
  grid.replaceChildren();
  a.ordines.forEach((ordo, o) => {
    if (ordo === "" && o === a.ordines.length - 1) return; // the view's empty last row
    const r = document.createElement("div");
    r.setAttribute("role", "row");
    r.style.setProperty("--n", String(a.columnae));
    for (let c = 0; c < a.columnae; ++c) {
      const el = document.createElement("div");
      el.className = c === 0 ? "cella prima" : "cella";
      el.setAttribute("role", "gridcell");
      el.textContent = ordo[c] || "";
      el.dataset.o = String(o);
      el.dataset.c = String(c);
      el.tabIndex = o === 0 && c === 1 ? 0 : -1;
      r.appendChild(el);
    }
    grid.appendChild(r);
  });
}

function ratioactorum(el) {
  const c = el.closest("#ordinesactorum .cella");
  if (!c) return;
  const r = v.ratioactorum(Number(c.dataset.o), Number(c.dataset.c));
  if (r) c.setAttribute("aria-description", r);
  else c.removeAttribute("aria-description");
  monstraratio(c);
}

function aperivisum() {
  if (!s.potestates.videre) return;
  visus = true;
  $("OmnesScansi").hidden = false;
  $("exercitium").hidden = true;
  pingeacta();
}

function claudevisum() {
  visus = false;
  $("OmnesScansi").hidden = true;
  $("exercitium").hidden = false;
}

function ligavisum() {
  const g = $("ordinesactorum");
  g.addEventListener("pointerover", (e) => ratioactorum(e.target));
  g.addEventListener("pointerleave", celaratio);
  g.addEventListener("focusin", (e) => ratioactorum(e.target));
  g.addEventListener("focusout", celaratio);
  g.addEventListener("keydown", (e) => {
    const c = e.target.closest(".cella");
    if (!c) return;
    const d = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] }[e.key];
    if (!d) return;
    const alter = g.querySelector(`[data-o="${Number(c.dataset.o) + d[0]}"][data-c="${Number(c.dataset.c) + d[1]}"]`);
    if (alter) {
      c.tabIndex = -1;
      alter.tabIndex = 0;
      alter.focus();
      e.preventDefault();
    }
  });
}

// ---- the history

async function aperihistoriam() {
  const omnes = await historia.lege();
  $("historiasumma").textContent = `Conatus servati : ${v.romanus(omnes.length)}`
    + (historia.causa ? ` \u2014 ${historia.causa.split("\n")[0]}` : "");
  const corpus = $("historiatabula").tBodies[0];
  corpus.replaceChildren();
  const iudicium = (c, bona, mala) => (c[bona] ? "Recte" : c[mala] ? "Perperam" : "Nihil");
  for (const c of omnes.slice(-200).reverse()) {
    const tr = corpus.insertRow();
    const dies = c.tempus.slice(0, 10).split("-").map(Number);
    const cellae = [
      `${v.romanus(dies[2])}. ${v.romanus(dies[1])}. ${v.romanus(dies[0])}`,
      c.liber,
      c.numerus ? v.romanus(c.numerus) : "\u2014",
      iudicium(c, "prosodiabona", "prosodiamala"),
      iudicium(c, "scansiobona", "scansiomala"),
      iudicium(c, "caesurabona", "caesuramala"),
    ];
    for (const t of cellae) tr.insertCell().textContent = t;
    tr.title = c.versus;
  }
  if (!$("Historia").open) $("Historia").showModal();
}

async function exporta() {
  const omnes = await historia.lege();
  const tabula = Historia.tabula(v.caput(), omnes);
  const a = document.createElement("a");
  a.href = URL.createObjectURL(new Blob([tabula], { type: "text/csv;charset=utf-8" }));
  a.download = `historia-${new Date().toISOString().slice(0, 10)}.csv`;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// ---- the lexicon for "Machina doctior": fetched and unpacked the first time it is needed

async function paralexicon() {
  if (s && s.optiones.lexicon) return true;
  const n = $("nuntius");
  n.textContent = "Lexicon legitur ...";
  n.hidden = false;
  try {
    const r = await fetch("quantitates.tsv.gz");
    if (!r.ok) throw new Error(String(r.status));
    const textus = r.body.pipeThrough(new DecompressionStream("gzip"));
    const octeti = new Uint8Array(await new Response(textus).arrayBuffer());
    if (!v.lexicon(octeti)) throw new Error("lexicon");
    n.hidden = true;
    return true;
  } catch (e) {
    n.textContent = "Lexicon legere non possum (sine rete numquam lectum est) : Machina doctior non adhibetur.";
    return false;
  }
}

async function doctior() {
  const volo = !s.optiones.doctior;
  if (volo && !(await paralexicon())) return;
  v.doctior(volo);
  scribepraeferentias({ doctior: volo });
  pinge();
}

async function aperitextum(fasciculus) {
  const maximum = catalogus.magnitudomaxima + 1; // one byte past the limit tells a file too large
  const octeti = new Uint8Array(await fasciculus.slice(0, maximum).arrayBuffer());
  v.aperitextum(octeti, fasciculus.name);
  pinge();
}

// ---- commands

const mandata = {
  eligere: aperieligere,
  alea: () => { v.sortire(Date.now()); pinge(); focuscursorem(0); },
  textum: () => $("fasciculus").click(),
  tempus1: aperihorologium,
  tempus: aperihorologium,
  sonus1: () => { v.sonus(!s.optiones.sonusvolo); scribepraeferentias({ sonus: !s.optiones.sonusvolo }); pinge(); },
  sonus: () => { v.sonus(false); scribepraeferentias({ sonus: false }); pinge(); },
  doctior,
  videre: aperivisum,
  imprimere: imprimevestigia,
  historia: aperihistoriam,
  exportare: exporta,
  delere: () => $("Rogatio").showModal(),
  delereconsentio: async () => { await historia.dele(); $("Rogatio").close(); if ($("Historia").open) aperihistoriam(); },
  delerecancello: () => $("Rogatio").close(),
  historiaclaudere: () => $("Historia").close(),
  auxilium: aperiauxilium,
  claudere: claudeauxilium,
  auxiliumimprimere: () => imprimeformam("auxiliumimprimens"),
  de: () => { $("De").show(); },
  salve: () => $("De").close(),
  laboravi: () => { v.laboravi(); pinge(); $("Pergisne").hidden || $("Pergisne").focus(); },
  pergisne: () => { v.pergisne(); pinge(); $("Eligere").focus(); },
  consentio,
  cancello: () => $("Scandor2").close(),
  horologiumconsentio,
  horologiumcancello: () => $("Horologium").close(),
};

function ligamandata() {
  document.addEventListener("click", (e) => {
    const b = e.target.closest("[data-mandatum]");
    if (!b || b.disabled) return;
    if (b.closest("details.menu")) claudemenus();
    const f = mandata[b.dataset.mandatum];
    if (f) f();
  });
  // Alt+L and Alt+P: no browser takes them for itself
  document.addEventListener("keydown", (e) => {
    if (!e.altKey || e.ctrlKey || e.metaKey) return;
    if (e.code === "KeyL" && s.potestates.laboravi) mandata.laboravi();
    else if (e.code === "KeyP" && s.potestates.pergisne) mandata.pergisne();
    else return;
    e.preventDefault();
  });
  $("numerusversus").addEventListener("input", (e) => {
    $("Versus").value = v.versuslibri(e.target.value);
    $("NonPossum").textContent = "";
  });
  $("Scandor2").addEventListener("cancel", () => $("NonPossum").textContent = "");
  for (const r of [$("volo"), $("nolo")]) r.addEventListener("change", () => { $("Quamdiu").hidden = $("nolo").checked; });
  $("fasciculus").addEventListener("change", (e) => {
    const f = e.target.files[0];
    e.target.value = "";
    if (f) aperitextum(f);
  });
  $("nuntius").addEventListener("click", () => { $("nuntius").hidden = true; });
  document.addEventListener("click", (e) => {
    if (!e.target.closest("details.menu")) claudemenus();
  });
}

// ---- start

async function initium() {
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
  v = await paravinculum();
  catalogus = v.catalogus();
  struemenum();
  struehorologium();
  $("annus").textContent = v.romanus(2026);
  const p = legepraeferentias();
  v.horologium(p.horologium !== false, Number(p.spatium) || 90);
  v.sonus(p.sonus === true);
  // the book last chosen (a setting from before the other works names no work: the Aeneid)
  if (p.liber) v.eligelibrum(p.opus || catalogus.opusinitiale, Number(p.liber));
  ligaordines();
  ligavisum();
  ligamandata();
  // "Machina doctior" remembered: the lexicon first, so that a link to a verse only it scans opens
  if (p.doctior === true && (await paralexicon())) v.doctior(true);
  // a link to a verse: ?liber=1&versus=1 (or I and I) in the Aeneid,
  // ?opus=metamorphoses&liber=III&versus=339 in another work
  const q = new URLSearchParams(location.search);
  if (q.has("opus") || q.has("liber") || q.has("versus"))
    v.nexus(q.get("opus") || "", q.get("liber") || "", q.get("versus") || "");
  pinge();
  if (s.condicio === "notans") focuscursorem(0);
  document.body.dataset.paratum = "1";
  performance.mark("paratum"); // the verse is ready to mark (the benchmark reads it)
  historia.aperi().then((apertum) => {
    if (!apertum && !monitum) {
      monitum = true;
      nuntia(historia.causa);
    }
  });
}

initium();
