// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The words are the exercise's (lectio.h), the same the page says; here they
// become the window's strings.
#include "cancelli/dictio.h"

#include "lectio.h"

namespace dictio {

std::string originales(std::string_view versus, std::string_view purgatus)
{
    return exercitatio::lectio::originales(versus, purgatus);
}

QString columna(std::string_view notae, std::string_view versus, std::string_view originales, std::size_t k)
{
    return QString::fromLatin1(exercitatio::lectio::columna(notae, versus, originales, k));
}

QString versus(std::string_view versus) { return QString::fromLatin1(exercitatio::lectio::versus(versus)); }

QString notae(std::string_view notae, std::string_view versus, std::string_view originales)
{
    return QString::fromLatin1(exercitatio::lectio::notae(notae, versus, originales));
}

} // namespace dictio
