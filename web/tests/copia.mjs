// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The clicks that copy the engine's scansion onto the student's rows: from
// the normalised verse P and the engine's verse line V and mark line M, a
// list of [operation, column] (Q quantity, P foot bar, E elision, C caesura;
// columns of the student's lines, counted from 1), right to left so that no
// bar or caesura moves a column still to be clicked. A long mark is two
// clicks of the quantity, as the mouse gives it.
export function copia(P, V, M) {
  const ops = [];
  let p = 0;
  for (let k = 0; k < V.length; ++k) {
    const c = V[k];
    if (c === "|") {
      if (k > 0 && k < V.length - 1) ops.push(["P", p]);
      continue;
    }
    if (V.startsWith(" //", k)) { // the caesura stands before the word space
      ops.push(["C", p + 1]);
      k += 2;
      continue;
    }
    while (p < P.length && P[p] !== c) ops.push(["E", ++p]); // letters the engine elided
    if (p >= P.length) break;
    const m = M[k];
    if (m === "U" || m === "?") ops.push(["Q", p + 1]);
    else if (m === "_") ops.push(["Q", p + 1], ["Q", p + 1]);
    ++p;
  }
  return ops.sort((a, b) => b[1] - a[1]);
}
