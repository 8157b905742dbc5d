// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "machina.h"

namespace scansio {

void Machina::scandeversum()
{
    elide();
    notadiphthongos();
    metiresyllabas();
    conferschemata();
    if (scansiofacta)
        dividepedes();
}

} // namespace scansio
